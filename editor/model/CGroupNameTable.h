#pragma once

#include "GroupName.h"

#include <string>
#include <vector>

// One table of group names with the look-ups both group tables share.
class CGroupNameTable
{
public:
    const std::vector<GroupName>& Records() const { return records_; }
    int Count() const { return static_cast<int>(records_.size()); }

    void Clear() { records_.clear(); }
    // Blanks every record (id -1, empty name, extension size -1).
    void ResetRecords();
    void Append(const GroupName& record) { records_.push_back(record); }

    GroupName* FindById(int id);
    const GroupName* FindById(int id) const;
    const GroupName* FindByName(const std::string& name) const;
    // Exact match first; else the longest name that begins the text.
    int FindByPrefix(const std::string& text) const;
    // The first record with a non-empty name equal to one of the two texts.
    const GroupName* FindFirstNamed(const std::string& name, const std::string& prefix) const;
    int LowestFreeId() const;

    void SortAscending();
    void SortDescending();

private:
    std::vector<GroupName> records_;
};
