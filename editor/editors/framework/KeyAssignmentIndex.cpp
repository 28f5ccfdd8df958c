/*
 * Builds a map from device to key index in one pass over the button list, so that each later
 * look-up needs no scan.
 */
#include "KeyAssignmentIndex.h"

#include "CButtonList.h"

// Keys in index order, the first one kept for each device.
KeyAssignmentIndex::KeyAssignmentIndex(const CButtonList& keys, int functionGroup)
{
    for (int index = 0; index < keys.GetSlotCount(); ++index)
    {
        if (keys.GetFunctionGroup(index) != functionGroup)
            continue;
        // emplace leaves an existing entry alone, so a device on keys 3 and 7 keeps 3.
        firstKey_.emplace(keys.GetAssignment1(index), index);
        firstKey_.emplace(keys.GetAssignment2(index), index);
    }
}

int KeyAssignmentIndex::Find(int deviceKey) const
{
    const auto found = firstKey_.find(deviceKey);
    return found != firstKey_.end() ? found->second : -1;
}
