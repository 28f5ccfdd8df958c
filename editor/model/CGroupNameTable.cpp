#include "CGroupNameTable.h"

#include <algorithm>
#include <unordered_set>

void CGroupNameTable::ResetRecords()
{
    std::fill(records_.begin(), records_.end(), GroupName{});
}

namespace
{
template <typename Records>
auto FindRecordById(Records& records, int id) -> decltype(&records.front())
{
    auto found = std::find_if(records.begin(), records.end(), [id](const GroupName& g) { return g.id == id; });
    return found == records.end() ? nullptr : &*found;
}
} // namespace

GroupName* CGroupNameTable::FindById(int id)
{
    return FindRecordById(records_, id);
}

const GroupName* CGroupNameTable::FindById(int id) const
{
    return FindRecordById(records_, id);
}

const GroupName* CGroupNameTable::FindByName(const std::string& name) const
{
    auto found = std::find_if(records_.begin(), records_.end(), [&name](const GroupName& g) { return g.name == name; });
    return found == records_.end() ? nullptr : &*found;
}

int CGroupNameTable::FindByPrefix(const std::string& text) const
{
    const GroupName* best = nullptr;
    for (const GroupName& group : records_)
    {
        if (group.name == text)
        {
            return group.id;
        }
        const bool isPrefix = !group.name.empty() && text.compare(0, group.name.size(), group.name) == 0;
        if (isPrefix && (best == nullptr || group.name.size() > best->name.size()))
        {
            best = &group;
        }
    }
    return best == nullptr ? -1 : best->id;
}

const GroupName* CGroupNameTable::FindFirstNamed(const std::string& name, const std::string& prefix) const
{
    for (const GroupName& group : records_)
    {
        if (!group.name.empty() && (group.name == name || group.name == prefix))
        {
            return &group;
        }
    }
    return nullptr;
}

int CGroupNameTable::LowestFreeId() const
{
    std::unordered_set<int> used;
    for (const GroupName& group : records_)
    {
        used.insert(group.id);
    }
    int id = 0;
    while (used.count(id) != 0)
    {
        ++id;
    }
    return id;
}

void CGroupNameTable::SortAscending()
{
    std::stable_sort(records_.begin(), records_.end(),
                     [](const GroupName& a, const GroupName& b) { return a.name < b.name; });
}

void CGroupNameTable::SortDescending()
{
    std::stable_sort(records_.begin(), records_.end(),
                     [](const GroupName& a, const GroupName& b) { return a.name > b.name; });
}
