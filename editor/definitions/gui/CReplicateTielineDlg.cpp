/*
 * Opens with the tie line's index, name and pool and lets the user enter a number of copies and
 * how their ports are chosen. In auto increment the port column of both lists holds a step per
 * row; in find mode it shows the result of a search over free ports. Every path that needs the
 * count goes through the same validation, which also stores it. The results stay in the public
 * members, where the opener reads them after OK: the steps for one mode, the found ports for the
 * other, and the mode itself.
 */
#include "CReplicateTielineDlg.h"

#include "CQVListCtrl.h"
#include "CTieLineEditor.h"
#include "Format.h"
#include "IndexedRows.h"
#include "ListControlPlacement.h"
#include "MessageBox.h"
#include "QVListRules.h"
#include "Win1252.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace
{

// At most three characters fit in the count field, so 999 is the largest number that can be typed;
// the real limit is maxReplications.
constexpr int kCountLimit = 3;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Tieline Pool: ", {7, 7, 65, 8}},
    {ControlKind::Static, CReplicateTielineDlg::kPool, "", {75, 7, 90, 8}},
    {ControlKind::Static, IDC_STATIC, "Tieline Index:", {7, 22, 65, 8}},
    {ControlKind::Edit, CReplicateTielineDlg::kIndex, "", {75, 20, 40, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Tieline Name:", {125, 22, 65, 8}},
    {ControlKind::Edit, CReplicateTielineDlg::kName, "", {192, 20, 70, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "How many times should this Tieline be replicated?", {7, 40, 250, 8}},
    {ControlKind::Edit, CReplicateTielineDlg::kCount, "", {260, 38, 40, 12}, ControlStyle::kNumber},
    {ControlKind::RadioButton, CReplicateTielineDlg::kAutoIncrement, "Auto Increment", {7, 56, 100, 10}},
    {ControlKind::RadioButton, CReplicateTielineDlg::kFind, "Find", {115, 56, 50, 10}},
    {ControlKind::ListView, CReplicateTielineDlg::kToList, "", {7, 72, 160, 110}},
    {ControlKind::ListView, CReplicateTielineDlg::kFromList, "", {173, 72, 160, 110}},
    {ControlKind::PushButton, IDOK, "OK", {340, 7, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {340, 25, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Tieline Replication", 397, 189, kControls};

} // namespace

// The port use is built here from the editor's model, levels, list and deleted tie lines, and each
// search of this dialog runs against that one object.
CReplicateTielineDlg::CReplicateTielineDlg(const CTieLineEditor& editor, QWidget* parent)
    : CDialog(kResourceId, parent), editor_(editor),
      use_(editor.Model(), editor.Levels(), editor.list, editor.DeletedNumbers())
{
    // Build has to come first, because the lines below look up the controls it creates from the
    // template.
    Build(kTemplate);
    toList_ = ReplaceWithListCtrl(Control(kToList));
    fromList_ = ReplaceWithListCtrl(Control(kFromList));
    // The clicked signal comes from the user and not from setChecked, so preselecting a button in
    // OnInitDialog does not run these handlers.
    connect(Control<QRadioButton>(kAutoIncrement), &QRadioButton::clicked, this, [this] { OnAutoIncrement(); });
    connect(Control<QRadioButton>(kFind), &QRadioButton::clicked, this, [this] { OnFind(); });
}

bool CReplicateTielineDlg::OnInitDialog()
{
    Control<QLineEdit>(kCount)->setMaxLength(kCountLimit);
    Control<QLineEdit>(kIndex)->setText(FromWin1252(index));
    Control<QLineEdit>(kName)->setText(FromWin1252(name));
    Control<QLabel>(kPool)->setText(FromWin1252(pool));
    // This sets the button without a click, so OnAutoIncrement does not run and the opener's
    // steps, filled in below, are not replaced by 1.
    Control<QRadioButton>(kAutoIncrement)->setChecked(true);
    mode = kAutoIncrementMode;
    // Forgetting the last search makes a reopened dialog search again even when the same count is
    // typed.
    searchedFor_ = 0;
    TiePortLists::Setup(*toList_, *this, kToTag);
    TiePortLists::Setup(*fromList_, *this, kFromTag);
    // A row without a given step steps by 1.
    TiePortLists::Fill(editor_, *toList_, *fromList_, inputSteps, outputSteps, "1");
    return true;
}

// The lists report an edited cell here, with the list's tag and the row packed together in wParam.
// Other messages are ignored.
std::intptr_t CReplicateTielineDlg::SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t)
{
    if (message == QVListRules::kCellChanged)
        OnCellEdited(TiePortLists::TagOf(wParam), TiePortLists::RowOf(wParam));
    return 0;
}

// A port cell of "0" is emptied and put straight back into editing. As a step, 0 would give each
// copy the same port as the one before it.
void CReplicateTielineDlg::OnCellEdited(int tag, int row)
{
    if (List(tag).CellText(row, kPortColumn) != "0")
        return;
    List(tag).SetCellText(row, kPortColumn, "");
    List(tag).StartCellEdit(row, kPortColumn);
}

bool CReplicateTielineDlg::Checked(int id) const
{
    return Control<QRadioButton>(id)->isChecked();
}

// Choosing auto increment puts all rows of both lists back to a step of 1. That drops steps typed
// earlier as well as ports a search has shown in the same column.
void CReplicateTielineDlg::OnAutoIncrement()
{
    if (Checked(kFind))
        return;
    for (CQVListCtrl* list : {toList_, fromList_})
        for (int row = 0; row < list->rowCount(); ++row)
            list->SetCellText(row, kPortColumn, "1");
}

// Stores the typed number in count and returns true, or shows one message, focuses the field and
// leaves count as it was. With a maximum of 20, an empty field, "0" and "25" each get their own
// refusal, while "5" sets count to 5.
bool CReplicateTielineDlg::ValidateCount()
{
    const std::string text = ToWin1252(Control<QLineEdit>(kCount)->text());
    const int value = IndexedRows::NumberOr(text, 0);
    std::string refusal;
    if (text.empty())
        refusal = "Tieline number of replications can't be blank";
    else if (value == 0)
        refusal = "Replicate number must be >0";
    else if (value > maxReplications)
        refusal = Format("The max number of replications is: %d", maxReplications);
    if (refusal.empty())
    {
        count = value;
        return true;
    }
    ShowMessageBox(refusal, MB_OK);
    Control(kCount)->setFocus();
    return false;
}

void CReplicateTielineDlg::OnFind()
{
    if (!Checked(kFind))
        return;
    if (ValidateCount())
        FindFreePorts();
    else
        Control(kCount)->setFocus();
}

// Takes the rows out of both lists, lets the search work on them and writes the ports back. It
// relies on count having been validated by the caller.
void CReplicateTielineDlg::FindFreePorts()
{
    TieReplicaSearch search(use_, editor_.MaxInputs(), editor_.MaxOutputs());
    std::vector<TiePortUse::LevelPort> toRows = TiePortLists::Rows(*toList_);
    std::vector<TiePortUse::LevelPort> fromRows = TiePortLists::Rows(*fromList_);
    if (count > 0)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Remembered so that OnOK can tell whether the ports on show still belong to the count in
        // the field.
        searchedFor_ = count;
    }
    search.Run(count, toRows, fromRows);
    if (count > 0)
        QApplication::restoreOverrideCursor();
    TiePortLists::ShowPorts(*toList_, toRows);
    TiePortLists::ShowPorts(*fromList_, fromRows);
    // The search object ends with this method, so its results are kept in the members the opener
    // reads.
    foundInputs = search.inputs;
    foundOutputs = search.outputs;
}

void CReplicateTielineDlg::OnOK()
{
    // A cell may still be open for editing when OK is pressed; committing it first puts the typed
    // text into the lists before they are read.
    toList_->CommitInPlaceEditors();
    fromList_->CommitInPlaceEditors();
    if (!ValidateCount())
    {
        // A refused count in find mode voids the last search, so the next accepted OK searches
        // afresh even if the old number is typed again.
        if (Checked(kFind))
            searchedFor_ = 0;
        return;
    }
    if (Checked(kAutoIncrement))
    {
        inputSteps = TiePortLists::Ports(*toList_);
        outputSteps = TiePortLists::Ports(*fromList_);
        mode = kAutoIncrementMode;
        EndDialog(IDOK);
        return;
    }
    if (Checked(kFind))
    {
        mode = kFindMode;
        // A search already made for this count is reused. After Find with 3, OK with 3 keeps the
        // shown ports, but changing the field to 5 runs a new search first.
        if (searchedFor_ != count)
            FindFreePorts();
        EndDialog(IDOK);
        return;
    }
    // Reached when neither button is checked; the dialog stays open.
    ShowMessageBox("You have to select Auto Inc or Find", MB_OK);
}
