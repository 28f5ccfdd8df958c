#pragma once

#include <vector>

// The member device keys of one category or bin, in order of addition.
struct MembershipRecord
{
    static constexpr int kMaxMembers = 3073;

    std::vector<int> members;
    int id = -1; // the category id or bin id

    int Count() const { return static_cast<int>(members.size()); }
};

// The source and destination forms of categories and bins share one layout.
using SRCCATMap = MembershipRecord;
using DSTCATMap = MembershipRecord;
using SRCBINMap = MembershipRecord;
using DSTBINMap = MembershipRecord;
