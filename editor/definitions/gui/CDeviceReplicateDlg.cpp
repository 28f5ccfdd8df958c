/*
 * Shows the device to be copied with an editable table of its level mapping, and on OK stores the
 * count, the options and the mapping in args_. table_ holds the rows and their rules while list_
 * displays them, so texts travel both ways: ShowRows pushes the rows to the list and TakeRowTexts
 * pulls the cells back. SendMessage answers the list's requests for combo choices and lets table_
 * react to each edit. args_ is held by reference and must outlive the dialog.
 */
#include "CDeviceReplicateDlg.h"

#include "CQVListCtrl.h"
#include "DeviceReplicateArgs.h"
#include "ListControlPlacement.h"
#include "MessageBox.h"
#include "QVListRules.h"
#include "Win1252.h"

#include <QCheckBox>
#include <QLineEdit>

namespace
{
constexpr int kRowHeight = 20;

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Device", {7, 9, 50, 8}},
    {ControlKind::Edit, CDeviceReplicateDlg::kDevice, "", {60, 7, 60, 12}, ControlStyle::kReadOnly},
    {ControlKind::Edit, CDeviceReplicateDlg::kName4, "", {126, 7, 40, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Description:", {7, 25, 50, 8}},
    {ControlKind::Edit, CDeviceReplicateDlg::kDescription, "", {60, 23, 354, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "How many times should this device be replicated?", {7, 42, 230, 8}},
    {ControlKind::Edit, CDeviceReplicateDlg::kCount, "", {240, 40, 40, 12}, ControlStyle::kNumber},
    {ControlKind::CheckBox,
     CDeviceReplicateDlg::kAutoIncrement,
     "Would you also like the level numbers to be auto-incremented as each new device is created?",
     {7, 58, 410, 12}},
    {ControlKind::CheckBox, CDeviceReplicateDlg::kReplicateLinked, "Replicate Linked Device", {7, 74, 120, 10}},
    {ControlKind::GroupBox, IDC_STATIC, "Level Mapping to Router", {7, 90, 410, 144}},
    {ControlKind::ListView, CDeviceReplicateDlg::kLevelList, "", {13, 102, 398, 126}},
    {ControlKind::PushButton, IDOK, "OK", {306, 240, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {366, 240, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Device Replication", 424, 262, kControls};
} // namespace

CDeviceReplicateDlg::CDeviceReplicateDlg(DeviceReplicateArgs& args, QWidget* parent)
    : CDialog(kResourceId, parent), args_(args), table_(args)
{
    Build(kTemplate);
    // Must follow Build, which makes the control that is replaced here.
    list_ = ReplaceWithListCtrl(Control(kLevelList));
}

void CDeviceReplicateDlg::SetupColumns()
{
    list_->SetOwnerTarget(this);
    // Sources get three columns and destinations a fourth for attributes; ShowRows and
    // TakeRowTexts go by that column count.
    const bool sources = table_.IsSources();
    QStringList titles{"Levels", sources ? "Input" : "Output", "Options"};
    if (!sources)
        titles << "Attributes";
    list_->setColumnCount(static_cast<int>(titles.size()));
    list_->setHorizontalHeaderLabels(titles);
    const int widths[] = {148, 70, 113, 120};
    // With three columns the loop stops before the last width, 120.
    for (int column = 0; column < list_->columnCount(); ++column)
        list_->setColumnWidth(column, widths[column]);
    list_->SetColumnEditor(CReplicateLevelTable::kNumber, ColumnEditor::kEdit, 0, 4, "1234567890 ", kRowHeight);
    list_->SetColumnEditor(CReplicateLevelTable::kOption, ColumnEditor::kCombo, QVListRules::kDefaultComboStyle | 3, -1,
                           "", kRowHeight);
    if (!sources)
        list_->SetColumnEditor(CReplicateLevelTable::kAttribute, ColumnEditor::kCombo,
                               QVListRules::kDefaultComboStyle | 3, -1, "", kRowHeight);
}

void CDeviceReplicateDlg::ShowRows()
{
    const auto& rows = table_.Rows();
    list_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    {
        const auto& texts = rows[static_cast<size_t>(row)];
        // The order must match the column order. For sources the loop below ends before the
        // attribute text.
        const std::string cells[] = {texts.level, texts.number, texts.option, texts.attribute};
        for (int column = 0; column < list_->columnCount(); ++column)
            list_->SetCellText(row, column, cells[column]);
    }
}

void CDeviceReplicateDlg::TakeRowTexts()
{
    auto& rows = table_.Rows();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    {
        // The level text is not read back, as its column has no editor.
        rows[static_cast<size_t>(row)].number = list_->CellText(row, CReplicateLevelTable::kNumber);
        rows[static_cast<size_t>(row)].option = list_->CellText(row, CReplicateLevelTable::kOption);
        // Without an attribute column the row keeps the attribute it already had.
        if (list_->columnCount() > CReplicateLevelTable::kAttribute)
            rows[static_cast<size_t>(row)].attribute = list_->CellText(row, CReplicateLevelTable::kAttribute);
    }
}

bool CDeviceReplicateDlg::OnInitDialog()
{
    Control<QLineEdit>(kDevice)->setText(FromWin1252(args_.name8));
    Control<QLineEdit>(kName4)->setText(FromWin1252(args_.name4));
    Control<QLineEdit>(kDescription)->setText(FromWin1252(args_.description));
    Control<QLineEdit>(kCount)->setText(QString::number(args_.count));
    Control<QCheckBox>(kAutoIncrement)->setChecked(args_.autoIncrement);
    Control<QCheckBox>(kReplicateLinked)->setChecked(args_.replicateLinked);
    // The columns must exist before ShowRows, whose inner loop runs over the column count and
    // would otherwise write nothing.
    SetupColumns();
    ShowRows();
    return true;
}

std::intptr_t CDeviceReplicateDlg::SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // A wParam of 0x00020001 means row 2, column 1.
    const int row = static_cast<int>(wParam >> 16);
    const int column = static_cast<int>(wParam & 0xFF);
    if (message == QVListRules::kFillChoices)
        *reinterpret_cast<std::vector<std::string>*>(lParam) = table_.Choices(row, column);
    else if (message == QVListRules::kCellChanged)
    {
        // The rows must match the screen before OnCellEdited works on them; ShowRows then displays
        // whatever it changed, in other cells too.
        TakeRowTexts();
        table_.OnCellEdited(row, column, *reinterpret_cast<const std::string*>(lParam));
        ShowRows();
    }
    return 0;
}

void CDeviceReplicateDlg::OnOK()
{
    // Text in an editor that is still open is not in the list yet, so it is committed before the
    // cells are read.
    list_->CommitInPlaceEditors();
    TakeRowTexts();
    // toInt gives 0 for a blank field.
    int count = Control<QLineEdit>(kCount)->text().toInt();
    const bool linked = Control<QCheckBox>(kReplicateLinked)->isChecked();
    const CReplicateLevelTable::OkResult result = table_.CheckCount(count, linked);
    // Written back before the decision to stay open, so the field shows the number count holds
    // after the check. A blank field turns into a number this way.
    Control<QLineEdit>(kCount)->setText(QString::number(count));
    if (result == CReplicateLevelTable::kStayOpen)
        return;
    args_.count = count;
    args_.autoIncrement = Control<QCheckBox>(kAutoIncrement)->isChecked();
    args_.replicateLinked = linked;
    // A result that is neither kStayOpen nor kAccept still closes with IDOK and keeps the count
    // and both options, but the level mapping is not collected.
    if (result == CReplicateLevelTable::kAccept)
        table_.Collect(args_);
    EndDialog(IDOK);
}
