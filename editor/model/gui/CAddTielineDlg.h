#pragma once

#include "CDialog.h"
#include "IMessageTarget.h"
#include "TiePortLists.h"

#include <string>
#include <vector>

class CQVListCtrl;
class CTieLineEditor;

// "Tielines": the name of one tie line of the current pool and its port on
// each of the pool's levels, outputs on the "From" levels and inputs on the
// "To" levels. A port outside the router or one that a device or another
// tie line of a related level uses is refused as it is typed and again on
// OK.
class CAddTielineDlg : public CDialog, public IMessageTarget
{
public:
    static constexpr int kResourceId = 110;
    static constexpr int kPool = 1237;
    static constexpr int kIndex = 1249;
    static constexpr int kName = 1248;
    static constexpr int kFromList = 1214;
    static constexpr int kToList = 1034;
    static constexpr int kFind = 4;
    static constexpr int kToTag = TiePortLists::kToTag;
    static constexpr int kFromTag = TiePortLists::kFromTag;
    static constexpr int kPortColumn = TiePortLists::kPortColumn;

    explicit CAddTielineDlg(const CTieLineEditor& editor, QWidget* parent = nullptr);

    // In: the tie line as shown; out after OK.
    std::string number;
    std::string name;
    std::vector<std::string> toValues;
    std::vector<std::string> fromValues;
    // In: the first row of the tie line being changed, whose own ports stay
    // free for it; -1 for a new one.
    int editedRow = -1;

    CQVListCtrl& List(int tag) const { return tag == kToTag ? *toList_ : *fromList_; }
    // The end of an in-place edit in a list (tag, row, column).
    void OnCellEdited(int tag, int row);

    void PostMessage(unsigned, std::uintptr_t, std::intptr_t) override {}
    std::intptr_t SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FindFreePorts(int tag);
    // Why the row's port cannot be taken; empty when it can.
    std::string PortRefusal(int tag, int row) const;
    // Shows why the row's port cannot be taken and opens its editor again;
    // false when it can.
    bool RefusePort(int tag, int row);
    // The first refused port of either list; false when there is none.
    bool RefuseTakenPort();

    const CTieLineEditor& editor_;
    TiePortUse use_;
    CQVListCtrl* toList_;
    CQVListCtrl* fromList_;
};
