/*
 * Keeps the records in a list that is searched from the front by id, so the first record of an id
 * is the one AddMember extends, Find returns and Remove erases.
 */
#include "CMembershipList.h"

#include <algorithm>

bool CMembershipList::AddMember(int id, int key)
{
    auto found = std::find_if(records_.begin(), records_.end(), [id](const MembershipRecord& r) { return r.id == id; });
    if (found == records_.end())
    {
        records_.push_back(MembershipRecord{{key}, id});
        return true;
    }
    if (found->Count() >= MembershipRecord::kMaxMembers)
    {
        return false;
    }
    // The key is not compared with those already stored: adding the same key twice stores it
    // twice.
    found->members.push_back(key);
    return true;
}

const MembershipRecord* CMembershipList::Find(int id) const
{
    auto found = std::find_if(records_.begin(), records_.end(), [id](const MembershipRecord& r) { return r.id == id; });
    return found == records_.end() ? nullptr : &*found;
}

// The id is not looked up first, so the caller must know that it has no record yet; a second one
// would stay hidden behind the first.
void CMembershipList::AppendRecord(int id, const std::vector<int>& keys)
{
    if (keys.empty())
    {
        return;
    }
    const auto kept = std::min(keys.size(), static_cast<size_t>(MembershipRecord::kMaxMembers));
    records_.push_back(MembershipRecord{{keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(kept)}, id});
}

bool CMembershipList::Remove(int id)
{
    auto found = std::find_if(records_.begin(), records_.end(), [id](const MembershipRecord& r) { return r.id == id; });
    if (found == records_.end())
    {
        return false;
    }
    records_.erase(found);
    return true;
}
