#pragma once

#include "DestTiePool.h"

#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

// The per-destination records of the destination tie pool table or of the
// destination attribute table, with an index by destination so that
// reading a table of thousands of destinations stays linear.
class CDestTiePoolTable
{
public:
    const std::vector<DestTiePool>& Records() const { return records_; }
    // The values of the record at a position inside the table.
    std::array<int, DestTiePool::kValueCount>& ValuesAt(std::size_t position) { return records_.at(position).values; }
    int Count() const { return static_cast<int>(records_.size()); }
    void Clear();
    // Sets the destination and every value of each record to -1.
    void ResetRecords();

    // Replaces the record of the same destination or appends; 1.
    int Set(const DestTiePool& record);
    const DestTiePool* Find(int destination) const;

private:
    std::vector<DestTiePool> records_;
    // Position of the first record of each destination.
    std::unordered_map<int, std::size_t> positionByDestination_;
};
