/*
 * Edits the 8 and 4 character names of one device, level by level. The status list has levels as
 * columns and the two names on consecutive rows, so FillLevels turns it round: each level column
 * becomes one row here. OK copies the names into names8 and names4 and leaves statusList itself
 * untouched.
 */
#include "CEditCustomStatusDlg.h"

#include "CQVListCtrl.h"
#include "ColumnEditor.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QLabel>
#include <QTableWidget>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Device:", {8, 8, 30, 10}},
    {ControlKind::Static, CEditCustomStatusDlg::kDevice, "", {40, 8, 90, 10}},
    {ControlKind::Static, IDC_STATIC, "Index: ", {140, 8, 30, 10}},
    {ControlKind::Static, CEditCustomStatusDlg::kIndex, "", {172, 8, 50, 10}},
    {ControlKind::PushButton, IDOK, "OK", {112, 200, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {168, 200, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Edit Custom Status", 226, 222, kControls};
constexpr DialogRect kListRect{8, 22, 210, 172};
constexpr char kNameCharacters[] = "1234567890 abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kRowHeight = 20;
constexpr int kMaxLevelText = 32;

} // namespace

CEditCustomStatusDlg::CEditCustomStatusDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
    // The list is not part of the template, so it is created and placed by hand; as a child of the
    // dialog it is deleted with it.
    list_ = new CQVListCtrl(this);
    list_->setObjectName(ControlName(kList));
    list_->setGeometry(DialogUnits::ToPixels(kListRect));
}

bool CEditCustomStatusDlg::OnInitDialog()
{
    Control<QLabel>(kDevice)->setText(FromWin1252(deviceText));
    Control<QLabel>(kIndex)->setText(FromWin1252(indexText));
    list_->setColumnCount(3);
    list_->setHorizontalHeaderLabels({"Levels", "8 Char Name", "4 Char Name"});
    list_->setColumnWidth(0, 97);
    list_->setColumnWidth(1, 82);
    list_->setColumnWidth(2, 82);
    list_->SetColumnEditor(1, ColumnEditor::kEdit, 0, 8, kNameCharacters, kRowHeight);
    list_->SetColumnEditor(2, ColumnEditor::kEdit, 0, 4, kNameCharacters, kRowHeight);
    FillLevels();
    return true;
}

void CEditCustomStatusDlg::FillLevels()
{
    if (statusList == nullptr)
        return;
    // The first level column lands in row 0, the next in row 1, and so on.
    for (int column = kFirstLevelColumn; column < statusList->columnCount(); ++column)
    {
        const QTableWidgetItem* header = statusList->horizontalHeaderItem(column);
        const int row = list_->rowCount();
        list_->insertRow(row);
        list_->SetCellText(row, 0, ToWin1252(header ? header->text().left(kMaxLevelText) : QString()));
        // With -1 there is no device row to read, so the levels are listed without names.
        if (entryRow == -1)
            continue;
        for (int part = 0; part < 2; ++part)
        {
            // With entryRow 6, row 6 fills column 1 and row 7 fills column 2. A missing cell gives
            // an empty name.
            const QTableWidgetItem* cell = statusList->item(entryRow + part, column);
            list_->SetCellText(row, 1 + part, cell ? ToWin1252(cell->text()) : std::string());
        }
    }
}

void CEditCustomStatusDlg::OnOK()
{
    // Brings a name still being typed into the list before the cells are read.
    list_->CommitInPlaceEditors();
    // Rows beyond kLevels are not stored, and entries past the last row keep their earlier values.
    for (int row = 0; row < list_->rowCount() && row < kLevels; ++row)
    {
        names8[static_cast<size_t>(row)] = list_->CellText(row, 1);
        names4[static_cast<size_t>(row)] = list_->CellText(row, 2);
    }
    EndDialog(IDOK);
}
