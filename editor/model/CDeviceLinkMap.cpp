/*
 * Finds link records by master id in one of 17 small vectors. Set, Remove and Find pick the vector
 * with Bucket and search it from the front, so a master id is held once at most; Count and the
 * walks go over all the vectors.
 */
#include "CDeviceLinkMap.h"

#include <algorithm>
#include <cstdint>

size_t CDeviceLinkMap::Bucket(int key)
{
    // Key 288 gives 18, so bucket 1. The unsigned cast keeps negative keys in range: -1 gives
    // 268435455, so bucket 15.
    return (static_cast<uint32_t>(key) >> 4) % kBucketCount;
}

void CDeviceLinkMap::Clear()
{
    for (auto& bucket : buckets_)
    {
        bucket.clear();
    }
}

void CDeviceLinkMap::Set(const DeviceLinkRecord& record)
{
    auto& bucket = buckets_[Bucket(record.masterId)];
    auto found = std::find_if(bucket.begin(), bucket.end(),
                              [&record](const DeviceLinkRecord& r) { return r.masterId == record.masterId; });
    if (found != bucket.end())
    {
        *found = record;
        return;
    }
    // The front keeps newest first; the shift makes pointers from Find into this bucket stale.
    bucket.insert(bucket.begin(), record);
}

bool CDeviceLinkMap::Remove(int masterId)
{
    auto& bucket = buckets_[Bucket(masterId)];
    auto found = std::find_if(bucket.begin(), bucket.end(),
                              [masterId](const DeviceLinkRecord& r) { return r.masterId == masterId; });
    if (found == bucket.end())
    {
        return false;
    }
    // Later entries move up one place, so the walk order of the rest holds.
    bucket.erase(found);
    return true;
}

const DeviceLinkRecord* CDeviceLinkMap::Find(int masterId) const
{
    const auto& bucket = buckets_[Bucket(masterId)];
    auto found = std::find_if(bucket.begin(), bucket.end(),
                              [masterId](const DeviceLinkRecord& r) { return r.masterId == masterId; });
    return found == bucket.end() ? nullptr : &*found;
}

int CDeviceLinkMap::Count() const
{
    size_t count = 0;
    for (const auto& bucket : buckets_)
    {
        count += bucket.size();
    }
    return static_cast<int>(count);
}

void CDeviceLinkMap::ForEach(const std::function<void(const DeviceLinkRecord&)>& visit) const
{
    for (const auto& bucket : buckets_)
    {
        for (const DeviceLinkRecord& record : bucket)
        {
            visit(record);
        }
    }
}

std::vector<DeviceLinkRecord> CDeviceLinkMap::Entries() const
{
    std::vector<DeviceLinkRecord> entries;
    ForEach([&entries](const DeviceLinkRecord& record) { entries.push_back(record); });
    return entries;
}
