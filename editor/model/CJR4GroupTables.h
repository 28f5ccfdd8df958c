#pragma once

#include "CGroupNameTable.h"

#include <string>

// The group table (8-character names, kept sorted by name) and the
// four-character group table (kept in insertion order) of the system model.
// Table number 0 is the group table, 1 the four-character group table.
class CJR4GroupTables
{
public:
    static constexpr int kGroupTable = 0;
    static constexpr int kGroup4Table = 1;

    CGroupNameTable& Table(int table) { return table == kGroupTable ? groups_ : groups4_; }
    const CGroupNameTable& Table(int table) const { return table == kGroupTable ? groups_ : groups4_; }
    static bool IsTable(int table) { return table == kGroupTable || table == kGroup4Table; }

    int AddGroup(GroupName& record);
    int AddGroup4(GroupName& record);
    int GetGroupName(int id, GroupName& record, int table) const;
    int FindGroupByName(const std::string& name, GroupName& record, int table) const;
    int FindGroupByPrefix(const std::string& text) const { return groups_.FindByPrefix(text); }
    int FindGroup4ByPrefix(const std::string& text) const { return groups4_.FindByPrefix(text); }
    void GetGroupNameText(int id, std::string& name, int table) const;
    void GetGroupNumberText(int id, std::string& name, int table) const;
    int ResolveGroupForName(int table, const std::string& deviceName, int proposedId);
    // groupId and group4Id: -1 to be found; any other value is left alone.
    int ImportDeviceNames(const std::string& name8, const std::string& name4, int& groupId, int& group4Id, int mode);
    int IsNameInGroup(const std::string& name, int id, int table);
    void ClearGroups(int table);
    void ResetGroupRecords(int table);

private:
    int FindByNameOrPrefix(int table, const std::string& name);
    bool AskForGroups(const std::string& name8, const std::string& name4, int& groupId, int& group4Id);
    int AddGroupFromName4(const std::string& name4);

    CGroupNameTable groups_;
    CGroupNameTable groups4_;
};
