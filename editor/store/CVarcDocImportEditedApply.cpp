// Checking an edited source/destination list against the table, applying
// it, and the file of the lines refused.
#include "CVarcDoc.h"

#include "CConfNameFormatter.h"
#include "CGlobalSrcDstEdit.h"
#include "CVarcApp.h"
#include "CVarcSettings.h"
#include "DeviceNameRules.h"
#include "Format.h"
#include "ISrcDestTable.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "TextFileWriter.h"

namespace
{

// States of a record in importMap. A table device starts as kUnmatched, and a line with its index
// moves it to kChanged or kUnchanged; a line with a free index adds a kNew record. What is still
// kUnmatched at the end is deleted by ApplyEditedList.
constexpr int kUnmatched = 2;
constexpr int kChanged = 1;
constexpr int kNew = 0;
// An existing device that a line matched without change: it stays in the
// map so that a second line with its index counts as a duplicate instead
// of adding a second device under the same index.
constexpr int kUnchanged = 3;
constexpr int kNameJournal = 1;
constexpr int kShortNamesChanged = 1;
constexpr int kLongNamesChanged = 2;

// The joined names are compared exactly, so spacing and case count: a stored name in lower case
// differs from the upper-case name of its line and is rewritten.
bool SameAsDevice(const devImpEntry& entry, const CSrcDestDeviceDef& device)
{
    return entry.levels == device.levels && entry.name8 == device.longName && entry.name4 == device.shortName &&
           entry.description == device.description;
}

int SizeStatus(size_t length8, size_t length4)
{
    int status = 0;
    status |= length8 > 8 ? devImpEntry::kName8TooLong : 0;
    status |= length8 == 0 ? devImpEntry::kName8Empty : 0;
    status |= length4 > 4 ? devImpEntry::kName4TooLong : 0;
    status |= length4 == 0 ? devImpEntry::kName4Empty : 0;
    return status;
}

// The group of the table whose name the line gives, or a new one named
// after the whole name.
int GroupForLine(CJR4Editor& model, const std::string& group, const std::string& name, int table)
{
    GroupName found;
    if (model.FindGroupByName(group, found, table) != 0)
        return found.id;
    const int width = table == CJR4GroupTables::kGroupTable ? 8 : 4;
    // The id starts at -1 and is read back after the add. The last value is the width left over by
    // the name: 0 for a name that JoinNameParts padded to its full width.
    GroupName added{-1, name, width - static_cast<int>(name.size())};
    if (table == CJR4GroupTables::kGroupTable)
        model.AddGroup(added);
    else
        model.AddGroup4(added);
    return added.id;
}

std::string ErrorReasons(const devImpEntry& entry)
{
    const int status = entry.status;
    static constexpr std::pair<int, const char*> kReasons[] = {
        {devImpEntry::kName8TooLong, " 8 Char Name too long "}, {devImpEntry::kName8Empty, " 8 Char Name is empty "},
        {devImpEntry::kName4TooLong, " 4 Char Name too long "}, {devImpEntry::kName4Empty, " 4 Char Name is empty "},
        {devImpEntry::kInvalidIndex, " Invalid Index"},         {devImpEntry::kDuplicatedIndex, " Duplicated Index"},
    };
    std::string reasons;
    for (const auto& [bit, text] : kReasons)
        if ((status & bit) != 0)
            reasons += text;
    if ((status & devImpEntry::kName8Unreadable) != 0)
        reasons += " " + DeviceNameRules::Name8Refusal(entry.name8);
    return reasons;
}

void JournalRename(CQvlDataStore& store, int kind, const std::string& oldName, const std::string& newName)
{
    edit_message entry;
    entry.kind = kind;
    entry.oldName = oldName;
    entry.newName = newName;
    store.AddEdit(kNameJournal, entry);
}

} // namespace

