#pragma once

#include "DeviceLinkRecord.h"

#include <array>
#include <functional>
#include <vector>

// The links of one side keyed by master id. The walk order is the line
// order of the link sections, so it follows a hash map of 17 buckets:
// bucket (key / 16) mod 17, bucket 0 first, within a bucket the newest
// entry first; replacing an entry keeps its place.
class CDeviceLinkMap
{
public:
    static constexpr int kBucketCount = 17;

    void Clear();
    // Stores a copy under the record's master id, replacing any entry there.
    void Set(const DeviceLinkRecord& record);
    // True when an entry was removed.
    bool Remove(int masterId);
    const DeviceLinkRecord* Find(int masterId) const;
    int Count() const;

    // Every entry in walk order; the visitor must not change the map.
    void ForEach(const std::function<void(const DeviceLinkRecord&)>& visit) const;
    // Copies of every entry in walk order.
    std::vector<DeviceLinkRecord> Entries() const;

private:
    static size_t Bucket(int key);

    std::array<std::vector<DeviceLinkRecord>, kBucketCount> buckets_;
};
