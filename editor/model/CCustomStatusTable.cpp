#include "CCustomStatusTable.h"

#include "LowestFreeKey.h"

#include <algorithm>

int CCustomStatusTable::Add(CustomStatus& record)
{
    if (record.index < 0)
    {
        auto same = std::find_if(records.begin(), records.end(),
                                 [&record](const CustomStatus& r)
                                 { return r.index != -1 && r.deviceIndex == record.deviceIndex; });
        if (same != records.end())
        {
            return same->index;
        }
        record.index = LowestFreeIndex();
    }
    else
    {
        const auto found = positionByIndex.find(record.index);
        if (found != positionByIndex.end())
        {
            records[found->second] = record;
            return record.index;
        }
    }
    positionByIndex.emplace(record.index, records.size());
    records.push_back(record);
    return record.index;
}

void CCustomStatusTable::ClearAt(int position)
{
    if (position >= 0 && position < Count())
    {
        positionByIndex.erase(records[static_cast<size_t>(position)].index);
        records[static_cast<size_t>(position)] = CustomStatus{};
    }
}

void CCustomStatusTable::ResetRecords()
{
    std::fill(records.begin(), records.end(), CustomStatus{});
    positionByIndex.clear();
}

void CCustomStatusTable::ClearCount()
{
    records.clear();
    positionByIndex.clear();
}

int CCustomStatusTable::LowestFreeIndex() const
{
    return LowestFreeKey(records, [](const CustomStatus& r) { return r.index; });
}