// Sorts the lines against the table: importMap ends up holding what ApplyEditedList has to do, and
// importEntriesB the refused lines. Without a usable table the map is left empty, so applying it
// changes nothing. The result is 1 even when lines were refused; they do not hold the others back.
int CVarcDoc::ValidateEditedList(int kind, const std::string& path)
{
    importMap.Clear();
    importEntriesB.clear();
    if (srcDestTable_ == nullptr || (kind != kSourceTable && kind != kDestinationTable))
        return 0;
    for (CSrcDestDeviceDef device : srcDestTable_->TableDevices())
    {
        device.state = kUnmatched;
        importMap.Set(device);
    }
    // File order matters: the first line accepted for an index keeps it, and a later one is
    // refused as a duplicate.
    for (devImpEntry& entry : importEntriesA)
    {
        ValidateEditedEntry(entry);
        if (entry.status != 0)
            importEntriesB.push_back(entry);
    }
    if (!importEntriesB.empty())
        WriteEditedListErrors(path);
    return 1;
}

// Checks go from lengths to name rules to index, and the first that fails ends the work on the
// line. The two name checks add kInvalidIndex to their own bits, so one pass reports both
// problems.
void CVarcDoc::ValidateEditedEntry(devImpEntry& entry)
{
    const size_t length8 = entry.group8.size() + entry.ext8.size();
    const size_t length4 = entry.group4.size() + entry.ext4.size();
    if (SizeStatus(length8, length4) != 0)
    {
        entry.status = SizeStatus(length8, length4) | (entry.index == -1 ? devImpEntry::kInvalidIndex : 0);
        return;
    }
    if (!DeviceNameRules::Name8Refusal(entry.name8).empty())
    {
        entry.status = devImpEntry::kName8Unreadable | (entry.index == -1 ? devImpEntry::kInvalidIndex : 0);
        KeepUnrenamedDevice(entry.index);
        return;
    }
    if (entry.index == -1)
    {
        entry.status = devImpEntry::kInvalidIndex;
        return;
    }
    // Find gives a pointer to the record inside the map, so the writes below change what
    // ApplyEditedList will see.
    CSrcDestDeviceDef* device = importMap.Find(entry.index);
    if (device == nullptr)
    {
        CSrcDestDeviceDef record;
        AddEditedDevice(entry, record);
        return;
    }
    // Any state but kUnmatched means an earlier line took this index. Two lines with the free
    // index 120 work the same way: once the first has added its kNew record, the second finds it
    // and is a duplicate.
    if (device->state != kUnmatched)
        entry.status = devImpEntry::kDuplicatedIndex;
    else if (SameAsDevice(entry, *device))
        device->state = kUnchanged;
    else
    {
        // Only the fields a line can carry are replaced; group and shortGroup keep the table's
        // values, and ResolveLongGroup later starts from that shortGroup.
        device->longName = entry.name8;
        device->shortName = entry.name4;
        device->description = entry.description;
        device->levels = entry.levels;
        device->state = kChanged;
    }
}

// A line refused for its name leaves the device of its index as it is,
// instead of deleting it as one that no line mentions.
void CVarcDoc::KeepUnrenamedDevice(int index)
{
    // Only an unmatched record is touched, so a change that an earlier line made to this index
    // survives.
    CSrcDestDeviceDef* device = importMap.Find(index);
    if (device != nullptr && device->state == kUnmatched)
        device->state = kUnchanged;
}

// Validation already alters the table here: the index is marked as used, the table is flagged as
// changed and missing groups are created, all before ApplyEditedList runs. An index the table does
// not accept gets no record and no groups.
void CVarcDoc::AddEditedDevice(const devImpEntry& entry, CSrcDestDeviceDef& record)
{
    const bool accepted = srcDestTable_->MarkIndexUsed(entry.index, true);
    srcDestTable_->SetChanged();
    if (!accepted)
        return;
    CJR4Editor& model = srcDestTable_->TableModel();
    record.Reset();
    record.group = GroupForLine(model, entry.group8, entry.name8, CJR4GroupTables::kGroupTable);
    record.shortGroup = GroupForLine(model, entry.group4, entry.name4, CJR4GroupTables::kGroup4Table);
    record.key = entry.index;
    record.longName = entry.name8;
    record.shortName = entry.name4;
    record.description = entry.description;
    record.levels = entry.levels;
    record.inUse = 1;
    record.state = kNew;
    importMap.Set(record);
}

