/*
 * Keeps custom status records in a vector, with a hash map from index to vector position beside
 * it. Add trusts that map to find the entry to replace, so the clearing methods change both
 * together.
 */
#include "CCustomStatusTable.h"

#include "LowestFreeKey.h"

#include <algorithm>

int CCustomStatusTable::Add(CustomStatus& record)
{
    if (record.index < 0)
    {
        auto same = std::find_if(records_.begin(), records_.end(),
                                 [&record](const CustomStatus& r)
                                 { return r.index != -1 && r.deviceIndex == record.deviceIndex; });
        if (same != records_.end())
        {
            // The device already has an entry: its index goes back, while the stored record and
            // the caller's both stay unchanged.
            return same->index;
        }
        record.index = LowestFreeIndex();
    }
    else
    {
        const auto found = positionByIndex_.find(record.index);
        if (found != positionByIndex_.end())
        {
            records_[found->second] = record;
            return record.index;
        }
    }
    positionByIndex_.emplace(record.index, records_.size());
    records_.push_back(record);
    return record.index;
}

void CCustomStatusTable::ClearAt(int position)
{
    if (position >= 0 && position < Count())
    {
        // Erased while the record still holds its index; the next line overwrites it.
        positionByIndex_.erase(records_[static_cast<size_t>(position)].index);
        records_[static_cast<size_t>(position)] = CustomStatus{};
    }
}

void CCustomStatusTable::ResetRecords()
{
    std::fill(records_.begin(), records_.end(), CustomStatus{});
    positionByIndex_.clear();
}

void CCustomStatusTable::ClearCount()
{
    records_.clear();
    positionByIndex_.clear();
}

int CCustomStatusTable::LowestFreeIndex() const
{
    return LowestFreeKey(records_, [](const CustomStatus& r) { return r.index; });
}
