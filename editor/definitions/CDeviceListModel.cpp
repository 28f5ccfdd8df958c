/*
 * Keeps the device table's visible rows in step with the records behind them. A row holds cell
 * texts and, in its item data, the key of a slot in entries_; byIndex_ and byName_ hold further
 * copies of the entry for lookup. Changes to an entry therefore go through StoreEntry, preceded by
 * RemoveFromMaps when its name or index may change. indexUse_ counts how often an index is in use,
 * and the OnRow calls report changes after the data is in place.
 */
#include "CDeviceListModel.h"

#include "CGlobalSrcDstEdit.h"
#include "CQvlDataStore.h"
#include "DeviceLevelText.h"
#include "IDeviceListHost.h"

#include <algorithm>

namespace
{
constexpr int kMapBuckets = 2000;
constexpr int kSourceRemoved = 1;
constexpr int kDestinationRemoved = 4;
constexpr int kNameJournal = 1;
} // namespace

void CDeviceListModel::Attach(CJR4Editor* model, IDeviceListHost* host, CQvlDataStore* journal)
{
    model_ = model;
    host_ = host;
    journal_ = journal;
}

// Existing rows are cut or padded with blank cells, so a column number valid for the headers is
// valid in each row.
void CDeviceListModel::SetColumns(const std::vector<std::string>& headers)
{
    headers_ = headers;
    for (Row& row : rows_)
        row.texts.resize(headers_.size());
    OnRowsReset();
}

std::string CDeviceListModel::RowText(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return std::string();
    return rows_[static_cast<size_t>(row)].texts[static_cast<size_t>(column)];
}

void CDeviceListModel::SetRowText(int row, int column, const std::string& text)
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return;
    rows_[static_cast<size_t>(row)].texts[static_cast<size_t>(column)] = text;
    OnRowChanged(row);
}

uint32_t CDeviceListModel::ItemData(int row) const
{
    return row >= 0 && row < RowCount() ? rows_[static_cast<size_t>(row)].itemData : 0;
}

void CDeviceListModel::SetItemData(int row, uint32_t data)
{
    if (row >= 0 && row < RowCount())
        rows_[static_cast<size_t>(row)].itemData = data;
    OnRowChanged(row);
}

bool CDeviceListModel::IsSelected(int row) const
{
    return row >= 0 && row < RowCount() && rows_[static_cast<size_t>(row)].selected;
}

// Sends no selection notice; SelectRowRange and SelectOnly send a single one after all rows are
// set.
void CDeviceListModel::SetSelected(int row, bool selected)
{
    if (row >= 0 && row < RowCount())
        rows_[static_cast<size_t>(row)].selected = selected;
}

void CDeviceListModel::SelectRowRange(int first, int last)
{
    for (Row& row : rows_)
        row.selected = false;
    for (int row = std::max(first, 0); row <= last && row < RowCount(); ++row)
        rows_[static_cast<size_t>(row)].selected = true;
    OnSelectionChanged();
}

void CDeviceListModel::ClearSelection()
{
    // The range 0 to -1 contains no row, so only the deselecting loop takes effect.
    SelectRowRange(0, -1);
}

void CDeviceListModel::SelectOnly(const std::vector<int>& rows)
{
    for (Row& row : rows_)
        row.selected = false;
    for (int row : rows)
        SetSelected(row, true);
    OnSelectionChanged();
}

std::vector<int> CDeviceListModel::SelectedRows() const
{
    std::vector<int> selected;
    for (int row = 0; row < RowCount(); ++row)
        if (rows_[static_cast<size_t>(row)].selected)
            selected.push_back(row);
    return selected;
}

// Blank text means the device has no index, which is -1 throughout this class.
int CDeviceListModel::IndexOfText(const std::string& text)
{
    return DeviceLevelText::IsBlank(text) ? -1 : DeviceLevelText::LeadingNumber(text);
}

// A slot is free while its row is -1, and the first such slot is reused. The caller must store an
// entry with another row value before asking again, or it gets the same slot.
int CDeviceListModel::FreeSlot()
{
    const auto free = std::find_if(entries_.begin(), entries_.end(), [](const devEntry& e) { return e.row == -1; });
    if (free != entries_.end())
        return static_cast<int>(free - entries_.begin());
    entries_.emplace_back();
    return static_cast<int>(entries_.size()) - 1;
}

