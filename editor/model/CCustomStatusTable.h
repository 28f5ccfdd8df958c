#pragma once

#include "CustomStatus.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

// The custom status entries of sources or of destinations. A cleared
// entry keeps its place (index -1) and is skipped by writers and look-ups.
class CCustomStatusTable
{
public:
    const std::vector<CustomStatus>& Records() const { return records_; }
    int Count() const { return static_cast<int>(records_.size()); }

    // Index < 0: the entry of the same device, or the record appended under
    // the lowest free index. Index >= 0: replaces the entry with that index
    // or appends. Returns the entry's index.
    int Add(CustomStatus& record);
    // Clears the entry at that position; a position outside does nothing.
    void ClearAt(int position);
    // Every record back to a new record; the count stays.
    void ResetRecords();
    void ClearCount();

private:
    int LowestFreeIndex() const;

    std::vector<CustomStatus> records_;
    // Position of the entry of each index in use, so that reading thousands
    // of entries stays linear.
    std::unordered_map<int, std::size_t> positionByIndex_;
};
