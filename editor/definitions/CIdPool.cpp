/*
 * Hands out ids from a table whose position is the id and whose value is its state. Searches run
 * upward from the start of the range, and an id found for a caller is marked in use before it is
 * returned.
 */
#include "CIdPool.h"

CIdPool::CIdPool(int size, int first, int last) : entries_(static_cast<size_t>(size), kFree), first_(first), last_(last)
{
    // Id 0 starts in use, so even a range beginning at 0 gives out 1 first.
    if (!entries_.empty())
        entries_[0] = kInUse;
}

void CIdPool::MarkUsed(int id)
{
    if (InPool(id))
        entries_[static_cast<size_t>(id)] = kInUse;
}

void CIdPool::MarkDeleted(int id, int mark)
{
    if (InPool(id))
        entries_[static_cast<size_t>(id)] = mark;
}

int CIdPool::LowestFree(int after) const
{
    for (int id = after + 1; id <= last_; ++id)
        if (InPool(id) && id >= first_ && entries_[static_cast<size_t>(id)] == kFree)
            return id;
    return -1;
}

int CIdPool::Allocate()
{
    // The search starts one past its argument, hence first_ - 1. A result of -1 passes through
    // MarkUsed without effect.
    const int id = LowestFree(first_ - 1);
    MarkUsed(id);
    return id;
}

bool CIdPool::AllocatePair(int& first, int& second)
{
    // Nothing is marked until both ids are found.
    const int lower = LowestFree(first_ - 1);
    const int upper = lower < 0 ? -1 : LowestFree(lower);
    if (upper < 0)
        return false;
    first = lower;
    second = upper;
    MarkUsed(lower);
    MarkUsed(upper);
    return true;
}

std::vector<int> CIdPool::IdsMarked(int mark) const
{
    std::vector<int> ids;
    for (int id = first_; id <= last_; ++id)
        if (InPool(id) && entries_[static_cast<size_t>(id)] == mark)
            ids.push_back(id);
    return ids;
}