const devEntry* CDeviceListModel::EntryOfKey(int key) const
{
    return key >= 0 && key < static_cast<int>(entries_.size()) ? &entries_[static_cast<size_t>(key)] : nullptr;
}

// The pointer leads to the map's own copy. Copy the entry before changing and storing it, as
// UpdatePartner does.
const devEntry* CDeviceListModel::FindEntryByIndex(int index) const
{
    const auto found = byIndex_.find(index);
    return found == byIndex_.end() ? nullptr : &found->second;
}

const devEntry* CDeviceListModel::FindEntryByName(const std::string& name8) const
{
    const auto found = byName_.find(name8);
    return found == byName_.end() ? nullptr : &found->second;
}

void CDeviceListModel::StoreEntryInMaps(const devEntry& entry)
{
    // Devices without an index stay out of byIndex_, where they would all overwrite each other
    // under -1.
    if (entry.index != -1)
        byIndex_[entry.index] = entry;
    byName_[entry.name8] = entry;
}

// Grows the slots when the key lies past the end, as can happen while loading. Copies filed under
// an earlier name or index are not removed; ReplaceEntry does that first.
void CDeviceListModel::StoreEntry(int key, const devEntry& entry)
{
    if (key < 0)
        return;
    if (key >= static_cast<int>(entries_.size()))
        entries_.resize(static_cast<size_t>(key) + 1);
    entries_[static_cast<size_t>(key)] = entry;
    StoreEntryInMaps(entry);
}

void CDeviceListModel::ReplaceEntry(int key, const devEntry& entry)
{
    if (const devEntry* old = EntryOfKey(key))
        RemoveFromMaps(*old);
    StoreEntry(key, entry);
}

void CDeviceListModel::RemoveFromMaps(const devEntry& entry)
{
    const auto atIndex = byIndex_.find(entry.index);
    // The index may have passed to another device meanwhile. If A and then B were stored with
    // index 7, removing A must leave B's entry alone.
    if (atIndex != byIndex_.end() && atIndex->second.name8 == entry.name8)
        byIndex_.erase(atIndex);
    byName_.erase(entry.name8);
}

// Each level column shows the value of the level its title names; without
// such a level the values fill the columns in order.
void CDeviceListModel::WriteLevelCells(int row, const std::vector<int>& levels)
{
    for (int column = kFirstLevelColumn; column < ColumnCount() && column < kFirstLevelColumn + kLevelSlots; ++column)
    {
        const int number = LevelNumberOfColumn(column);
        // Level numbers start at 1, so a column titled for level 3 reads slot 2. A column without
        // a number uses its offset from the first level column.
        const size_t slot = static_cast<size_t>(number >= 1 ? number - 1 : column - kFirstLevelColumn);
        // A level without a value leaves the cell's present text untouched.
        if (slot < levels.size())
            rows_[static_cast<size_t>(row)].texts[static_cast<size_t>(column)] =
                DeviceLevelText::Format(levels[slot], IsSourceList());
    }
}

// Adds a device without a link and returns its row. A typed index wins; only a blank one is
// allocated, from startIndex on, and only if the host has automatic numbering.
int CDeviceListModel::AddRow(const DeviceRowFields& fields, int startIndex, bool select)
{
    const int key = FreeSlot();
    devEntry entry;
    // Any value but -1 marks the slot as taken.
    entry.row = key;
    entry.group8 = fields.group8;
    entry.group4 = fields.group4;
    entry.name8 = fields.name8;
    entry.name4 = fields.name4;
    entry.alias = fields.alias;
    entry.description = fields.description;
    entry.categoryId = fields.categoryId;
    entry.categoryName = fields.categoryName;
    entry.index = IndexOfText(fields.indexText);
    if (entry.index == -1 && host_ && host_->AutoNumbering())
        entry.index = AllocateIndex(startIndex);

    Row added;
    added.texts.resize(headers_.size());
    added.itemData = static_cast<uint32_t>(key);
    rows_.push_back(added);
    const int row = RowCount() - 1;
    std::vector<std::string>& texts = rows_.back().texts;
    // These are the cells before the level columns: key, index, both names, category and a blank
    // link. UpdateRow later reads the key back from the first. The copy stops early when the table
    // has fewer columns.
    const std::vector<std::string> fixed{std::to_string(key), entry.index == -1 ? "" : std::to_string(entry.index),
                                         fields.name8,        fields.name4,
                                         fields.categoryName, ""};
    std::copy_n(fixed.begin(), std::min<size_t>(fixed.size(), texts.size()), texts.begin());
    WriteLevelCells(row, fields.levels);
    // Stored before OnRowInserted, so the entry can already be looked up when the hook runs.
    StoreEntry(key, entry);
    OnRowInserted(row);
    SetSortTarget();
    if (select)
        SelectRowRange(row, row);
    return row;
}

