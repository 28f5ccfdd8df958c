#pragma once

#include "CIndexUseTable.h"
#include "DeviceRowFields.h"
#include "devEntry.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CDeviceLinkMap;
class CJR4Editor;
class CQvlDataStore;
class IDeviceListHost;

// The source or destination table of the source/destination editor without
// its window: row texts with item data (key in the low 16 bits, grey-cell
// mask in the high 16), one devEntry per row in the entry table, the index
// and name maps over those records and the index-use table, kept in step by
// every operation. The list control shows it and forwards edits, clicks
// and keys; view hooks tell the control what changed.
class CDeviceListModel
{
public:
    static constexpr int kSources = 7;
    static constexpr int kDestinations = 8;
    static constexpr int kFirstLevelColumn = 6;
    static constexpr int kMaxColumns = 22;
    static constexpr int kLevelSlots = 16;
    static constexpr uint32_t kCellGrey = 0xC8C8C8;
    static constexpr uint32_t kCellWhite = 0xFFFFFF;
    static constexpr int kSortUpBitmap = 430;
    static constexpr int kSortDownBitmap = 431;
    enum NamesChanged
    {
        kName4Changed = 1,
        kName8Changed = 2
    };

    CDeviceListModel();
    virtual ~CDeviceListModel();
    CDeviceListModel(const CDeviceListModel&) = delete;
    CDeviceListModel& operator=(const CDeviceListModel&) = delete;

    // The model whose groups, categories, levels and links the rows use, the
    // host editor and the journal the renames and removals go to.
    void Attach(CJR4Editor* model, IDeviceListHost* host, CQvlDataStore* journal);
    void SetListType(int type) { listType_ = type; }
    int ListType() const { return listType_; }
    bool IsSourceList() const { return listType_ == kSources; }

