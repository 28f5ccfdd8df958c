/*
 * Edits one tie line: its name and a port for each level of the pool, in a "To" list of inputs and
 * a "From" list of outputs. Each finished cell edit arrives through SendMessage and is tested by
 * PortRefusal, which asks TiePortUse and also looks at the other rows of the same list. Find fills
 * blank cells by the same rules. OnOK commits open cell editors, checks the name, tests all ports
 * again and only then writes the public members that the caller reads.
 */
#include "CAddTielineDlg.h"

#include "IndexedRows.h"
#include "CQVListCtrl.h"
#include "CTieLineEditor.h"
#include "ListControlPlacement.h"
#include "MessageBox.h"
#include "SeparatedFieldText.h"
#include "QVListRules.h"
#include "TiePortLists.h"
#include "Win1252.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Tieline Pool: ", {7, 7, 65, 8}},
    {ControlKind::Static, CAddTielineDlg::kPool, "", {75, 7, 90, 8}},
    {ControlKind::Static, IDC_STATIC, "Tieline Index:", {7, 22, 65, 8}},
    {ControlKind::Edit, CAddTielineDlg::kIndex, "", {75, 20, 40, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Tieline Name:", {125, 22, 65, 8}},
    {ControlKind::Edit, CAddTielineDlg::kName, "", {192, 20, 70, 12}},
    {ControlKind::ListView, CAddTielineDlg::kFromList, "", {7, 40, 160, 110}},
    {ControlKind::ListView, CAddTielineDlg::kToList, "", {173, 40, 160, 110}},
    {ControlKind::PushButton, IDOK, "OK", {340, 7, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {340, 25, 50, 14}},
    {ControlKind::PushButton, CAddTielineDlg::kFind, "Find", {340, 43, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Tielines", 397, 157, kControls};

// "  A1" becomes "A1", and a text of nothing but blanks becomes empty, which callers use as the
// test for a blank field.
std::string LeadingBlanksRemoved(std::string text)
{
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));
    return text;
}

bool IsDigitKey(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}

} // namespace

// The editor is kept by reference and must outlive the dialog; use_ is built on its model, levels
// and list.
CAddTielineDlg::CAddTielineDlg(const CTieLineEditor& editor, QWidget* parent)
    : CDialog(kResourceId, parent), editor_(editor),
      use_(editor.Model(), editor.Levels(), editor.list, editor.DeletedNumbers())
{
    Build(kTemplate);
    toList_ = ReplaceWithListCtrl(Control(kToList));
    fromList_ = ReplaceWithListCtrl(Control(kFromList));
    Control(kName)->installEventFilter(this);
}

bool CAddTielineDlg::OnInitDialog()
{
    // This waits until now because the caller sets editedRow after construction. Without it, the
    // tie line's own stored ports would be refused as taken.
    use_.IgnoreTieLine(editedRow);
    Control<QLineEdit>(kName)->setMaxLength(10);
    Control<QLineEdit>(kIndex)->setText(FromWin1252(number));
    Control<QLineEdit>(kName)->setText(FromWin1252(name));
    Control<QLabel>(kPool)->setText(FromWin1252(editor_.Current().name));
    TiePortLists::Setup(*fromList_, *this, kFromTag);
    TiePortLists::Setup(*toList_, *this, kToTag);
    TiePortLists::Fill(editor_, *toList_, *fromList_, toValues, fromValues, "");
    return true;
}

std::intptr_t CAddTielineDlg::SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t)
{
    // The list packs its tag and the row into wParam; the other messages are ignored.
    if (message == QVListRules::kCellChanged)
        OnCellEdited(TiePortLists::TagOf(wParam), TiePortLists::RowOf(wParam));
    return 0;
}

std::string CAddTielineDlg::PortRefusal(int tag, int row) const
{
    const CQVListCtrl& list = List(tag);
    const std::string level = list.CellText(row, 0);
    const std::string text = list.CellText(row, kPortColumn);
    // A blank cell means no port on this level and is accepted.
    if (text.empty())
        return {};
    const int port = IndexedRows::NumberOr(text, -1);
    const bool inputs = tag == kToTag;
    // Ports in this dialog are not in the editor's list yet, so the rows on screen are passed
    // along. Otherwise two levels of one router could both show port 5 unnoticed.
    const std::vector<TiePortUse::LevelPort> rows = TiePortLists::Rows(list);
    const std::string refusal =
        use_.Refusal(port, level, inputs ? TiePortUse::kInputs : TiePortUse::kOutputs,
                     inputs ? editor_.MaxInputs() : editor_.MaxOutputs(),
                     [&](int candidate) { return use_.SiblingRowHolds(rows, row, level, candidate); });
    return refusal.empty() ? refusal : refusal + " Choose a different one.";
}

// A refused port stays in its cell, whose editor opens again on it.
bool CAddTielineDlg::RefusePort(int tag, int row)
{
    const std::string refusal = PortRefusal(tag, row);
    if (refusal.empty())
        return false;
    ShowMessageBox(refusal, MB_OK);
    // The report arrives while the cell edit is still ending, so the editor is reopened from the
    // event loop, after the current handling has returned.
    QTimer::singleShot(0, this, [this, tag, row] { List(tag).StartCellEdit(row, kPortColumn); });
    return true;
}

void CAddTielineDlg::OnCellEdited(int tag, int row)
{
    RefusePort(tag, row);
}

// Stops at the first refusal, so the user sees one message and one reopened cell at a time.
bool CAddTielineDlg::RefuseTakenPort()
{
    for (int tag : {kToTag, kFromTag})
        for (int row = 0; row < List(tag).rowCount(); ++row)
            if (RefusePort(tag, row))
                return true;
    return false;
}

void CAddTielineDlg::FindFreePorts(int tag)
{
    CQVListCtrl& list = List(tag);
    const bool inputs = tag == kToTag;
    for (int row = 0; row < list.rowCount(); ++row)
    {
        // Cells that already hold a port are left as they are, even when that port would be
        // refused.
        if (!LeadingBlanksRemoved(list.CellText(row, kPortColumn)).empty())
            continue;
        const std::string level = list.CellText(row, 0);
        // Read again for each row, so that ports filled in a moment ago count. With two blank
        // levels of one router and all ports free, the first gets 0 and the second gets 1.
        const std::vector<TiePortUse::LevelPort> rows = TiePortLists::Rows(list);
        const int port =
            use_.FirstFree(level, inputs ? TiePortUse::kInputs : TiePortUse::kOutputs,
                           inputs ? editor_.MaxInputs() : editor_.MaxOutputs(),
                           [&](int candidate) { return use_.SiblingRowHolds(rows, row, level, candidate); });
        // When no port is free the cell stays blank.
        if (port >= 0)
            list.SetCellText(row, kPortColumn, std::to_string(port));
    }
}

void CAddTielineDlg::OnCommand(int id)
{
    if (id != kFind)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FindFreePorts(kToTag);
    FindFreePorts(kFromTag);
    QApplication::restoreOverrideCursor();
}

// No digit opens a name; the name field keeps Enter and Tab.
bool CAddTielineDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Control(kName) || event->type() != QEvent::KeyPress)
        return CDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only a digit typed into a blank field is stopped: "A1" can be typed, but "1A" is stopped at
    // its first key.
    if (IsDigitKey(key->key()) && LeadingBlanksRemoved(ToWin1252(Control<QLineEdit>(kName)->text())).empty())
    {
        ShowMessageBox("Tieline name can not start with a number.", MB_OK);
        // Returning true swallows the key, so the digit never reaches the field.
        return true;
    }
    return false;
}

