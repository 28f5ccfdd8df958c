#pragma once

#include "MembershipRecord.h"

#include <list>
#include <vector>

// The membership records of the categories or bins of one side, in order
// of creation; each id has at most one record.
class CMembershipList
{
public:
    const std::list<MembershipRecord>& Records() const { return records_; }
    std::list<MembershipRecord>& Records() { return records_; }
    void Clear() { records_.clear(); }

    // Appends the key to the record of the id, creating the record when the
    // id has none; false (nothing stored) when the record is full.
    bool AddMember(int id, int key);
    const MembershipRecord* Find(int id) const;
    // A record of the id with the keys in order, appended only when it has
    // at least one member (at most kMaxMembers are kept).
    void AppendRecord(int id, const std::vector<int>& keys);
    // Removes the first record of the id; false when there is none.
    bool Remove(int id);

private:
    std::list<MembershipRecord> records_;
};
