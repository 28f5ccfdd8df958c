/*
 * Takes a group name and an extension size from two edits and lets GroupNameRules decide whether
 * the pair may join the caller's list. The caller sets tableFlag and groupList before the dialog
 * runs; the flag gives the width of 8 or 4 used for both the input limit and the check. The dialog
 * closes with OK only after the pair is accepted.
 */
#include "CAddGrpNameDlg.h"

#include "CConfNameFormatter.h"
#include "GroupNameRules.h"
#include "MessageBox.h"
#include "UpperCaseEdit.h"
#include "Win1252.h"

#include <QLineEdit>
#include <QTableWidget>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Group Name:", {8, 10, 50, 10}},
    {ControlKind::Edit, CAddGrpNameDlg::kName, "", {66, 8, 60, 12}},
    {ControlKind::Static, IDC_STATIC, "Ext. Size:", {8, 28, 50, 10}},
    {ControlKind::Edit, CAddGrpNameDlg::kSize, "", {66, 26, 24, 12}, ControlStyle::kNumber},
    {ControlKind::PushButton, IDOK, "OK", {134, 8, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {134, 26, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Add Group Name", 192, 46, kControls};

std::string LeftTrimmed(const QLineEdit& edit)
{
    std::string text = ToWin1252(edit.text());
    CConfNameFormatter().Trim(text, CConfNameFormatter::trimLeading);
    return text;
}

} // namespace

CAddGrpNameDlg::CAddGrpNameDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
    UpperCaseEdit::Apply(*Control<QLineEdit>(kName));
}

bool CAddGrpNameDlg::OnInitDialog()
{
    // The width depends on tableFlag, which the caller sets after construction, so the constructor
    // could not set this limit.
    Control<QLineEdit>(kName)->setMaxLength(Width());
    Control<QLineEdit>(kSize)->setMaxLength(1);
    return true;
}

void CAddGrpNameDlg::OnOK()
{
    groupName = LeftTrimmed(*Control<QLineEdit>(kName));
    extensionSize = LeftTrimmed(*Control<QLineEdit>(kSize));
    std::vector<std::string> listed;
    // A null list or a cell without an item adds no name to compare with.
    for (int row = 0; groupList != nullptr && row < groupList->rowCount(); ++row)
        if (const QTableWidgetItem* cell = groupList->item(row, 1))
            listed.push_back(ToWin1252(cell->text()));
    bool focusOnSize = false;
    const std::string refusal = GroupNameRules::CheckNewGroup(groupName, extensionSize, Width(), listed, focusOnSize);
    if (refusal.empty())
    {
        EndDialog(IDOK);
        return;
    }
    ShowMessageBox(refusal);
    // Only the output of the refused part is emptied; the edits keep their text for the user to
    // correct.
    if (focusOnSize)
        extensionSize.clear();
    else
        groupName.clear();
    Control(focusOnSize ? kSize : kName)->setFocus();
}