void CDeviceListModel::LoadRow(const std::vector<std::string>& texts, uint32_t itemData, const devEntry& entry)
{
    Row loaded;
    loaded.texts = texts;
    loaded.texts.resize(headers_.size());
    loaded.itemData = itemData;
    rows_.push_back(loaded);
    // Only the low 16 bits of the item data select the slot: 0x00030007 goes to slot 7.
    StoreEntry(static_cast<int>(itemData & 0xFFFFu), entry);
    OnRowInserted(RowCount() - 1);
}

// Shows the link in the partner's row too, or blanks it when the role is -1. Even then the fields
// must still carry the partner's name, or its row cannot be found.
void CDeviceListModel::WriteLinkBack(const DeviceRowFields& fields, const std::string& ownName)
{
    if (fields.linkName.empty())
        return;
    const int partnerRow = FindRowByName(fields.linkName);
    if (partnerRow >= 0)
        SetRowText(partnerRow, 5, fields.linkRole == -1 ? std::string() : ownName);
}

void CDeviceListModel::UpdatePartner(const devEntry& entry)
{
    const devEntry* found = FindEntryByIndex(entry.linkIndex);
    if (!found)
        return;
    devEntry partner = *found;
    partner.linkIndex = entry.index;
    // The two ends have opposite roles: 1 for the primary, 0 for the secondary.
    partner.linkRole = entry.linkRole == 1 ? 0 : 1;
    partner.linkName = entry.name8;
    const int partnerRow = FindRowByName(partner.name8);
    if (partnerRow >= 0)
        StoreEntry(RowKey(partnerRow), partner);
    else
        StoreEntryInMaps(partner);
}

// Replaces the row's cells and its entry. The table needs at least six columns, because cells 1 to
// 5 are written without a check.
void CDeviceListModel::UpdateRow(int row, const DeviceRowFields& fields)
{
    if (row < 0 || row >= RowCount())
        return;
    // Must read the old index before the cell is overwritten. Changing 12 to 15 releases 12 and
    // counts 15; an unchanged index is released and counted again, leaving its count as it was.
    indexUse_.ReleaseOne(IndexOfText(RowText(row, 1)));
    const std::string indexText = DeviceLevelText::TrimLeft(fields.indexText);
    indexUse_.CountUse(IndexOfText(indexText));

    std::vector<std::string>& texts = rows_[static_cast<size_t>(row)].texts;
    texts[1] = indexText;
    texts[2] = fields.name8;
    texts[3] = fields.name4;
    texts[4] = fields.categoryName;
    texts[5] = fields.linkRole == -1 ? std::string() : fields.linkName;
    WriteLevelCells(row, fields.levels);
    OnRowChanged(row);
    WriteLinkBack(fields, fields.name8);

    const int key = DeviceLevelText::LeadingNumber(texts[0]);
    // Without this a renamed device could still be found under its old name.
    if (const devEntry* old = EntryOfKey(key))
        RemoveFromMaps(*old);
    devEntry entry;
    entry.row = row;
    entry.index = IndexOfText(indexText);
    entry.group8 = fields.group8;
    entry.group4 = fields.group4;
    entry.categoryId = fields.categoryId;
    entry.categoryName = fields.categoryName;
    entry.linkRole = fields.linkRole;
    // Role -1 means no link, so index and name of any partner in the fields are dropped.
    entry.linkIndex = fields.linkRole == -1 ? -1 : fields.linkIndex;
    entry.linkName = fields.linkRole == -1 ? std::string() : fields.linkName;
    entry.name8 = fields.name8;
    entry.name4 = fields.name4;
    entry.alias = fields.alias;
    entry.description = fields.description;
    StoreEntry(key, entry);
    if (entry.linkIndex != -1)
        UpdatePartner(entry);
    SetSortTarget();
}

