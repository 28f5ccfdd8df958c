#pragma once

#include <string>
#include <vector>

// The ids of bins or categories that a name editor may give out: every id
// from 0 to the pool's size - 1 is free, in use or deleted in this
// opening. Ids outside the pool are ignored.
class CIdPool
{
public:
    static constexpr int kInUse = 0;
    static constexpr int kFree = 1;

    // Ids 1..size-1 start free; new ids come from first..last.
    CIdPool(int size, int first, int last);

    void MarkUsed(int id);
    void MarkDeleted(int id, int mark);
    // The lowest free id of the range, marked in use; -1 when none is free.
    int Allocate();
    // Two free ids of the range (lowest first), both marked in use; false
    // and nothing taken when fewer than two are free.
    bool AllocatePair(int& first, int& second);
    // The ids of the range that hold the mark.
    std::vector<int> IdsMarked(int mark) const;

private:
    bool InPool(int id) const { return id >= 0 && id < static_cast<int>(entries_.size()); }
    int LowestFree(int after) const;

    std::vector<int> entries_;
    int first_;
    int last_;
};
