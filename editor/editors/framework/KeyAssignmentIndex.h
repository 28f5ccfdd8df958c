#pragma once

#include <unordered_map>

class CButtonList;

// For one function group, the key of a button list that carries each
// device: the answers of CButtonList::FindButtonByAssignment for every
// device at once, for texts that ask it of thousands of devices. Built from
// the list as it is; it does not follow later changes.
class KeyAssignmentIndex
{
public:
    // No keys: every device gives -1.
    KeyAssignmentIndex() = default;
    KeyAssignmentIndex(const CButtonList& keys, int functionGroup);

    // The first key carrying the device in either assignment; -1 none.
    int Find(int deviceKey) const;

private:
    std::unordered_map<int, int> firstKey_;
};