void CVarcDoc::ApplyEditedList()
{
    if (srcDestTable_ == nullptr)
        return;
    const int kind = srcDestTable_->TableKind();
    std::vector<CSrcDestDeviceDef> records;
    // The records are copied out first, so the table calls below do not run inside the walk over
    // importMap. One marked kUnchanged matches no branch and its row is left alone.
    importMap.ForEach([&records](const CSrcDestDeviceDef& record) { records.push_back(record); });
    for (const CSrcDestDeviceDef& record : records)
    {
        if (record.state == kUnmatched)
            srcDestTable_->DeleteRowByName(record.longName);
        else if (record.state == kNew)
            ApplyNewDevice(record);
        else if (record.state == kChanged)
            ApplyChangedDevice(record, kind);
    }
}

void CVarcDoc::ApplyNewDevice(const CSrcDestDeviceDef& record)
{
    const bool accepted = srcDestTable_->MarkIndexUsed(record.key, true);
    srcDestTable_->SetChanged();
    if (!accepted || record.longName.empty())
        return;
    // -1 means no row has this name. If key 7 already holds the long name, a new device 120 with
    // that name is not added; only a holder with the same key may pass.
    const int holder = srcDestTable_->FindKeyByName(record.longName);
    if (holder != -1 && holder != record.key)
        return;
    srcDestTable_->AddDeviceRow(record);
}

void CVarcDoc::ApplyChangedDevice(const CSrcDestDeviceDef& record, int kind)
{
    CSrcDestDeviceDef current;
    if (!srcDestTable_->FindDeviceByKey(record.key, current))
        return;
    CJR4Editor& model = srcDestTable_->TableModel();
    const bool sources = kind == kSourceTable;
    // Starting from the present row keeps the fields a line does not carry, such as the groups,
    // which are not worked out anew for destinations.
    CSrcDestDeviceDef updated = current;
    updated.longName = record.longName;
    updated.shortName = record.shortName;
    updated.description = record.description;
    updated.levels = record.levels;
    if (record.longName != current.longName)
    {
        srcDestTable_->NoteNamesChanged(kLongNamesChanged);
        // Only a new long name goes into the journal; a new short name is just noted on the table.
        JournalRename(dataStore, sources ? 2 : 5, current.longName, record.longName);
        if (sources)
            updated.group = ResolveLongGroup(model, record, current.group);
    }
    if (record.shortName != current.shortName)
    {
        srcDestTable_->NoteNamesChanged(kShortNamesChanged);
        if (sources)
            updated.shortGroup = ResolveShortGroup(model, record.shortName, current.shortGroup);
    }
    srcDestTable_->RewriteRowByKey(record.key, updated);
}

// The device's group when the new long name still belongs to it, else the
// group the names resolve to.
int CVarcDoc::ResolveLongGroup(CJR4Editor& model, const CSrcDestDeviceDef& record, int group)
{
    if (model.IsNameInGroup(record.longName, group, CJR4GroupTables::kGroupTable) != 0)
        return group;
    int resolved = -1;
    // A scratch copy: whatever the call makes of the short group is dropped, because
    // ApplyChangedDevice settles that one through ResolveShortGroup.
    int group4 = record.shortGroup;
    model.ImportDeviceNames(record.longName, record.shortName, resolved, group4, 1);
    return resolved;
}

