/*
 * Shows a group, extension and size for each of a device's two names and returns the groups the
 * user confirms. The caller sets name8 and name4 before the dialog opens, and OnInitDialog fills
 * both rows with the proposals of GroupNameRules. From then on, a change of a group text
 * recalculates the size of its row. OK checks both rows before it copies them to group8 and
 * group4.
 */
#include "CAssignGroupName.h"

#include "CGroupNameRow.h"
#include "GroupNameRules.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Device Name:", {8, 10, 56, 10}},
    {ControlKind::Edit, CAssignGroupName::kDeviceName, "", {66, 8, 80, 12}, ControlStyle::kReadOnly},
    {ControlKind::GroupBox, IDC_STATIC, "Source Name ( 8 Characters or less)", {8, 26, 220, 40}},
    {ControlKind::Static, IDC_STATIC, "Group Name:", {14, 38, 60, 10}},
    {ControlKind::ComboBox, CAssignGroupName::kGroup8, "", {14, 48, 70, 13}},
    {ControlKind::Static, IDC_STATIC, "Extension:", {92, 38, 50, 10}},
    {ControlKind::Edit, CAssignGroupName::kExtension8, "", {92, 48, 50, 12}},
    {ControlKind::Static, IDC_STATIC, "Ext. Size:", {150, 38, 50, 10}},
    {ControlKind::Edit, CAssignGroupName::kSize8, "", {150, 48, 24, 12}, ControlStyle::kNumber},
    {ControlKind::GroupBox, IDC_STATIC, "Source Name ( 4 Characters or less)", {8, 72, 220, 40}},
    {ControlKind::Static, IDC_STATIC, "Group Name:", {14, 84, 60, 10}},
    {ControlKind::ComboBox, CAssignGroupName::kGroup4, "", {14, 94, 70, 13}},
    {ControlKind::Static, IDC_STATIC, "Extension:", {92, 84, 50, 10}},
    {ControlKind::Edit, CAssignGroupName::kExtension4, "", {92, 94, 50, 12}},
    {ControlKind::Static, IDC_STATIC, "Ext. Size:", {150, 84, 50, 10}},
    {ControlKind::Edit, CAssignGroupName::kSize4, "", {150, 94, 24, 12}, ControlStyle::kNumber},
    {ControlKind::PushButton, IDOK, "OK", {122, 120, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {178, 120, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Assigning Group Name", 236, 142, kControls};

} // namespace

CAssignGroupName::CAssignGroupName(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
    row8_ = new CGroupNameRow(*this, {kGroup8, kExtension8, kSize8, kUpDown8}, 8, {176, 48, 12, 12});
    row4_ = new CGroupNameRow(*this, {kGroup4, kExtension4, kSize4, kUpDown4}, 4, {176, 94, 12, 12});
    // The lambda copies the row pointer, so each connection keeps its own row after the loop has
    // ended.
    for (CGroupNameRow* row : {row8_, row4_})
        connect(&row->GroupCombo(), &QComboBox::editTextChanged, this, [row] { OnGroupTyped(*row); });
}

bool CAssignGroupName::OnInitDialog()
{
    for (CGroupNameRow* row : {row8_, row4_})
    {
        row->SizeEdit().setMaxLength(1);
        row->GroupCombo().lineEdit()->setMaxLength(row->Width());
    }
    row8_->SetUpDownRange(7, 1);
    row4_->SetUpDownRange(3, 2);
    // The 4-character name is shown only if there is no 8-character one.
    Control<QLineEdit>(kDeviceName)->setText(FromWin1252(name8.empty() ? name4 : name8));
    Propose(*row8_, name8);
    Propose(*row4_, name4);
    return true;
}

// The size is set last for a reason: a changed group text emits editTextChanged, which runs
// OnGroupTyped and overwrites the size with the room left over. Setting the proposed size earlier
// would lose it.
void CAssignGroupName::Propose(CGroupNameRow& row, const std::string& deviceName)
{
    const GroupNameRules::Proposal proposal = GroupNameRules::ProposeGroup(deviceName, row.Width());
    row.SetGroup(proposal.group);
    row.SetExtension(proposal.extension);
    row.SetSize(proposal.size);
}

void CAssignGroupName::OnGroupTyped(CGroupNameRow& row)
{
    row.EnableSize(true);
    // The extension gets the characters that the group leaves free: "CAM" in the 8-character row
    // gives 5, and a group that fills the row gives 0.
    row.SetSize(row.Width() - static_cast<int>(row.Group().size()));
}

// The id is always -1, and a negative size is stored as 0.
GroupName CAssignGroupName::Take(const CGroupNameRow& row)
{
    return GroupName{-1, row.Group(), std::max(row.Size(), 0)};
}

void CAssignGroupName::OnOK()
{
    // Both rows are checked before either output is written, so a refusal leaves group8 and group4
    // unchanged. The first unreadable group gets the focus.
    for (CGroupNameRow* row : {row8_, row4_})
    {
        const std::string unreadable = GroupNameRules::UnreadableGroup(row->Group(), row->Width());
        if (!unreadable.empty())
        {
            ShowMessageBox(unreadable);
            row->GroupCombo().setFocus();
            return;
        }
    }
    group8 = Take(*row8_);
    group4 = Take(*row4_);
    EndDialog(IDOK);
}
