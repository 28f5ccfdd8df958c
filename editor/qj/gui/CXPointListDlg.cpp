/*
 * Runs one dialog in four modes over the crosspoint list of one kind: import from a file, show,
 * export to a file, and pick values. OnInitDialog prepares the table and fills it from a file or
 * from the store, and filtering rebuilds it from a kept copy of those rows. OnOK works from what
 * the table holds at that moment, whether it stores, exports or picks. An empty import, a failed
 * export or a missing selection keeps the dialog open.
 */
#include "CXPointListDlg.h"

#include "CInstallationFiles.h"
#include "CXPointList.h"
#include "CXPointListEditor.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "ProgramFolder.h"
#include "TextFileWriter.h"
#include "UserFile.h"
#include "Win1252.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <filesystem>

namespace
{
constexpr DialogControl kControls[] = {
    {ControlKind::Static, CXPointListDlg::kFileLabel, "Crosspoint File:", {7, 9, 66, 10}},
    {ControlKind::Edit, CXPointListDlg::kFile, "", {74, 7, 140, 14}},
    {ControlKind::PushButton, CXPointListDlg::kBrowse, "Browse", {218, 7, 45, 14}},
    {ControlKind::Static, CXPointListDlg::kFilterLabel, "Filter :", {7, 27, 30, 10}},
    {ControlKind::Edit, CXPointListDlg::kFilter, "", {40, 25, 100, 14}},
    {ControlKind::CheckBox, CXPointListDlg::kAbsolute, "Absolute", {146, 27, 60, 10}},
    {ControlKind::PushButton, CXPointListDlg::kFilterButton, "Filter", {218, 25, 45, 14}},
    {ControlKind::ListView, CXPointListDlg::kList, "", {7, 45, 256, 160}},
    {ControlKind::PushButton, CXPointListDlg::kClearList, "Clear List", {7, 212, 50, 14}},
    {ControlKind::PushButton, IDOK, "OK", {157, 212, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {213, 212, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Crosspoints list", 270, 233, kControls};

const char* Title(int mode, int kind)
{
    // Any kind other than kSources is titled as a destination list, and any mode outside the three
    // named cases gets the "Show" title.
    const bool sources = kind == CXPointList::kSources;
    switch (mode)
    {
    case CXPointListDlg::importList:
        return sources ? "Import Source Crosspoints list" : "Import Destination Crosspoints list";
    case CXPointListDlg::exportList:
        return sources ? "Export Source Crosspoints list" : "Export Destination Crosspoints list";
    case CXPointListDlg::selectValues:
        return sources ? "Select Level value from Source Crosspoints list"
                       : "Select Level value from  Destination Crosspoints list";
    default:
        return sources ? "Show Source Crosspoints list" : "Show Destination Crosspoints list";
    }
}

// 16u << 20 is 16 times 1,048,576, or 16,777,216 bytes; the text has to be changed along with the
// number.
constexpr UserFile::Limit kCrosspointListLimit{16u << 20, "the editor reads crosspoint lists of up to 16 MB"};

// The rows of the file read, or why it is no crosspoint list.
std::string ReadListRows(const UserFile& file, std::vector<CXPointListRows::Row>& rows)
{
    // An empty return string means success. The file's own reason, such as its size, is reported
    // before the contents are parsed.
    if (std::string whyNot = file.WhyNotText("a crosspoint list"); !whyNot.empty())
        return whyNot;
    rows = CXPointListRows::ParseCsv(file.Bytes());
    if (rows.empty())
        return Format("%s is not a crosspoint list: no line holds a name, a comma and a number.", file.Shown().c_str());
    return std::string();
}
} // namespace

CXPointListDlg::CXPointListDlg(CXPointListEditor& store, int mode, int kind, QWidget* parent)
    : CDialog(kResourceId, parent), store_(store), mode_(mode), kind_(kind)
{
    Build(kTemplate);
    list_ = Control<QTableWidget>(kList);
    Control<QLineEdit>(kFilter)->installEventFilter(this);
    // The clicked signal comes from the user and not from setChecked, so unticking the box in
    // OnInitDialog does not run the command.
    connect(Control<QCheckBox>(kAbsolute), &QCheckBox::clicked, this, [this] { OnCommand(kAbsolute); });
}

bool CXPointListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    list_->setColumnCount(2);
    list_->setHorizontalHeaderLabels({"Name", "Value"});
    list_->setColumnWidth(0, 240);
    list_->setColumnWidth(1, 80);
    list_->setShowGrid(true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    Control<QCheckBox>(kAbsolute)->setChecked(false);
    setWindowTitle(FromWin1252(Title(mode_, kind_)));
    ShowControlsOfMode();
    // defaultFile is read here and nowhere later, so a caller has to set it before the dialog
    // opens. An import without one starts with an empty table.
    if (mode_ == importList && !defaultFile.empty())
        LoadCsv(defaultFile);
    else if (mode_ != importList)
        ShowStoredList();
    return true;
}

void CXPointListDlg::ShowControlsOfMode()
{
    // The file row and the filter row exclude each other: import and export show the first, the
    // other two modes the second.
    const bool fileRow = mode_ == importList || mode_ == exportList;
    for (int id : {kFile, kFileLabel, kBrowse})
        Control(id)->setVisible(fileRow);
    for (int id : {kFilter, kFilterLabel, kAbsolute, kFilterButton})
        Control(id)->setVisible(!fileRow);
    Control(kClearList)->setVisible(mode_ == showList);
    if (mode_ == exportList)
        Control<QPushButton>(kBrowse)->setText("Save As");
}

void CXPointListDlg::ShowRows(const std::vector<CXPointListRows::Row>& rows)
{
    // Dropping all rows first makes this a replacement, not an addition; the table owns the new
    // items and deletes them with their rows.
    list_->setRowCount(0);
    for (const CXPointListRows::Row& row : rows)
    {
        const int at = list_->rowCount();
        list_->insertRow(at);
        list_->setItem(at, 0, new QTableWidgetItem(FromWin1252(row.name)));
        list_->setItem(at, 1, new QTableWidgetItem(FromWin1252(row.value)));
    }
}

// Reads back the table and not the kept rows, so a filtered or cleared table yields just what is
// on display. Both columns must hold an item in each row, as ShowRows ensures.
std::vector<CXPointListRows::Row> CXPointListDlg::ListedRows() const
{
    std::vector<CXPointListRows::Row> rows;
    for (int row = 0; row < list_->rowCount(); ++row)
        rows.push_back({ToWin1252(list_->item(row, 0)->text()), ToWin1252(list_->item(row, 1)->text())});
    return rows;
}

// A file that is no crosspoint list leaves the file, the rows and the list
// OK would store as they were.
void CXPointListDlg::LoadCsv(const std::string& path)
{
    const UserFile file = UserFile::Read(path, kCrosspointListLimit);
    std::vector<CXPointListRows::Row> rows;
    if (const std::string whyNot = ReadListRows(file, rows); !whyNot.empty())
    {
        ShowMessageBox(whyNot);
        return;
    }
    Control<QLineEdit>(kFile)->setText(FromWin1252(path));
    nameTable_ = std::move(rows);
    ShowRows(nameTable_);
    if (const int line = CXPointListRows::FirstLineNotAnEntry(file.Bytes()); line != 0)
        ShowMessageBox(Format("Line %d of %s does not hold a name, a comma and a number.", line, file.Shown().c_str()));
}

void CXPointListDlg::ShowStoredList()
{
    const CXPointList* list = store_.FindList(kind_);
    // A kind with no stored list shows as an empty table.
    storedRows_ = list ? CXPointListRows::FromList(*list) : std::vector<CXPointListRows::Row>();
    ShowRows(storedRows_);
}

void CXPointListDlg::ApplyFilter(const std::string& text)
{
    // Filters from the full kept rows and not from the table, so a second filter does not narrow
    // the result of the first.
    ShowRows(CXPointListRows::Filter(mode_ == importList ? nameTable_ : storedRows_, text, absolute_));
}

void CXPointListDlg::OnCommand(int id)
{
    if (id == kFilterButton)
        ApplyFilter(ToWin1252(Control<QLineEdit>(kFilter)->text()));
    else if (id == kAbsolute)
    {
        // Switching the box clears the filter text but leaves the rows; the new setting takes
        // effect when a filter is next applied.
        Control<QLineEdit>(kFilter)->clear();
        absolute_ = Control<QCheckBox>(kAbsolute)->isChecked();
    }
    else if (id == kClearList)
        OnClearList();
    else if (id == kBrowse)
        OnBrowse();
    else
        CDialog::OnCommand(id);
}

void CXPointListDlg::OnClearList()
{
    const int answer = ShowMessageBox("WARNING...\n Are you sure you want to clear the list?", MB_YESNO);
    // The flag is what lets OnOK store the emptied table in show mode; the store itself is
    // untouched until then.
    changed_ = answer == IDYES;
    if (changed_)
        list_->setRowCount(0);
}

void CXPointListDlg::OnBrowse()
{
    const QString filter = "CSV file(*.csv)";
    QString path;
    if (mode_ == importList)
        path = QFileDialog::getOpenFileName(this, "Crosspoints List File", FromWin1252(ProgramFolder::Path()), filter);
    else if (mode_ == exportList)
        // The export appends to a file that exists: the dialog must not
        // ask whether to replace it.
        path = QFileDialog::getSaveFileName(this, "Crosspoints List File", FromWin1252(ProgramFolder::Path()), filter,
                                            nullptr, QFileDialog::DontConfirmOverwrite);
    // Covers a cancelled file dialog, which returns an empty path, and the modes that open none.
    if (path.isEmpty())
        return;
    // An import reads the file at once. An export just notes the path, and the file is written
    // when OK is pressed.
    if (mode_ == importList)
        LoadCsv(ToWin1252(path));
    else
        Control<QLineEdit>(kFile)->setText(path);
}

bool CXPointListDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Control(kFilter) && event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
        {
            ApplyFilter(ToWin1252(Control<QLineEdit>(kFilter)->text()));
            // Consuming the key keeps Enter from travelling on to the dialog, where it could press
            // a default button.
            return true;
        }
        // Tab jumps from the filter to the rows, selecting the first if none is selected. With an
        // empty table it falls through to the normal focus order.
        if (key == Qt::Key_Tab && list_->rowCount() > 0)
        {
            if (list_->selectedItems().isEmpty())
                list_->selectRow(0);
            list_->setFocus();
            return true;
        }
    }
    return CDialog::eventFilter(watched, event);
}

void CXPointListDlg::StoreList()
{
    std::vector<std::pair<std::string, int>> entries;
    // Entries keep the table's order, and rows of the same name are all passed on.
    for (const CXPointListRows::Row& row : ListedRows())
        entries.emplace_back(row.name, CXPointListRows::ValueOf(row));
    store_.StoreList(kind_, entries);
}

bool CXPointListDlg::ExportCsv()
{
    const std::string path = ToWin1252(Control<QLineEdit>(kFile)->text());
    if (path.empty())
    {
        ShowMessageBox("File name cant be blank, PLease Select a filename", MB_OK);
        return false;
    }
    if (CInstallationFiles::Refuses(path, "The list was not exported", "export it to"))
        return false;
    // This has to be asked before Open, since opening for append creates a missing file and the
    // message could no longer tell the two cases apart.
    const bool existed = std::filesystem::exists(ResolvePath(path));
    TextFileWriter file;
    if (!file.Open(path, TextFileWriter::append))
    {
        ShowMessageBox("File couldn't be opened", MB_OK);
        return false;
    }
    const std::vector<CXPointListRows::Row> rows = ListedRows();
    const bool written = file.Write(CXPointListRows::ExportText(rows));
    // Close stands first so that it runs even after a failed write; the other way round, the short
    // circuit would skip it.
    if (!file.Close() || !written)
    {
        ShowMessageBox(Format("The list could not be written to %s.", PathOnThisComputer(path).c_str()), MB_OK);
        return false;
    }
    ShowMessageBox(ExportedMessage(rows.size(), path, existed), MB_OK);
    return true;
}

std::string CXPointListDlg::ExportedMessage(std::size_t lines, const std::string& path, bool appended)
{
    // One line reads "Appended 1 line to the end of", three read "Wrote 3 lines to the new file";
    // zero takes the plural.
    const char* noun = lines == 1 ? "line" : "lines";
    const std::string shown = PathOnThisComputer(path);
    return appended ? Format("Appended %zu %s to the end of %s.", lines, noun, shown.c_str())
                    : Format("Wrote %zu %s to the new file %s.", lines, noun, shown.c_str());
}

bool CXPointListDlg::TakeSelectedValues()
{
    // selectedRows gives one index per row and not per cell: three selected rows yield three
    // values, not six. The order follows the selection and need not run from top to bottom.
    const QModelIndexList selected = list_->selectionModel()->selectedRows();
    if (selected.isEmpty())
    {
        ShowMessageBox("No Crosspoints values has been selected, Please select at least one", MB_OK);
        return false;
    }
    // ValueOf expects a whole row, so an empty name stands in beside the value text.
    for (const QModelIndex& index : selected)
        chosenValues.push_back(CXPointListRows::ValueOf({"", ToWin1252(list_->item(index.row(), 1)->text())}));
    return true;
}

void CXPointListDlg::OnOK()
{
    const bool empty = list_->rowCount() == 0;
    // An empty table is refused for files but allowed in show mode, because that is how a cleared
    // list gets stored.
    if ((mode_ == importList || mode_ == exportList) && empty)
    {
        ShowMessageBox("The file has no items to be saved, Please select another one", MB_OK);
        return;
    }
    // Show mode writes back after a confirmed clear; otherwise OK leaves the store as it was.
    if (mode_ == importList || (mode_ == showList && changed_))
        StoreList();
    if (mode_ == exportList && !ExportCsv())
        return;
    if (mode_ == selectValues && !TakeSelectedValues())
        return;
    CDialog::OnOK();
}
