/*
 * Keeps the 8-character and 4-character group tables and ties device names to groups. A group is a
 * name prefix plus an extension size, the number of characters left for the device's own number.
 * Lookups go by id, name or prefix, and names without a group get one through ResolveGroupForName,
 * or through ImportDeviceNames, which may ask the user. Searches for the first match reorder a
 * table in place, so no caller may rely on its order staying put.
 */
#include "CJR4GroupTables.h"

#include "AssignGroupNameArgs.h"
#include "CConfNameFormatter.h"
#include "CJR4LineReader.h"
#include "DialogService.h"
#include "MessageBox.h"
#include "CVarcSettings.h"

#include <utility>

namespace
{
constexpr int kGroupNameWidth = 8;
constexpr int kGroup4NameWidth = 4;

std::string Unquoted(std::string name)
{
    CConfNameFormatter().Unquote(name);
    return name;
}

std::string WithoutNumber(std::string name)
{
    CConfNameFormatter().StripNumberSuffix(name);
    return name;
}

std::string WithoutHexDigits(std::string name)
{
    CConfNameFormatter().StripHexDigitSuffix(name);
    return name;
}

// "CAM" in a width of 8 leaves 5. A name longer than the width gives a negative result, which
// GetGroupNumberText treats as 0.
int WidthLeft(int width, const std::string& name)
{
    return width - static_cast<int>(name.size());
}

// A device name belongs to a group that it starts with; a group with an
// empty name holds the names left blank, so that reading a saved device
// without a name finds its group again instead of adding another.
bool NameFitsGroup(const std::string& deviceName, const std::string& groupName)
{
    if (groupName.empty())
        return CJR4LineReader::TrimRight(deviceName).empty();
    // A device name shorter than the group name never fits: "CA" is not in group "CAM".
    return deviceName.compare(0, groupName.size(), groupName) == 0;
}
} // namespace

int CJR4GroupTables::AddGroup(GroupName& record)
{
    // Quotes and trailing blanks go first, so that the name search and the stored record use the
    // same form.
    record.name = CJR4LineReader::TrimRight(Unquoted(record.name));
    int id = -1;
    if (record.id < 0)
    {
        // A negative id asks for a match by name. When one is found, record.id stays negative, so
        // callers must use the returned id.
        const GroupName* named = groups_.FindByName(record.name);
        id = named != nullptr ? named->id : -1;
        if (id < 0)
        {
            record.id = groups_.LowestFreeId();
        }
    }
    else if (GroupName* existing = groups_.FindById(record.id))
    {
        if (record.extensionSize < 0)
        {
            record.extensionSize = WidthLeft(kGroupNameWidth, record.name);
        }
        existing->name = record.name;
        existing->extensionSize = record.extensionSize;
        id = record.id;
    }
    // Still negative for a new name and also for a given id that the table lacks; both are added,
    // the latter under its own id.
    if (id < 0)
    {
        if (record.extensionSize < 0)
        {
            record.extensionSize = WidthLeft(kGroupNameWidth, record.name);
        }
        groups_.AppendSorted(record);
        id = record.id;
    }
    // Needed after a rename in place too, since the new name may belong elsewhere in the order.
    groups_.SortAscending();
    return id;
}

int CJR4GroupTables::AddGroup4(GroupName& record)
{
    // A blank name is kept as it stands, spaces included, and unlike in AddGroup a filled one is
    // not trimmed.
    if (!CJR4LineReader::TrimRight(record.name).empty())
    {
        record.name = Unquoted(record.name);
    }
    if (record.id < 0)
    {
        if (const GroupName* named = groups4_.FindByName(record.name))
        {
            return named->id;
        }
        record.id = groups4_.LowestFreeId();
    }
    else if (GroupName* existing = groups4_.FindById(record.id))
    {
        if (record.extensionSize < 0)
        {
            record.extensionSize = WidthLeft(kGroup4NameWidth, record.name);
        }
        existing->name = record.name;
        existing->extensionSize = record.extensionSize;
        return record.id;
    }
    if (record.extensionSize < 0)
    {
        // An empty name gets size 0 here, not the full width of 4; AddGroup would give an empty
        // name 8.
        record.extensionSize = record.name.empty() ? 0 : WidthLeft(kGroup4NameWidth, record.name);
    }
    groups4_.Append(record);
    return record.id;
}

int CJR4GroupTables::GetGroupName(int id, GroupName& record, int table) const
{
    const GroupName* found = IsTable(table) ? Table(table).FindById(id) : nullptr;
    if (found == nullptr)
    {
        return 0;
    }
    record = *found;
    return 1;
}

int CJR4GroupTables::FindGroupByName(const std::string& name, GroupName& record, int table) const
{
    const GroupName* found = IsTable(table) ? Table(table).FindByName(name) : nullptr;
    if (found == nullptr)
    {
        return 0;
    }
    record = *found;
    return 1;
}

void CJR4GroupTables::GetGroupNameText(int id, std::string& name, int table) const
{
    // With no group, the result comes from the text passed in, so name is both input and output.
    // An unknown id leaves it unchanged.
    if (id == -1)
    {
        name = WithoutNumber(name);
        return;
    }
    GroupName group;
    if (GetGroupName(id, group, table) != 0)
    {
        name = group.name;
    }
}