int CVarcDoc::ResolveShortGroup(CJR4Editor& model, const std::string& name4, int group4)
{
    // The setting picks the method. When it is on, the present group is kept if the name still
    // fits, else ImportDeviceNames decides. When it is off, the present group is not considered: a
    // prefix search comes first and a new group is the last resort.
    if (TheSettings().enableAddNewGroupMsg != 0)
    {
        if (model.IsNameInGroup(name4, group4, CJR4GroupTables::kGroup4Table) != 0)
            return group4;
        int group8 = 0;
        int resolved = -1;
        model.ImportDeviceNames(std::string(), name4, group8, resolved, 1);
        return resolved;
    }
    const int found = model.Groups().FindGroup4ByPrefix(name4);
    if (found >= 0)
        return found;
    std::string text = name4;
    CConfNameFormatter().StripNumberSuffix(text);
    GroupName added{-1, text, -1};
    if (model.AddGroup4(added) < 0 || added.id < 0)
    {
        ShowMessageBox(Format("Group name ' %s ' couldn't be created.", text.c_str()));
        return -1;
    }
    return added.id;
}

void CVarcDoc::WriteEditedListErrors(const std::string& path)
{
    // The last four characters are taken to be the extension: list.csv gives list_ERROR.txt. A
    // path of four characters or fewer leaves no name to build on, so no file is written.
    if (path.size() <= 4)
        return;
    const std::string errorPath = path.substr(0, path.size() - 4) + "_ERROR.txt";
    TextFileWriter file;
    if (!file.Open(errorPath))
    {
        ShowMessageBox(
            Format("Export Editable Src/Dest List Error File failed in: %s", PathOnThisComputer(errorPath).c_str()));
        return;
    }
    CJR4Editor model;
    std::string name;
    std::string address;
    if (LoadExportModel(model, name, address) == 0)
    {
        file.Close();
        ShowMessageBox("You can not Export a blank Src/Dest List Error. Export failed.");
        return;
    }
    file.Printf(" #%6s\n\n", ExportDate().c_str());
    file.Printf("#VARC, %s\n", CVarcApp::kVersionText);
    file.Printf("#JR_4 Name, %6s\n", name.c_str());
    file.Printf("#IP_ADDRESS, %4s\n", address.c_str());
    file.Printf("#PORT, %2s\n", std::to_string(dataStore.GetDeviceAux(name)).c_str());
    const bool sources = srcDestTable_ == nullptr || srcDestTable_->TableKind() == kSourceTable;
    file.Write(sources ? "\n#PHYSICAL SOURCE TABLE\n" : "\n#PHYSICAL DESTINATION TABLE\n");
    file.Write("\n#INDEX,  GROUP NAME8,    EXT8,    GROUP4 NAME,    EXT4,   DESCRIPTION, ");
    for (int position = 0; position < model.GetLevelCount(); ++position)
        file.Write("  " + model.GetLevelName(position) + ",");
    file.Write(" ERROR \n");
    // The rows stop at kLevelSlots even when the model names more levels, which bounds the index
    // into entry.levels below.
    const int levelCount = std::min(model.GetLevelCount(), CJR4Editor::kLevelSlots);
    for (const devImpEntry& entry : importEntriesB)
    {
        // An unreadable index is shown as it was typed; others get four digits, so 7 prints as
        // 0007 and an empty index column as 0000.
        const std::string indexText = entry.index == -1 ? entry.indexText : Format("%04d", entry.index);
        std::string row = Format("%3s,   %8s, %8s, %4s, %4s,  ", indexText.c_str(), entry.group8.c_str(),
                                 entry.ext8.c_str(), entry.group4.c_str(), entry.ext4.c_str()) +
                          entry.description;
        for (int slot = 0; slot < levelCount; ++slot)
            row += Format(", %3d", entry.levels[static_cast<size_t>(slot)]);
        file.Write(row + ", " + ErrorReasons(entry) + "\n");
    }
    file.Write("\n\n");
    file.Close();
    ShowMessageBox(Format("Export Editable Src/Dest List Error File completed succesfully in: %s",
                          PathOnThisComputer(errorPath).c_str()));
}