    // Columns and rows.
    void SetColumns(const std::vector<std::string>& headers);
    int ColumnCount() const { return static_cast<int>(headers_.size()); }
    const std::string& HeaderText(int column) const { return headers_[static_cast<size_t>(column)]; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    std::string RowText(int row, int column) const;
    void SetRowText(int row, int column, const std::string& text);
    uint32_t ItemData(int row) const;
    void SetItemData(int row, uint32_t data);
    int RowKey(int row) const { return static_cast<int>(ItemData(row) & 0xFFFFu); }

    // Selection.
    bool IsSelected(int row) const;
    void SetSelected(int row, bool selected);
    void SelectRowRange(int first, int last);
    void ClearSelection();
    void SelectOnly(const std::vector<int>& rows);
    std::vector<int> SelectedRows() const;

    // Rows and their records.
    int AddRow(const DeviceRowFields& fields, int startIndex, bool select);
    // Appends a row the editor built from a stored device: its texts, item
    // data and record go in as they are, under the key in the item data.
    void LoadRow(const std::vector<std::string>& texts, uint32_t itemData, const devEntry& entry);
    void UpdateRow(int row, const DeviceRowFields& fields);
    void DeleteRow(int row);
    bool DeleteRowByName(const std::string& name8);
    int FindRowByName(const std::string& name8) const;
    int FindIndexByName(const std::string& name8) const;
    void ResyncEntries();
    void DeleteAllRows();
    void SetSortTarget();

    const std::vector<devEntry>& Entries() const { return entries_; }
    const devEntry* EntryOfKey(int key) const;
    const devEntry* FindEntryByIndex(int index) const;
    const devEntry* FindEntryByName(const std::string& name8) const;
    // Writes a record into its slot and both maps.
    void StoreEntry(int key, const devEntry& entry);
    // Writes a record into its slot and both maps, the slot's old record
    // leaving the maps first.
    void ReplaceEntry(int key, const devEntry& entry);
    // Writes a record into both maps only.
    void StoreEntryInMaps(const devEntry& entry);

    // Index-use table.
    void AddIndexUse(int index, int count) { indexUse_.AddUse(index, count); }
    bool MarkIndexUsed(int index, bool report) { return indexUse_.MarkUsed(index, report); }
    int AllocateIndex(int start) { return indexUse_.Allocate(start); }
    void ReleaseIndex(int index) { indexUse_.Release(index); }
    void ResetIndexTable() { indexUse_.Reset(); }
    const CIndexUseTable& IndexUse() const { return indexUse_; }

    // In-place edits: the cell already holds the new text.
    void OnCellEdited(int row, int column, const std::string& oldText);
    int NamesChangedFlags() const { return namesChanged_; }
    int IndexChangedFlag() const { return indexChanged_; }
    void MarkIndexChanged() { indexChanged_ = 1; }
    void ClearChangeFlags();
    // The last in-place edit whose cell refused it, kept for an end that
    // must not lose what was typed: put back puts the text into its cell as
    // typed and says whether there was one since the last forget.
    void ForgetRefusedEdit() { refusedEdit_ = {}; }
    bool PutBackRefusedEdit();

    // Sorting, drawing, tooltips, keys and the category cell's choices.
    int CompareRows(int rowA, int rowB, int column) const;
    void OnColumnClick(int column);
    void SortByName();
    int SortedColumn() const { return sortedColumn_; }
    int HeaderSortBitmap() const { return headerSortBitmap_; }
    bool IsAttributeCell(int row, int column) const;
    uint32_t CellColour(int row, int column) const;
    std::string TooltipText(int row) const;
    // True when the key went to the host editor.
    bool HandleKey(unsigned virtualKey, bool control);
    void OnDoubleClick();
    std::vector<std::string> CategoryChoices(int row) const;
    // The number of the model's level the column's title names; -1 none.
    int LevelNumberOfColumn(int column) const;

protected:
    // View hooks: the list control mirrors what changed.
    virtual void OnRowsReset() {}
    virtual void OnRowInserted(int) {}
    virtual void OnRowRemoved(int) {}
    virtual void OnRowChanged(int) {}
    virtual void OnSelectionChanged() {}
    virtual void OnHeaderSortChanged() {}

private:
    struct Row
    {
        std::vector<std::string> texts;
        uint32_t itemData = 0;
        bool selected = false;
    };

    int FreeSlot();
    void FreeSlotOf(int key);
    void RemoveFromMaps(const devEntry& entry);
    void WriteLevelCells(int row, const std::vector<int>& levels);
    void WriteLinkBack(const DeviceRowFields& fields, const std::string& ownName);
    void UpdatePartner(const devEntry& entry);
    // The entry carries the row's device key number, by which QJ panels
    // hold the device.
    void Journal(int row, int sourceKind, int destinationKind, const std::string& oldName, const std::string& newName);
    static int IndexOfText(const std::string& text);
    static void ResetSortState();

    bool EditCategory(int row, devEntry& entry, const std::string& text);
    bool EditName4(int row, devEntry& entry, std::string& text, const std::string& oldText);
    bool EditName8(int row, devEntry& entry, std::string& text, const std::string& oldText);
    bool CheckName8(int row, const std::string& name);
    bool EditIndex(int row, devEntry& entry, const std::string& text, const std::string& oldText);
    void RewriteLinkRecords(const devEntry& entry, int ownOldIndex);
    CDeviceLinkMap* LinkMap() const;

    int CompareLevelTexts(const std::string& a, const std::string& b) const;
    void SortByColumn(int column);
    bool FindAttributeCodes(const std::string& name8, std::array<int, kLevelSlots>& codes) const;

    CJR4Editor* model_ = nullptr;
    IDeviceListHost* host_ = nullptr;
    CQvlDataStore* journal_ = nullptr;
    int listType_ = kSources;
    std::vector<std::string> headers_;
    std::vector<Row> rows_;
    std::vector<devEntry> entries_;
    std::unordered_map<int, devEntry> byIndex_;
    std::unordered_map<std::string, devEntry> byName_;
    CIndexUseTable indexUse_;
    int namesChanged_ = 0;
    int indexChanged_ = 0;
    struct RefusedEdit
    {
        int key = -1;
        int column = -1;
        std::string text;
    };
    RefusedEdit refusedEdit_;
    int sortedColumn_ = -1;
    int headerSortBitmap_ = 0;
};
