#pragma once

#include "CDialog.h"
#include "CustomStatusPairs.h"
#include "IMultiTreeOwner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CMultiTree;
class CQVListCtrl;
class CWindowMessageTarget;
class QTreeWidgetItem;
struct CustomStatusArgs;

// "Custom Status Configuration": the controller's stored devices in a tree
// on the left; on the right one pair of rows per custom status entry (the
// 8-character texts above the 4-character ones, one column per level for
// sources, one "Level" column for destinations). Devices come in by a
// drag from the tree or a double click; Save and OK write the model's
// custom status table of the kind.
class CCustomStatusDlg : public CDialog, public IMultiTreeOwner
{
public:
    static constexpr int kResourceId = 486;
    static constexpr int kList = 1034;
    static constexpr int kDelete = 1230;
    static constexpr int kSave = 1291;
    static constexpr int kTree = 1292;
    static constexpr int kTreeFrame = 1293;
    static constexpr int kEdit = 1294;
    static constexpr int kFirstTextColumn = 3;

    explicit CCustomStatusDlg(CustomStatusArgs& args, QWidget* parent = nullptr);
    ~CCustomStatusDlg() override;

    long OnTreeNotify(TreeNotify& notify) override;
    // The drag's names from the selected tree items without children.
    void OnBeginDrag();
    // The drop at a point of the list's viewport.
    void DropOnList(const QPoint& point);
    bool IsModified() const { return modified_; }
    CQVListCtrl& List() const { return *list_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsSources() const;
    void FillTree();
    void SetUpList();
    void ShowPairs(const std::vector<CustomStatusPair>& pairs);
    CustomStatusPairs ReadPairs() const;
    std::vector<std::string> TextColumnTitles() const;
    void Save();
    void AddNames(const std::vector<std::string>& names, int row);
    void OnTreeDoubleClick();
    void OnDelete();
    void OnEditStatus();
    std::vector<int> SelectedRows() const;
    void SelectPartners();
    std::intptr_t OnListMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    void OnCellEdited(int row, int column, const std::string& previous);
    bool OnListKey(const QKeyEvent& key);

    CustomStatusArgs& args_;
    CMultiTree* tree_ = nullptr;
    CQVListCtrl* list_ = nullptr;
    std::unique_ptr<CWindowMessageTarget> listTarget_;
    std::vector<std::string> dragged_;
    bool dragging_ = false;
    bool modified_ = false;
    bool insertionSet_ = false;
    int insertionRow_ = 0;
    bool selectingPartners_ = false;
};
