#include "CDestTiePoolTable.h"

#include <algorithm>

void CDestTiePoolTable::Clear()
{
    records.clear();
    positionByDestination.clear();
}

void CDestTiePoolTable::ResetRecords()
{
    std::fill(records.begin(), records.end(), DestTiePool{});
    positionByDestination.clear();
    if (!records.empty())
    {
        positionByDestination.emplace(-1, 0);
    }
}

int CDestTiePoolTable::Set(const DestTiePool& record)
{
    const auto found = positionByDestination.find(record.destination);
    if (found != positionByDestination.end())
    {
        records[found->second] = record;
    }
    else
    {
        positionByDestination.emplace(record.destination, records.size());
        records.push_back(record);
    }
    return 1;
}

const DestTiePool* CDestTiePoolTable::Find(int destination) const
{
    const auto found = positionByDestination.find(destination);
    return found == positionByDestination.end() ? nullptr : &records[found->second];
}
