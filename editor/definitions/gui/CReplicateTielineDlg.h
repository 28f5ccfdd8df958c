#pragma once

#include "CDialog.h"
#include "IMessageTarget.h"
#include "TiePortLists.h"
#include "TieReplicaSearch.h"

#include <string>
#include <vector>

class CQVListCtrl;
class CTieLineEditor;

// "Tieline Replication": how many copies of a tie line to make and their
// ports, counted up from steps ("Auto Increment") or searched copy by copy
// among the ports no device and no tie line uses ("Find"). The tie-line
// editor makes the copies.
class CReplicateTielineDlg : public CDialog, public IMessageTarget
{
public:
    static constexpr int kResourceId = 109;
    static constexpr int kIndex = 1249;
    static constexpr int kName = 1042;
    static constexpr int kPool = 1237;
    static constexpr int kCount = 1127;
    static constexpr int kAutoIncrement = 1253;
    static constexpr int kFind = 1254;
    static constexpr int kToList = 1213;
    static constexpr int kFromList = 1252;
    static constexpr int kToTag = TiePortLists::kToTag;
    static constexpr int kFromTag = TiePortLists::kFromTag;
    static constexpr int kPortColumn = TiePortLists::kPortColumn;
    enum Mode
    {
        kAutoIncrementMode,
        kFindMode
    };

    // The editor gives the level columns and their sides, the list, the
    // model, the port limits and the deleted tie lines.
    explicit CReplicateTielineDlg(const CTieLineEditor& editor, QWidget* parent = nullptr);

    std::string index;
    std::string name;
    std::string pool;
    int maxReplications = 0;
    // Auto increment's step per row, in row order: each copy's port is the
    // previous copy's plus the step. In: the steps the rows open with (1
    // where none is given); out in auto increment: the rows'.
    std::vector<std::string> inputSteps;
    std::vector<std::string> outputSteps;

    int count = 0;
    int mode = kAutoIncrementMode;
    TieReplicaSearch::Found foundInputs;
    TieReplicaSearch::Found foundOutputs;

    CQVListCtrl& List(int tag) const { return tag == kToTag ? *toList_ : *fromList_; }
    void OnCellEdited(int tag, int row);

    void PostMessage(unsigned, std::uintptr_t, std::intptr_t) override {}
    std::intptr_t SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnAutoIncrement();
    void OnFind();
    bool ValidateCount();
    void FindFreePorts();
    bool Checked(int id) const;

    const CTieLineEditor& editor_;
    TiePortUse use_;
    CQVListCtrl* toList_;
    CQVListCtrl* fromList_;
    // The count the last search ran for; 0 when none has.
    int searchedFor_ = 0;
};
