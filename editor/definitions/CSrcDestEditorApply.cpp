/*
 * Writes device definitions into the rows of the list, the entries behind the rows and, for
 * destinations, the tables of tie pools and attributes. A single edit rewrites its row outright,
 * while an edit of several devices first renames by group and then merges just the values that
 * were given. The steps share the list, so their order counts: the name cell is settled first, the
 * levels follow, and a destination's pools come last because they are looked up by the name then
 * in the row. Devices from outside are turned into the same definitions and take the same paths.
 */
#include "CSrcDestEditor.h"

#include "CGlobalSrcDstEdit.h"
#include "CQvlDataStore.h"
#include "DeviceLevelText.h"
#include "Format.h"
#include "MessageBox.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace
{
constexpr int kNameJournal = 1;

// Matches, in either case of letters, the placeholder that EditDevice puts in the name when
// several devices are selected. A match means that each device keeps its own name.
bool IsVarious(const std::string& name)
{
    return strcasecmp(name.c_str(), "Various") == 0;
}

std::string Upper(std::string text)
{
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char above 127 can give.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The device keeps its number: the last characters of its name, as wide as
// its old group's numbers, re-aligned to the new group's width.
std::string RenumberedName(const std::string& oldName, int oldWidth, const GroupName& group, size_t length)
{
    const size_t width = static_cast<size_t>(std::max(oldWidth, 0));
    std::string number = oldName.size() > width ? oldName.substr(oldName.size() - width) : oldName;
    const size_t newWidth = static_cast<size_t>(std::max(group.extensionSize, 0));
    // A shorter number is padded on the left and a longer one loses its leading characters. "12"
    // going to width 3 becomes " 12", and "0123" going to width 2 becomes "23". With group name
    // "STUDIO", length 8 and width 3, the prefix is cut to "STUDI" and the result is "STUDI 12".
    if (number.size() < newWidth)
        number.insert(0, newWidth - number.size(), ' ');
    else
        number = number.substr(number.size() - newWidth);
    // The inner min keeps the unsigned subtraction from wrapping when the number is longer than
    // the name; the prefix is then empty.
    std::string name = group.name.substr(0, length - std::min(length, number.size()));
    name.resize(length - std::min(length, number.size()), ' ');
    return name + number;
}

// The name under the new group of the table (0: 8 characters, 1: 4); empty
// when the model has no such group.
std::string NameInGroup(const CJR4Editor& model, const std::string& oldName, int oldGroup, int newGroup, int table)
{
    GroupName from;
    GroupName to;
    if (!model.GetGroupName(newGroup, to, table))
        return std::string();
    // An unknown old group counts as width 0: no characters are taken as the number, and the
    // number part of the new name is all blanks.
    const int oldWidth = model.GetGroupName(oldGroup, from, table) ? from.extensionSize : 0;
    return Upper(RenumberedName(oldName, oldWidth, to, table == 0 ? 8 : 4));
}
} // namespace

DeviceDefinition CSrcDestEditor::DefinitionOfDevice(const CSrcDestDeviceDef& device) const
{
    DeviceDefinition definition;
    DeviceRowFields& fields = definition.fields;
    fields.name8 = device.longName;
    fields.name4 = device.shortName;
    fields.levels.assign(device.levels.begin(), device.levels.end());
    fields.group8 = device.group;
    fields.group4 = device.shortGroup;
    // A negative key stands for a device without an index, which the list shows as empty text
    // rather than as a number.
    fields.indexText = device.key < 0 ? std::string() : std::to_string(device.key);
    fields.alias = device.extraText;
    fields.description = device.description;
    fields.categoryName = device.category;
    fields.categoryId = device.optionD;
    fields.linkIndex = device.linkA;
    fields.linkRole = device.linkB;
    fields.linkName = device.linkText;
    return definition;
}

std::vector<int> CSrcDestEditor::LevelValuesOfRow(int row) const
{
    // The slots follow level numbers, not columns: level 1 goes to slot 0 wherever its column
    // stands. A level that has no column keeps -1.
    std::vector<int> values(16, -1);
    for (int column = CDeviceListModel::kFirstLevelColumn; column < list_->ColumnCount(); ++column)
    {
        const int number = list_->LevelNumberOfColumn(column);
        if (number >= 1)
            values[static_cast<size_t>(number - 1)] = DeviceLevelText::Parse(list_->RowText(row, column), IsSources());
    }
    return values;
}

void CSrcDestEditor::WriteLevelCells(int row, const DeviceDefinition& definition, bool several)
{
    // The texts are taken before any cell changes, so that copies read the old values. If level 1
    // shows 10, level 2 shows 20 and each copies the other, they end as 20 and 10; reading the
    // live cells would give 20 twice.
    const std::vector<std::string> before = [&]
    {
        std::vector<std::string> texts;
        for (int column = 0; column < list_->ColumnCount(); ++column)
            texts.push_back(list_->RowText(row, column));
        return texts;
    }();
    for (int column = CDeviceListModel::kFirstLevelColumn; column < list_->ColumnCount(); ++column)
    {
        const int number = list_->LevelNumberOfColumn(column);
        if (number < 1)
            continue;
        const int value = definition.fields.levels[static_cast<size_t>(number - 1)];
        // In an edit of several devices -1 means that the level was left alone. In a single edit
        // it is a value like the others and is written to the cell.
        if (value == -1 && several)
            continue;
        std::string text = DeviceLevelText::Format(value, IsSources());
        if (value == DeviceDefinition::kRemoveLevel || value == DeviceDefinition::kRemoveDestinationLevel)
            text.clear();
        else if (value == DeviceDefinition::kCopyLevel)
            for (int source = CDeviceListModel::kFirstLevelColumn; source < list_->ColumnCount(); ++source)
                if (list_->LevelNumberOfColumn(source) == definition.copiedLevels[static_cast<size_t>(number - 1)])
                    text = before[static_cast<size_t>(source)];
        list_->SetRowText(row, column, text);
    }
}

void CSrcDestEditor::WriteDestinationPools(int row, const DeviceDefinition& definition)
{
    // The name is read from the row, so the row must already carry its final name. A destination
    // the model knows is read and stored under its key; one it does not know yet lives in the
    // pending tables under its name.
    const std::string name = list_->RowText(row, 2);
    const int key = model_.Destinations().FindKeyByName(name);
    CPendingDestTable::Record pools = CPendingDestTable::Empty(name);
    CPendingDestTable::Record codes = CPendingDestTable::Empty(name);
    DestTiePool stored;
    if (key >= 0 && model_.GetDestTiePoolAssign(key, stored))
        pools.values = stored.values;
    else if (key < 0)
        pendingPools_.Find(name, pools);
    if (key >= 0 && model_.GetDestAttributes(key, stored))
        codes.values = stored.values;
    else if (key < 0)
        pendingAttributes_.Find(name, codes);
    for (int level = 0; level < 16; ++level)
    {
        // The pool values form a set without regard to level: an id goes once into the first slot
        // holding -1, and an id already there is not added again. The attributes further down are
        // stored by level. In both arrays of the definition -1 leaves the stored values as they
        // are.
        const int id = definition.tiePools[static_cast<size_t>(level)];
        if (id == DeviceDefinition::kRemovePools)
            DropPoolForLevel(level, pools.values);
        else if (id != -1 && std::find(pools.values.begin(), pools.values.end(), id) == pools.values.end())
        {
            const auto free = std::find(pools.values.begin(), pools.values.end(), -1);
            if (free != pools.values.end())
                *free = id;
        }
        if (definition.attributes[static_cast<size_t>(level)] != -1)
            codes.values[static_cast<size_t>(level)] = definition.attributes[static_cast<size_t>(level)];
    }
    const bool hasPools = std::any_of(pools.values.begin(), pools.values.end(), [](int id) { return id != -1; });
    const bool hasCodes = std::any_of(codes.values.begin(), codes.values.end(), [](int c) { return c != -1; });
    if (key >= 0)
    {
        DestTiePool record;
        record.destination = key;
        record.values = pools.values;
        model_.SetDestTiePoolAssign(record);
        record.values = codes.values;
        model_.SetDestAttributes(record);
    }
    else
    {
        // A record without values is stored only if one exists under that name, where it must
        // replace the old values. Otherwise no empty record is created.
        if (hasPools || pendingPools_.Has(name))
            pendingPools_.Set(pools);
        if (hasCodes || pendingAttributes_.Has(name))
            pendingAttributes_.Set(codes);
    }
    // The grey marks follow the levels that have a pool.
    std::array<int, 16> levelPools = GetPendingPoolIds(name);
    // For a destination known to the model, its own pool ids take the place of the pending ones.
    if (key >= 0)
        model_.GetDestTiePoolIds(key, levelPools);
    uint32_t marks = 0;
    for (int column = CDeviceListModel::kFirstLevelColumn; column < std::min(list_->ColumnCount(), 16); ++column)
    {
        const int number = list_->LevelNumberOfColumn(column);
        if (number >= 1 && levelPools[static_cast<size_t>(number - 1)] != -1)
            marks |= 1u << column;
    }
    // The marks take the upper 16 bits of the item data and leave the lower 16 alone. A marked
    // column 7 sets bit 7 of the marks and so bit 23 of the item data, which is why the loop stops
    // before column 16.
    list_->SetItemData(row, (list_->ItemData(row) & 0xFFFFu) | marks << 16);
}

bool CSrcDestEditor::IsNameTaken(int row, const std::string& name8) const
{
    // The row's own name does not count as taken, so a device may be given the name it already
    // has. Names that differ only in case are duplicates.
    for (int other = 0; other < list_->RowCount(); ++other)
        if (other != row && strcasecmp(list_->RowText(other, 2).c_str(), name8.c_str()) == 0)
            return true;
    return false;
}

// Each device of a several-devices edit keeps its number under the groups
// the dialog names; its record takes the new groups and names, so that
// the save stores them. False when the new 8-character name belongs to
// another row: the row then stays as it was.
bool CSrcDestEditor::RenameByGroup(int row, const DeviceDefinition& definition)
{
    const devEntry* stored = list_->EntryOfKey(list_->RowKey(row));
    // A row without an entry has nothing to rename. It still counts as success, so the caller goes
    // on to the levels.
    if (!stored)
        return true;
    devEntry entry = *stored;
    const DeviceRowFields& fields = definition.fields;
    const std::string oldName = list_->RowText(row, 2);
    // An empty result means that the 8-character name stays, either because the placeholder was
    // left in the dialog or because the model lacks the new group.
    const std::string name8 =
        IsVarious(fields.name8) ? std::string() : NameInGroup(model_, oldName, entry.group8, fields.group8, 0);
    // Checked before the first write, so that a refusal leaves cells, entry and journal untouched.
    if (!name8.empty() && IsNameTaken(row, name8))
    {
        ShowMessageBox(Format(" The 8 Char Name: %s is duplicated", name8.c_str()));
        return false;
    }
    const std::string name4 = fields.name4 == "----"
                                  ? std::string()
                                  : NameInGroup(model_, list_->RowText(row, 3), entry.group4, fields.group4, 1);
    if (!name8.empty())
    {
        list_->SetRowText(row, 2, name8);
        JournalRename(oldName, name8);
        namesChanged_ |= CDeviceListModel::kName8Changed;
        entry.group8 = fields.group8;
        entry.name8 = name8;
    }
    if (!name4.empty())
    {
        list_->SetRowText(row, 3, name4);
        namesChanged_ |= CDeviceListModel::kName4Changed;
        entry.group4 = fields.group4;
        entry.name4 = name4;
    }
    list_->ReplaceEntry(list_->RowKey(row), entry);
    return true;
}

void CSrcDestEditor::JournalRename(const std::string& oldName, const std::string& newName) const
{
    CQvlDataStore* store = CQvlDataStore::TheDataStore();
    // Without a data store the rename still stands in the list; it is just not journaled.
    if (store == nullptr)
        return;
    edit_message renamed;
    renamed.kind = IsSources() ? 2 : 5;
    renamed.oldName = oldName;
    renamed.newName = newName;
    store->AddEdit(kNameJournal, renamed);
}

void CSrcDestEditor::ApplySourceEdit(int row, const DeviceDefinition& definition)
{
    if (RenameByGroup(row, definition))
        ApplyLevels(row, definition);
}

void CSrcDestEditor::ApplyLevels(int row, const DeviceDefinition& definition)
{
    // The cells come first, and the entry is looked up afterwards, so that it includes the groups
    // and names RenameByGroup may have just stored.
    WriteLevelCells(row, definition, true);
    const devEntry* stored = list_->EntryOfKey(list_->RowKey(row));
    if (!stored)
        return;
    devEntry entry = *stored;
    // The alias goes with the name: while the name is the placeholder, each device keeps its own
    // alias.
    if (!IsVarious(definition.fields.name8))
        entry.alias = definition.fields.alias;
    if (!definition.fields.categoryName.empty() && definition.fields.categoryName != "----")
    {
        entry.categoryId = definition.fields.categoryId;
        entry.categoryName = definition.fields.categoryName;
        list_->SetRowText(row, 4, entry.categoryName);
    }
    entry.name8 = list_->RowText(row, 2);
    list_->ReplaceEntry(list_->RowKey(row), entry);
    // Clears the marks in the upper half. For destinations WriteDestinationPools must therefore
    // run after this method, as it sets them again.
    list_->SetItemData(row, list_->ItemData(row) & 0xFFFFu);
}

void CSrcDestEditor::ApplyDestinationEdit(int row, const DeviceDefinition& definition)
{
    // The number of rows selected at this moment, not an argument, decides between rewriting the
    // row and merging into it.
    const bool several = list_->SelectedRows().size() > 1;
    if (!several)
    {
        list_->UpdateRow(row, definition.fields);
        WriteLevelCells(row, definition, false);
        WriteDestinationPools(row, definition);
        return;
    }
    // When names are kept, a destination the model cannot find by name is refused before anything
    // is written to its row.
    if (IsVarious(definition.fields.name8) && model_.Destinations().FindKeyByName(list_->RowText(row, 2)) < 0)
    {
        ShowMessageBox("The DeviceList must be SAVED before editing");
        return;
    }
    if (!RenameByGroup(row, definition))
        return;
    ApplyLevels(row, definition);
    WriteDestinationPools(row, definition);
}

int CSrcDestEditor::AddDestinationRow(const DeviceDefinition& definition, int startIndex)
{
    DeviceRowFields fields = definition.fields;
    fields.linkIndex = -1;
    fields.linkRole = -1;
    fields.linkName.clear();
    const int row = list_->AddRow(fields, startIndex, replicating_ == 0);
    list_->SetRowText(row, 5, " ");
    // Needs the new row to exist, since the pools are stored under the name read from it.
    WriteDestinationPools(row, definition);
    return row;
}

int CSrcDestEditor::AddDeviceRow(const CSrcDestDeviceDef& device)
{
    const DeviceDefinition definition = DefinitionOfDevice(device);
    modified_ = 1;
    return IsSources() ? list_->AddRow(definition.fields, 0, false) : AddDestinationRow(definition, 0);
}

bool CSrcDestEditor::RewriteRowByKey(int key, const CSrcDestDeviceDef& device)
{
    // The index leads to an entry and the entry's name to a row. If either step fails, the method
    // returns false and the list is not marked as modified.
    const devEntry* entry = list_->FindEntryByIndex(key);
    const int row = entry ? list_->FindRowByName(entry->name8) : -1;
    if (row < 0)
        return false;
    modified_ = 1;
    WriteDefinition(row, DefinitionOfDevice(device));
    return true;
}
