/*
 * Stores records in arrival order and finds them by destination through a hash map of positions,
 * which Set keeps in step with the vector.
 */
#include "CDestTiePoolTable.h"

#include <algorithm>

void CDestTiePoolTable::Clear()
{
    records_.clear();
    positionByDestination_.clear();
}

void CDestTiePoolTable::ResetRecords()
{
    std::fill(records_.begin(), records_.end(), DestTiePool{});
    positionByDestination_.clear();
    if (!records_.empty())
    {
        // Every destination is now -1, and the map names the first record of each, so Find(-1)
        // gives record 0.
        positionByDestination_.emplace(-1, 0);
    }
}

int CDestTiePoolTable::Set(const DestTiePool& record)
{
    const auto found = positionByDestination_.find(record.destination);
    if (found != positionByDestination_.end())
    {
        records_[found->second] = record;
    }
    else
    {
        positionByDestination_.emplace(record.destination, records_.size());
        records_.push_back(record);
    }
    return 1;
}

const DestTiePool* CDestTiePoolTable::Find(int destination) const
{
    const auto found = positionByDestination_.find(destination);
    return found == positionByDestination_.end() ? nullptr : &records_[found->second];
}