// Only source and destination lists are journalled. The number comes from the row's index cell, so
// the row must still exist.
void CDeviceListModel::Journal(int row, int sourceKind, int destinationKind, const std::string& oldName,
                               const std::string& newName)
{
    if (!journal_ || (listType_ != kSources && listType_ != kDestinations))
        return;
    edit_message entry;
    entry.kind = IsSourceList() ? sourceKind : destinationKind;
    entry.number = DeviceLevelText::LeadingNumber(RowText(row, 1));
    entry.oldName = oldName;
    entry.newName = newName;
    journal_->AddEdit(kNameJournal, entry);
}

void CDeviceListModel::FreeSlotOf(int key)
{
    if (key < 0 || key >= static_cast<int>(entries_.size()))
        return;
    RemoveFromMaps(entries_[static_cast<size_t>(key)]);
    // The slot is emptied rather than erased: keys are positions in entries_, and erasing would
    // change the key of every later slot.
    entries_[static_cast<size_t>(key)] = devEntry{};
    SetSortTarget();
}

void CDeviceListModel::DeleteRow(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    // This and the next two steps read the row, so they must precede the erase. Entries of later
    // rows keep their old row numbers until ResyncEntries runs.
    Journal(row, kSourceRemoved, kDestinationRemoved, RowText(row, 2), std::string());
    FreeSlotOf(RowKey(row));
    indexUse_.ReleaseOne(IndexOfText(RowText(row, 1)));
    rows_.erase(rows_.begin() + row);
    OnRowRemoved(row);
}

bool CDeviceListModel::DeleteRowByName(const std::string& name8)
{
    const int row = FindRowByName(name8);
    if (row < 0)
        return false;
    DeleteRow(row);
    ResyncEntries();
    return true;
}

int CDeviceListModel::FindRowByName(const std::string& name8) const
{
    // The size test covers tables with too few columns to have a name cell.
    for (int row = 0; row < RowCount(); ++row)
        if (rows_[static_cast<size_t>(row)].texts.size() > 2 && rows_[static_cast<size_t>(row)].texts[2] == name8)
            return row;
    return -1;
}

// Searches the occupied slots, not the maps, so an entry held only in the maps is not found. A
// result of -1 means either no such device or one without an index.
int CDeviceListModel::FindIndexByName(const std::string& name8) const
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const devEntry& e) { return e.row != -1 && e.name8 == name8; });
    return found == entries_.end() ? -1 : found->index;
}

// Corrects the row numbers after a deletion has moved rows up: with row 2 gone, the device of old
// row 3 now stands at 2 and its entry is stored again with that number.
void CDeviceListModel::ResyncEntries()
{
    for (int row = 0; row < RowCount(); ++row)
    {
        const auto found = byName_.find(RowText(row, 2));
        if (found == byName_.end() || found->second.row == row)
            continue;
        // Copied first, because StoreEntry overwrites the map entry that found points to.
        devEntry entry = found->second;
        entry.row = row;
        StoreEntry(RowKey(row), entry);
    }
}

void CDeviceListModel::DeleteAllRows()
{
    rows_.clear();
    entries_.clear();
    indexUse_.Reset();
    byIndex_.clear();
    byName_.clear();
    // Reserving room now spares the maps repeated growth while a list of up to 2000 devices is
    // filled again.
    byIndex_.reserve(kMapBuckets);
    byName_.reserve(kMapBuckets);
    OnRowsReset();
}

void CDeviceListModel::ClearChangeFlags()
{
    namesChanged_ = 0;
    indexChanged_ = 0;
}
