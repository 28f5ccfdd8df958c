/*
 * Turns a key list into a sorted vector of (number, slot) pairs that a binary search can answer
 * from. Make rebuilds all of it and clears the stale mark; Find does not look at that mark, so
 * callers must run Make again after Invalidate.
 */
#include "KeyNumberIndex.h"

#include "CButtonDef.h"

#include <algorithm>

void KeyNumberIndex::Make(const std::vector<CButtonDef>& slots)
{
    firstSlots_.clear();
    usedCount_ = 0;
    firstUnused_ = kNone;
    for (size_t slot = 0; slot < slots.size(); ++slot)
    {
        if (slots[slot].inUse != 0)
        {
            ++usedCount_;
            firstSlots_.emplace_back(slots[slot].keyNumber, static_cast<int>(slot));
        }
        else if (firstUnused_ == kNone)
        {
            firstUnused_ = static_cast<int>(slot);
        }
    }
    // Slots ascend within a number, so the first of each is its answer.
    // Keys are mostly numbered in slot order already.
    if (!std::is_sorted(firstSlots_.begin(), firstSlots_.end()))
        std::sort(firstSlots_.begin(), firstSlots_.end());
    firstSlots_.erase(std::unique(firstSlots_.begin(), firstSlots_.end(), SameNumber), firstSlots_.end());
    stale_ = false;
}

int KeyNumberIndex::Find(int number) const
{
    const auto found = std::lower_bound(firstSlots_.begin(), firstSlots_.end(), std::make_pair(number, 0), LowerNumber);
    int slot = found != firstSlots_.end() && found->first == number ? found->second : kNone;
    if (number == kUnusedReading)
        slot = std::min(slot, firstUnused_);
    // kNone is the largest int, so a miss fails this test too. With slots 0 and 2 in use the count
    // is 2, and a number held only by slot 2 gives -1.
    return slot < usedCount_ ? slot : -1;
}

bool KeyNumberIndex::SameNumber(const std::pair<int, int>& a, const std::pair<int, int>& b)
{
    return a.first == b.first;
}

bool KeyNumberIndex::LowerNumber(const std::pair<int, int>& a, const std::pair<int, int>& b)
{
    return a.first < b.first;
}
