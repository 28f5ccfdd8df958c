/*
 * Turns the edited rows into the stored device list. SaveList sorts the rows and runs three
 * validations in turn; once they pass, CommitList rebuilds the device list from the rows, writes
 * the model to the store and tells the tree panes. A repeat that a validation finds stops the save
 * and leaves the two rows selected. The index validation also writes to the list: it fills the
 * blank indexes that CommitRow later reads as device keys.
 */
#include "CSrcDestEditor.h"

#include "CConfNameFormatter.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "DeviceLevelText.h"
#include "Format.h"
#include "ISrcDestView.h"
#include "MainWindowTarget.h"
#include "MessageBox.h"

#include <unordered_map>

namespace
{
constexpr int kSourcesTreeKey = 5;
constexpr int kDestinationsTreeKey = 4;
// The mode in which a reading of the controller resolves a device's groups.
constexpr int kReadingMode = 1;
} // namespace

int CSrcDestEditor::SaveList()
{
    // A name still being typed belongs to the cell it was opened on: it is
    // stored there before the rows are sorted and saved.
    if (view_)
        view_->EndInPlaceEdit();
    list_->SortByName();
    // False without a view or when the view starts no progress display. The steps and EndProgress
    // depend on this one answer, so the display is ended just when it was begun.
    const bool progress = view_ && view_->BeginProgress();
    const auto step = [&](const char* label)
    {
        if (progress)
            view_->StepProgress(label);
    };
    step("Validating Indexes...");
    bool passed = ValidateIndexes() != 0;
    if (passed)
        step("Validating 4 char Names...");
    // The short circuit skips the remaining checks after a failure, so the user gets one message
    // and the selection it made stays.
    passed = passed && ValidateNames4() != 0;
    if (passed)
        step("Validating 8 char Names...");
    passed = passed && ValidateNames8() != 0;
    if (passed)
    {
        step("Saving Configuration...");
        CommitList();
        step("");
    }
    if (progress)
        view_->EndProgress();
    return passed ? 1 : 0;
}

// Selects the first pair of rows (by the first row, then the second) whose
// texts in the column are equal and reports it; false then.
bool CSrcDestEditor::SelectRepeated(int column, bool trimmed, const char* message)
{
    // Each text maps to the first two rows that hold it, the second being -1 while the text is
    // unique. Texts A, B, A, A give A (0, 2) and B (1, -1); the fourth row changes nothing.
    std::unordered_map<std::string, std::pair<int, int>> rowsOfText;
    for (int row = 0; row < list_->RowCount(); ++row)
    {
        const std::string text =
            trimmed ? DeviceLevelText::Trim(list_->RowText(row, column)) : list_->RowText(row, column);
        // Blank cells are no repeats of each other.
        if (text.empty())
            continue;
        const auto [found, added] = rowsOfText.emplace(text, std::make_pair(row, -1));
        if (!added && found->second.second == -1)
            found->second.second = row;
    }
    std::pair<int, int> first{-1, -1};
    // The map has no fixed order, so the smallest first row is searched for. With A in rows 0 and
    // 5 and B in rows 1 and 2, the pair (0, 5) is reported.
    for (const auto& [text, rows] : rowsOfText)
        if (rows.second != -1 && (first.first == -1 || rows.first < first.first))
            first = rows;
    if (first.first == -1)
        return true;
    list_->SelectOnly({first.first, first.second});
    const std::string text =
        trimmed ? DeviceLevelText::Trim(list_->RowText(first.first, column)) : list_->RowText(first.first, column);
    ShowMessageBox(Format(message, text.c_str()));
    if (view_)
        view_->FocusList();
    return false;
}

int CSrcDestEditor::ValidateIndexes()
{
    // Compared trimmed, so "12" and "12 " count as the same index. This runs before the blanks are
    // filled and returns before any row is changed.
    if (IsModified() && IndexChanged() != 0 && !SelectRepeated(1, true, "Index %s is repeated"))
        return 0;
    for (int row = 0; row < list_->RowCount(); ++row)
    {
        if (!DeviceLevelText::Trim(list_->RowText(row, 1)).empty())
            continue;
        const std::string name8 = list_->RowText(row, 2);
        // An index the list already knows for this 8 char name is taken again; a new one is
        // allocated just when there is none.
        int index = list_->FindIndexByName(name8);
        if (index == -1)
            index = list_->AllocateIndex(0);
        list_->SetRowText(row, 1, std::to_string(index));
        // The record behind the row must carry the same index as the cell. It is read-only here,
        // so a changed copy is stored back under the row's key.
        if (const devEntry* stored = list_->EntryOfKey(list_->RowKey(row)))
        {
            devEntry entry = *stored;
            entry.index = index;
            list_->StoreEntry(list_->RowKey(row), entry);
        }
    }
    return 1;
}

