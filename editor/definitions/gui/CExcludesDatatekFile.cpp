/*
 * Lets the user edit pairs of name and replacement in a three-column list whose first column holds
 * the row's zero-based number. OnInitDialog copies the pairs into rows, and the buttons or the
 * Insert and Delete keys add and remove rows. When a name cell changes, the list control reports
 * it through the message target to OnNameEdited, which turns a duplicate back. These edits do not
 * touch the public list member; OnOK rebuilds it from the rows.
 */
#include "CExcludesDatatekFile.h"

#include "CConfNameFormatter.h"
#include "CQVListCtrl.h"
#include "CWindowMessageTarget.h"
#include "DialogUnits.h"
#include "ExcludeListRules.h"
#include "Format.h"
#include "MessageBox.h"
#include "QVListRules.h"

#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>
#include <set>

namespace
{

using Dlg = CExcludesDatatekFile;

constexpr DialogControl kControls[] = {
    {ControlKind::PushButton, Dlg::kAddNew, "Add New", {7, 150, 50, 14}},
    {ControlKind::PushButton, Dlg::kDelete, "Delete", {61, 150, 50, 14}},
    {ControlKind::PushButton, IDOK, "OK", {136, 150, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {190, 150, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Exclude list of Src/Dest names", 247, 171, kControls};
constexpr DialogRect kListRect{7, 7, 233, 136};
constexpr int kRowHeight = 20;
constexpr int kNameLimit = 8;

std::string TrimmedLeft(std::string text)
{
    CConfNameFormatter().Trim(text, CConfNameFormatter::trimLeading);
    return text;
}

} // namespace

CExcludesDatatekFile::CExcludesDatatekFile(QWidget* parent)
    : CDialog(kResourceId, parent), list_(new CQVListCtrl(this)),
      target_(
          std::make_unique<CWindowMessageTarget>([this](unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
                                                 { return OnListMessage(message, wParam, lParam); }))
{
    Build(kTemplate);
    list_->setObjectName(ControlName(kList));
    list_->setGeometry(DialogUnits::ToPixels(kListRect));
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setShowGrid(true);
    list_->SetOwnerTarget(target_.get());
    list_->installEventFilter(this);
}

// Defined here, where CWindowMessageTarget is complete, because the unique_ptr has to delete it
// and the header only declares the class.
CExcludesDatatekFile::~CExcludesDatatekFile() = default;

bool CExcludesDatatekFile::OnInitDialog()
{
    CDialog::OnInitDialog();
    list_->setColumnCount(3);
    list_->setHorizontalHeaderLabels({"Number", "8 Char. Name", "Replacement Name"});
    // The columns' widths, widened where the header text needs more.
    const int widths[] = {50, 107, 110};
    for (int column = kNumberColumn; column <= kReplacementColumn; ++column)
    {
        const QString header = list_->horizontalHeaderItem(column)->text();
        // The widths are indexed by column number, so their order must follow the column
        // constants. A header text 100 pixels wide in the first column gives max(50, 100 + 16) =
        // 116.
        list_->setColumnWidth(column, std::max(widths[column], list_->fontMetrics().horizontalAdvance(header) + 16));
    }
    list_->SetColumnEditor(kNumberColumn, ColumnEditor::kNone, 0, -1, "", kRowHeight);
    list_->SetColumnEditor(kNameColumn, ColumnEditor::kEdit, 0, kNameLimit, "", kRowHeight);
    list_->SetColumnEditor(kReplacementColumn, ColumnEditor::kEdit, 0, kNameLimit, "", kRowHeight);
    list_->setRowCount(0);
    for (const CVarcSettings::DataExc& pair : list)
        AppendRow(TrimmedLeft(pair.name), TrimmedLeft(pair.replacement));
    return true;
}

void CExcludesDatatekFile::AppendRow(const std::string& name, const std::string& replacement)
{
    // The count before the insert is the new row's index, so the first row is numbered 0.
    const int row = list_->rowCount();
    list_->insertRow(row);
    list_->SetCellText(row, kNumberColumn, std::to_string(row));
    list_->SetCellText(row, kNameColumn, name);
    list_->SetCellText(row, kReplacementColumn, replacement);
}

void CExcludesDatatekFile::OnCommand(int id)
{
    if (id == kAddNew)
        AddNew();
    else if (id == kDelete)
        DeleteSelected();
}

void CExcludesDatatekFile::AddNew()
{
    AppendRow("", "");
    list_->StartCellEdit(list_->rowCount() - 1, kNameColumn);
}

void CExcludesDatatekFile::DeleteSelected()
{
    std::set<int> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedRows())
        rows.insert(index.row());
    if (rows.empty())
    {
        ShowMessageBox("Select a 8 char name to delete first");
        return;
    }
    const std::string question =
        rows.size() == 1 ? std::string("Are you sure you want to delete this 8 char name?")
                         : Format("Are you sure you want to delete these %d names?", static_cast<int>(rows.size()));
    if (ShowMessageBox(question, MB_YESNO) != IDYES)
        return;
    // Rows are removed from the last to the first so that the numbers still to come stay valid.
    // With rows 1 and 3 selected, removing 1 first would turn row 3 into row 2.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        list_->removeRow(*row);
    Renumber();
}

void CExcludesDatatekFile::Renumber()
{
    for (int row = 0; row < list_->rowCount(); ++row)
        list_->SetCellText(row, kNumberColumn, std::to_string(row));
}

std::intptr_t CExcludesDatatekFile::OnListMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // wParam carries the column in its low byte and the row from bit 16 up: 0x00030001 is row 3,
    // column 1. lParam is read as the cell's previous text only after the message has been
    // identified.
    if (message == QVListRules::kCellChanged && (wParam & 0xFF) == kNameColumn)
        OnNameEdited(static_cast<int>(wParam >> 16), *reinterpret_cast<const std::string*>(lParam));
    return 0;
}

void CExcludesDatatekFile::OnNameEdited(int row, const std::string& previous)
{
    // The cell already holds the new text, so the check runs over the rows as they now stand. A
    // negative result means that the edited row duplicates no other.
    std::vector<ExcludeListRules::Row> rows;
    for (int at = 0; at < list_->rowCount(); ++at)
        rows.push_back({list_->CellText(at, kNameColumn), list_->CellText(at, kReplacementColumn)});
    if (ExcludeListRules::FindDuplicate(rows, row) < 0)
        return;
    ShowMessageBox(ExcludeListRules::DuplicateMessage(list_->CellText(row, kNameColumn)));
    // The old name goes back before the editor is opened again, so the refused duplicate does not
    // stay in the cell.
    list_->SetCellText(row, kNameColumn, previous);
    list_->StartCellEdit(row, kNameColumn);
}

void CExcludesDatatekFile::OnOK()
{
    // Text still in an open cell editor must reach its cell before the rows are read, or the last
    // edit would be missing from the result.
    list_->CommitInPlaceEditors();
    std::vector<ExcludeListRules::Row> rows;
    for (int row = 0; row < list_->rowCount(); ++row)
        rows.push_back({list_->CellText(row, kNameColumn), list_->CellText(row, kReplacementColumn)});
    list = ExcludeListRules::ListFromRows(rows);
    CDialog::OnOK();
}

// Insert adds a row and Delete deletes the selected ones, as the buttons.
bool CExcludesDatatekFile::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Insert || key == Qt::Key_Delete)
        {
            key == Qt::Key_Insert ? AddNew() : DeleteSelected();
            // Returning true stops the event, so the list control does not handle the key as well.
            return true;
        }
    }
    return CDialog::eventFilter(watched, event);
}
