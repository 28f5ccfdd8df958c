#pragma once

#include "CSrcDestDeviceDef.h"

#include <array>
#include <functional>
#include <vector>

// The devices an edited-list import works on, keyed by device index. The
// walk order decides the order of the table changes and journal entries,
// so it is that of a hash map of 17 buckets: bucket (key / 16) mod 17,
// bucket 0 first, within a bucket the newest entry first.
class CImportMap
{
public:
    static constexpr int kBucketCount = 17;

    void Clear();
    // Stores a copy under the record's key, replacing any entry there in place.
    void Set(const CSrcDestDeviceDef& record);
    CSrcDestDeviceDef* Find(int key);
    void ForEach(const std::function<void(const CSrcDestDeviceDef&)>& visit) const;

private:
    static size_t Bucket(int key);
    std::array<std::vector<CSrcDestDeviceDef>, kBucketCount> buckets_;
};