int CSrcDestEditor::ValidateNames4()
{
    // Bit 1 of NamesChanged stands for the 4 char names, and the setting can switch this check
    // off. Without a reason to check, the result is 1.
    const bool check = TheSettings().check4Char != 0 && IsModified() && (NamesChanged() & 1) != 0;
    return !check || SelectRepeated(3, false, "4 char name %s is repeated") ? 1 : 0;
}

int CSrcDestEditor::ValidateNames8()
{
    // Bit 2 stands for the 8 char names; no setting switches this check off. Names are compared
    // untrimmed, unlike indexes.
    const bool check = IsModified() && (NamesChanged() & 2) != 0;
    return !check || SelectRepeated(2, false, "8 char name %s is repeated") ? 1 : 0;
}

void CSrcDestEditor::CommitRow(int row, const std::vector<int>& levelNumbers)
{
    CSrcDestDeviceDef device;
    device.key = DeviceLevelText::LeadingNumber(list_->RowText(row, 1));
    device.longName = list_->RowText(row, 2);
    device.shortName = list_->RowText(row, 3);
    device.inUse = 1;
    // Pools and attributes edited before the save are filed under the device's name. Here they
    // move to the model under the destination's index. One record serves both calls, its values
    // being replaced before each.
    if (!IsSources())
    {
        CPendingDestTable::Record pending;
        DestTiePool record;
        record.destination = device.key;
        if (pendingPools_.Find(device.longName, pending))
        {
            record.values = pending.values;
            model_.SetDestTiePoolAssign(record);
        }
        if (pendingAttributes_.Find(device.longName, pending))
        {
            record.values = pending.values;
            model_.SetDestAttributes(record);
        }
    }
    // Values that have no column come from the record of the same name; without one the device
    // keeps its defaults.
    if (const devEntry* found = list_->FindEntryByName(device.longName))
    {
        device.group = found->group8;
        device.shortGroup = found->group4;
        device.extraText = found->alias;
        device.description = found->description;
        device.optionD = found->categoryId;
        device.category = found->categoryName;
        device.linkA = found->linkIndex;
        device.linkB = found->linkRole;
        device.linkText = found->linkName;
    }
    // Must follow the copy above, whose group values it tests, and precede AddDevice, so that the
    // added device has its groups.
    ResolveMissingGroups(row, device);
    device.levels.fill(-1);
    // Columns follow the list's order, while the array is indexed by level number - 1: a first
    // level column for level 3 fills levels[2]. Levels without a column stay -1.
    for (size_t level = 0; level < levelNumbers.size(); ++level)
        device.levels[static_cast<size_t>(levelNumbers[level] - 1)] = DeviceLevelText::Parse(
            list_->RowText(row, CDeviceListModel::kFirstLevelColumn + static_cast<int>(level)), IsSources());
    DeviceList().AddDevice(device);
}

// A device stored without its groups is asked for them at every reading of
// the controller (each window that opens it): the groups are resolved once,
// as a reading would, and kept with the device and its row.
void CSrcDestEditor::ResolveMissingGroups(int row, CSrcDestDeviceDef& device)
{
    // One missing group is enough to resolve the pair.
    if (device.group != -1 && device.shortGroup != -1)
        return;
    const CConfNameFormatter names;
    model_.ImportDeviceNames(std::string(names.Unquoted(device.longName)),
                             std::string(names.Unquoted(device.shortName)), device.group, device.shortGroup,
                             kReadingMode);
    const devEntry* stored = list_->EntryOfKey(list_->RowKey(row));
    if (stored == nullptr)
        return;
    devEntry entry = *stored;
    entry.group8 = device.group;
    entry.group4 = device.shortGroup;
    list_->StoreEntry(list_->RowKey(row), entry);
}

void CSrcDestEditor::CommitList()
{
    const bool modified = IsModified();
    if (modified)
        TheAppData().srcDestChangedSinceExport = 1;
    // The list is rebuilt from nothing, so a device without a row is gone after the save.
    DeviceList().RemoveAll();
    const std::vector<int> levelNumbers = LevelNumbersOfColumns();
    for (int row = 0; row < list_->RowCount(); ++row)
        CommitRow(row, levelNumbers);
    if (modified)
        DeviceList().NoteChange();
    // The change marks are cleared after the store is written, and the panes are told last.
    model_.SaveToStore(objectName_);
    ClearChangeMarks();
    NotifyTreePanes();
}

void CSrcDestEditor::NotifyTreePanes() const
{
    PostToMainWindow(kTreePanesMessage,
                     static_cast<std::uintptr_t>(IsSources() ? kSourcesTreeKey : kDestinationsTreeKey), 0);
}
