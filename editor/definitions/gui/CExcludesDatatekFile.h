#pragma once

#include "CDialog.h"
#include "CVarcSettings.h"

#include <memory>
#include <vector>

class CQVListCtrl;
class CWindowMessageTarget;

// Edits the list of eight-character names that the other-vendor import
// excludes or replaces: one row per name with its replacement, edited in
// place; a name may be in the list once only.
class CExcludesDatatekFile : public CDialog
{
public:
    static constexpr int kResourceId = 117;
    static constexpr int kList = 1034;
    static constexpr int kAddNew = 1295;
    static constexpr int kDelete = 1296;
    static constexpr int kNumberColumn = 0;
    static constexpr int kNameColumn = 1;
    static constexpr int kReplacementColumn = 2;

    explicit CExcludesDatatekFile(QWidget* parent = nullptr);
    ~CExcludesDatatekFile() override;

    // In at opening; out after OK.
    std::vector<CVarcSettings::DataExc> list;

    CQVListCtrl& List() const { return *list_; }
    void AddNew();
    void DeleteSelected();

protected:
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AppendRow(const std::string& name, const std::string& replacement);
    void Renumber();
    std::intptr_t OnListMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    void OnNameEdited(int row, const std::string& previous);

    CQVListCtrl* list_;
    std::unique_ptr<CWindowMessageTarget> target_;
};