void CAddTielineDlg::OnOK()
{
    // A cell still being edited holds text that the list does not have yet; without this step the
    // checks and the result would miss it.
    toList_->CommitInPlaceEditors();
    fromList_->CommitInPlaceEditors();
    std::string typed = LeadingBlanksRemoved(ToWin1252(Control<QLineEdit>(kName)->text()));
    std::string refusal;
    if (typed.empty())
    {
        // A blanked field falls back to the name given at the start, so only a tie line that had
        // no name is refused here.
        typed = name;
        if (typed.empty())
            refusal = "Tieline name can't be blank";
    }
    else if (typed != name)
    {
        // The controller text's reader splits the quoted name at a comma.
        refusal = SeparatedFieldText::CommaRefusal("tieline name", typed);
        const auto& rows = editor_.list.rows;
        if (refusal.empty() && std::any_of(rows.begin(), rows.end(),
                                           [&typed](const auto& row) { return row[TieLineList::kName] == typed; }))
            refusal = "Tieline Name is duplicate in the pool";
    }
    if (!refusal.empty())
    {
        ShowMessageBox(refusal, MB_OK);
        Control(kName)->setFocus();
        return;
    }
    // A refused port stays in its cell after the first warning, so the ports must be tested again
    // before they are accepted.
    if (RefuseTakenPort())
        return;
    name = typed;
    toValues = TiePortLists::Ports(*toList_);
    fromValues = TiePortLists::Ports(*fromList_);
    EndDialog(IDOK);
}
