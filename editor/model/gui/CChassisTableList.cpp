/*
 * Shows the chassis table in a grid, lets the user edit names and descriptions or delete rows, and
 * writes the table to the editor store as one hardware profile. The dialog works directly on the
 * caller's table: a deletion changes it at once, while typed texts stay in the grid until
 * TakeRowEdits copies them on OK or Save. OK updates only the table in memory; Save also writes it
 * to the store and leaves the dialog open. Grid rows and table records are matched by position, so
 * both must be removed together.
 */
#include "CChassisTableList.h"

#include "CBufferMgr.h"
#include "CCellEditDelegate.h"
#include "CChassisTableDef.h"
#include "CJR4ChassisSection.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "Format.h"
#include "IEditorStore.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace
{
// These numbers are positions in kColumns and must change with its order.
constexpr int kIndexColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kStatusColumn = 2;
constexpr int kDescriptionColumn = 3;
constexpr int kMxLevelColumn = 4;
constexpr int kNameLength = 9;
constexpr int kDescriptionLength = 100;
constexpr int kRowHeight = 24;
constexpr int kLowestMxLevel = 1;
constexpr int kHighestMxLevel = 16;
constexpr const char* kNoneType = "NONE";
constexpr const char* kAllowedCharacters =
    "1234567890 abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!@#$%&*():;.<>";
constexpr const char* kNoneMessage =
    "There was a detected 'NONE' chassis type in the Chassis Table List. Please configure the JR4 before continuing.";
constexpr const char* kMxLevelMessage =
    "An MXLevel was out of range. Please clear and update the JR4 hardware profile before continuing.";

struct Column
{
    const char* title;
    int width;
};
const Column kColumns[] = {
    {"Index", 40}, {"Chassis Name", 80}, {"Configured", 80}, {"Description", 300}, {"MXLevel", 68}};

constexpr DialogControl kControls[] = {
    {ControlKind::ListView, CChassisTableList::kList, "", {7, 7, 398, 160}},
    {ControlKind::PushButton, CChassisTableList::kOk, "OK", {7, 178, 50, 14}},
    {ControlKind::PushButton, CChassisTableList::kCancel, "Cancel", {63, 178, 50, 14}},
    {ControlKind::PushButton, CChassisTableList::kDelete, "Delete", {299, 178, 50, 14}},
    {ControlKind::PushButton, CChassisTableList::kSave, "Save", {355, 178, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Chassis Table Info", 412, 200, kControls};

// Levels 1 and 16 pass; 0 and 17 do not.
bool IsMxLevel(const std::string& text)
{
    const int level = CJR4LineReader::ParseInt(text, 0);
    return level >= kLowestMxLevel && level <= kHighestMxLevel;
}

// The dialog stays open after Save, so nothing else shows that the profile
// was stored, least of all with an empty table.
void TellSaved(int count)
{
    ShowMessageBox(count == 0 ? std::string("The hardware profile was saved with no chassis.")
                              : Format("The hardware profile was saved with %d chassis.", count),
                   MB_OK | MB_ICONINFORMATION);
}

} // namespace

// Model and table are kept as references, so both must outlive the dialog.
CChassisTableList::CChassisTableList(QWidget* parent, int viewOnly, CJR4Editor& model, CChassisTableDef& table)
    : CDialog(kResourceId, parent), model_(model), table_(table), viewOnly_(viewOnly != 0)
{
    Build(kTemplate);
    list_ = Control<QTableWidget>(kList);
}

void CChassisTableList::WriteProfileText(CBufferMgr& buffer) const
{
    CJR4ChassisSection::WriteProfileText(table_, buffer);
}

bool CChassisTableList::OnInitDialog()
{
    // The stored profile is loaded before the rows are made, because FillList copies only what the
    // table holds at that moment.
    model_.LoadHardwareProfile(CVarcEditor::kReadStoredEntry, CJR4ChassisSection::kProfileObjectName);
    SetupColumns();
    FillList();
    return true;
}

void CChassisTableList::SetupColumns()
{
    list_->setColumnCount(static_cast<int>(std::size(kColumns)));
    for (int column = 0; column < list_->columnCount(); ++column)
    {
        auto* heading = new QTableWidgetItem(QString::fromLatin1(kColumns[column].title));
        heading->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        list_->setHorizontalHeaderItem(column, heading);
        list_->setColumnWidth(column, kColumns[column].width);
    }
    list_->setShowGrid(true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    list_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);
    // In a view-only dialog the cells are not editable, so they need no delegate. Otherwise the
    // delegates limit the length and the characters typed.
    if (!viewOnly_)
    {
        // A view does not own its delegates; giving them the list as parent frees them along with
        // it.
        list_->setItemDelegateForColumn(kNameColumn, new CCellEditDelegate(kNameLength, kAllowedCharacters, list_));
        list_->setItemDelegateForColumn(kDescriptionColumn,
                                        new CCellEditDelegate(kDescriptionLength, kAllowedCharacters, list_));
    }
    Control(kDelete)->setEnabled(!viewOnly_);
    Control(kSave)->setEnabled(!viewOnly_);
}

// Makes one row for each valid record. A NONE type or an MXLevel outside 1 to 16 shows a message
// and asks for the dialog to close.
void CChassisTableList::FillList()
{
    list_->setRowCount(0);
    // The count is read again on each turn because the MXLevel branch clears the table inside the
    // loop.
    for (int position = 0; position < table_.GetCount(); ++position)
    {
        const chassisDef& entry = *table_.GetEntry(position);
        if (entry.type == kNoneType)
        {
            ShowMessageBox(kNoneMessage, MB_OK);
            // This only queues the close, so the loop still goes on to the remaining records.
            RequestClose();
        }
        else if (!IsMxLevel(entry.mxLevel))
        {
            ShowMessageBox(kMxLevelMessage, MB_OK);
            table_.ClearEntries();
            // Rows added before the bad record are dropped too, so that the grid matches the
            // cleared table.
            list_->setRowCount(0);
            RequestClose();
        }
        else
        {
            AddRow(position);
        }
    }
}

void CChassisTableList::AddRow(int position)
{
    const chassisDef& entry = *table_.GetEntry(position);
    const int row = list_->rowCount();
    list_->insertRow(row);
    const std::pair<int, std::string> cells[] = {{kIndexColumn, std::to_string(entry.index)},
                                                 {kNameColumn, entry.name},
                                                 {kStatusColumn, entry.status},
                                                 {kDescriptionColumn, entry.description},
                                                 {kMxLevelColumn, entry.mxLevel}};
    for (const auto& [column, text] : cells)
    {
        auto* item = new QTableWidgetItem(FromWin1252(text));
        // Index, status and MXLevel are fixed for everyone; name and description can be edited
        // unless the dialog is view-only.
        const bool editable = !viewOnly_ && (column == kNameColumn || column == kDescriptionColumn);
        item->setFlags(editable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
        list_->setItem(row, column, item);
    }
}

// Closing waits for the modal run to start, as a posted close would.
void CChassisTableList::RequestClose()
{
    closeRequested_ = true;
    // A queued call runs once control is back in the event loop. OnInitDialog can therefore finish
    // first, and Qt drops the call if the dialog is destroyed before then.
    QMetaObject::invokeMethod(
        this, [this] { OnCancel(); }, Qt::QueuedConnection);
}

void CChassisTableList::OnOK()
{
    // A view-only dialog has nothing to take over, so the table stays untouched.
    if (!viewOnly_)
    {
        for (int position = 0; position < table_.GetCount(); ++position)
            TakeRowEdits(position);
    }
    EndDialog(IDOK);
}

void CChassisTableList::OnCommand(int id)
{
    if (id == kOk)
        OnOK();
    else if (id == kCancel)
        OnCancel();
    else if (id == kDelete)
        OnDelete();
    else if (id == kSave)
        OnSave();
}

// Qt does not promise the selected rows in ascending order. OnDelete needs them sorted, both to
// take the first one and to walk backwards from the last.
QList<int> CChassisTableList::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CChassisTableList::OnDelete()
{
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty())
    {
        ShowMessageBox("Please select a Chassis", MB_OK);
        return;
    }
    const QTableWidgetItem* index = list_->item(rows.first(), kIndexColumn);
    // A first selected row without an index text is not treated as a chassis, and nothing is
    // deleted.
    if (index == nullptr || index->text().isEmpty())
        return;
    const char* question =
        rows.size() == 1 ? "Do you want to delete this Chassis?" : "Do you want to delete these Chassis?";
    if (ShowMessageBox(question, MB_YESNO) != IDYES)
        return;
    // From the last row up, so that each row still matches its record.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
    {
        // With rows 1 and 3 selected, 3 goes first and 1 keeps its place; the other way round, old
        // row 3 would have moved up to 2. The store keeps the deleted records until Save.
        list_->removeRow(*row);
        table_.RemoveEntry(*row);
    }
}

void CChassisTableList::OnSave()
{
    for (int position = 0; position < table_.GetCount(); ++position)
    {
        // A NONE type ends the save before anything reaches the store, though edits of earlier
        // rows are already in the table by then.
        if (table_.GetEntry(position)->type == kNoneType)
        {
            ShowMessageBox(kNoneMessage, MB_OK);
            return;
        }
        TakeRowEdits(position);
    }
    IEditorStore* store = TheEditorStore();
    if (store == nullptr)
        return;
    CBufferMgr buffer;
    // The profile text is written in one transfer and read back in a second, which yields it as
    // one contiguous block for the store.
    buffer.BeginTransfer(CBufferMgr::write);
    WriteProfileText(buffer);
    buffer.EndTransfer(0);
    buffer.BeginTransfer(CBufferMgr::read);
    const auto* bytes = reinterpret_cast<const uint8_t*>(buffer.GetContiguousCopy());
    // The bytes are copied into a vector of their own before the read transfer ends, so the store
    // call does not depend on the buffer's pointer.
    const std::vector<uint8_t> data(bytes, bytes + buffer.GetByteCount());
    buffer.EndTransfer(1);
    // A result of 0 means the data was not written, so the message appears only for other results.
    if (store->WriteDeviceData(CJR4ChassisSection::kProfileObjectName, data) != 0)
        TellSaved(table_.GetCount());
}

// A record without a row of its own (the list could not show it) keeps its
// texts rather than taking empty ones.
void CChassisTableList::TakeRowEdits(int position)
{
    // The grid returns null for a row or cell it does not have, which the test below relies on.
    const QTableWidgetItem* name = list_->item(position, kNameColumn);
    const QTableWidgetItem* description = list_->item(position, kDescriptionColumn);
    chassisDef* entry = table_.GetEntry(position);
    if (name == nullptr || description == nullptr || entry == nullptr)
        return;
    // Only the two editable columns go back, converted to Windows-1252 as the reverse of what
    // AddRow does.
    entry->name = ToWin1252(name->text());
    entry->description = ToWin1252(description->text());
}
