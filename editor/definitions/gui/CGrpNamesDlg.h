#pragma once

#include "CDialog.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CDeviceListModel;
class CJR4Editor;
class CQVListCtrl;
class CWindowMessageTarget;

// Edits the model's two group tables: adds and deletes groups, edits their
// extension sizes and writes both tables back at OK. A group that devices
// use is not deleted, and no size is taken that their names do not fit.
class CGrpNamesDlg : public CDialog
{
public:
    static constexpr int kResourceId = 114;
    static constexpr int kAdd8 = 6;
    static constexpr int kDelete8 = 7;
    static constexpr int kAdd4 = 8;
    static constexpr int kDelete4 = 9;
    static constexpr int kSample8 = 1276;
    static constexpr int kSample4 = 1279;
    static constexpr int kList8 = 1283;
    static constexpr int kList4 = 1285;

    CGrpNamesDlg(CJR4Editor& model, CDeviceListModel& list, QWidget* parent = nullptr);
    ~CGrpNamesDlg() override;

    // Set by adds, deletes and size changes.
    bool Modified() const { return modified_; }

    void OnGroupClick(bool list8, int row);
    void OnColumnClick(bool list8, int column);

protected:
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

private:
    CQVListCtrl& List(bool list8) const { return list8 ? *list8_ : *list4_; }
    void InitGroupList(bool list8);
    void FillGroupList(bool list8);
    void ShowSample(bool list8, int row);
    void OnAddGroup(bool list8);
    void DeleteGroups(bool list8);
    void OnSizeEdited(bool list8, int row, const std::string& previous);
    std::intptr_t OnListMessage(bool list8, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    void StoreTable(bool list8);

    CJR4Editor& model_;
    CDeviceListModel& list_;
    CQVListCtrl* list8_;
    CQVListCtrl* list4_;
    std::vector<std::unique_ptr<CWindowMessageTarget>> targets_;
    bool modified_ = false;
    // Sort directions shared by both lists.
    std::array<bool, 3> descending_{};
};