void CJR4GroupTables::GetGroupNumberText(int id, std::string& name, int table) const
{
    if (id == -1)
    {
        CConfNameFormatter().GetNumberSuffix(name);
        return;
    }
    GroupName group;
    if (GetGroupName(id, group, table) == 0)
    {
        return;
    }
    // The number is the tail of the device name: "CAM   12" with size 5 keeps "   12" and trims it
    // to "12". A size at least as long as the name keeps all of it.
    const size_t keep = group.extensionSize < 0 ? 0 : static_cast<size_t>(group.extensionSize);
    name = CJR4LineReader::TrimLeft(keep >= name.size() ? name : name.substr(name.size() - keep));
}

int CJR4GroupTables::ResolveGroupForName(int table, const std::string& deviceName, int proposedId)
{
    if (!IsTable(table))
    {
        return -1;
    }
    // The proposed group is kept only while the name still starts with its name; after that comes
    // a prefix search, and a new group is the last resort.
    const GroupName* proposed = std::as_const(Table(table)).FindById(proposedId);
    if (proposedId != -1 && proposed != nullptr && NameFitsGroup(deviceName, proposed->name))
    {
        return proposedId;
    }
    const int found = Table(table).FindByPrefix(deviceName);
    if (found >= 0)
    {
        return found;
    }
    GroupName created;
    created.name = CJR4LineReader::TrimRight(deviceName);
    if (!created.name.empty())
    {
        created.name = WithoutNumber(created.name);
    }
    else
    {
        created.name = deviceName;
    }
    return table == kGroupTable ? AddGroup(created) : AddGroup4(created);
}

int CJR4GroupTables::FindByNameOrPrefix(int table, const std::string& name)
{
    // Descending order puts "CAMERA" ahead of "CAM", so a first-match search meets the longer,
    // more specific name first. The table stays in this order afterwards.
    Table(table).SortDescending();
    const GroupName* found = Table(table).FindFirstNamed(name, WithoutHexDigits(name));
    return found == nullptr ? -1 : found->id;
}

int CJR4GroupTables::ImportDeviceNames(const std::string& name8, const std::string& name4, int& groupId, int& group4Id,
                                       int mode)
{
    int produced = -1;
    // Only ids passed as -1 are looked up; others are left alone. If both lookups succeed, the
    // 4-character id is the one returned.
    if (groupId == -1)
    {
        groupId = FindByNameOrPrefix(kGroupTable, name8);
        produced = groupId >= 0 ? groupId : produced;
    }
    if (group4Id == -1)
    {
        group4Id = FindByNameOrPrefix(kGroup4Table, name4);
        produced = group4Id >= 0 ? group4Id : produced;
    }
    if (groupId != -1 && group4Id != -1)
    {
        return produced;
    }
    // Mode 1 with the message setting at 0 is the one case that goes on without a dialog.
    const bool askUser = mode != 1 || TheSettings().enableAddNewGroupMsg != 0;
    if (askUser)
    {
        const int before4 = group4Id;
        const int before8 = groupId;
        if (AskForGroups(name8, name4, groupId, group4Id))
        {
            // With both ids missing, the return value is the new 4-character id, and the
            // 8-character one reaches the caller only through groupId. Cancelling leaves both ids
            // as they were.
            produced = before4 == -1 ? group4Id : (before8 == -1 ? groupId : produced);
        }
    }
    else if (group4Id == -1)
    {
        // Without the dialog only the 4-character group is created, so groupId can still be -1 on
        // return.
        group4Id = AddGroupFromName4(name4);
        produced = group4Id;
    }
    return produced;
}

bool CJR4GroupTables::AskForGroups(const std::string& name8, const std::string& name4, int& groupId, int& group4Id)
{
    AssignGroupNameArgs answer;
    answer.name8 = name8;
    answer.name4 = name4;
    answer.groupId = groupId;
    answer.group4Id = group4Id;
    if (RunDialog(answer) != IDOK)
    {
        return false;
    }
    // The new record carries id -1, so an answer that names an existing group yields that group's
    // id instead of a duplicate.
    if (groupId == -1)
    {
        GroupName group{-1, answer.group8Name, answer.group8Extension};
        groupId = AddGroup(group);
    }
    if (group4Id == -1)
    {
        GroupName group4{-1, answer.group4Name, answer.group4Extension};
        group4Id = AddGroup4(group4);
    }
    return true;
}

int CJR4GroupTables::AddGroupFromName4(const std::string& name4)
{
    GroupName group4;
    group4.name = WithoutNumber(name4);
    // When removing the number leaves nothing, the whole name becomes the group name; "12" then
    // has size 2.
    if (group4.name.empty())
    {
        group4.name = name4;
    }
    group4.extensionSize = WidthLeft(kGroup4NameWidth, group4.name);
    return AddGroup4(group4);
}

int CJR4GroupTables::IsNameInGroup(const std::string& name, int id, int table)
{
    if (!IsTable(table))
    {
        return 0;
    }
    Table(table).SortDescending();
    const GroupName* found = Table(table).FindFirstNamed(name, WithoutHexDigits(name));
    // A name counts as a member of its first match alone, so a shorter group that also fits gives
    // 0.
    return found != nullptr && found->id == id ? 1 : 0;
}

void CJR4GroupTables::ClearGroups(int table)
{
    // An unknown table number is ignored, as Table must not be called with one.
    if (IsTable(table))
    {
        Table(table).Clear();
    }
}

void CJR4GroupTables::ResetGroupRecords(int table)
{
    if (IsTable(table))
    {
        Table(table).ResetRecords();
    }
}
