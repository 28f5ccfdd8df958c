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
    found->members.push_back(key);
    return true;
}

const MembershipRecord* CMembershipList::Find(int id) const
{
    auto found = std::find_if(records_.begin(), records_.end(), [id](const MembershipRecord& r) { return r.id == id; });
    return found == records_.end() ? nullptr : &*found;
}
