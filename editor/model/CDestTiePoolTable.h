#pragma once

#include "DestTiePool.h"

#include <vector>

// The per-destination records of the destination tie pool table or of the
// destination attribute table.
class CDestTiePoolTable {
public:
    const std::vector<DestTiePool>& Records() const { return records; }
    std::vector<DestTiePool>& Records() { return records; }
    int Count() const { return static_cast<int>(records.size()); }
    void Clear() { records.clear(); }
    // Sets the destination and every value of each record to -1.
    void ResetRecords();

    // Replaces the record of the same destination or appends; 1.
    int Set(const DestTiePool& record);
    const DestTiePool* Find(int destination) const;

private:
    std::vector<DestTiePool> records;
};
