/*
 * Keeps records in buckets of vectors, with at most one record per key, since Set looks for the
 * key before it inserts.
 */
#include "CImportMap.h"

#include <algorithm>
#include <cstdlib>

size_t CImportMap::Bucket(int key)
{
    // Key 35 gives 35 / 16 = 2, bucket 2; key 272 gives 17, bucket 0. The absolute value keeps a
    // negative key's index in range.
    return static_cast<size_t>(std::abs(key / 16) % kBucketCount);
}

void CImportMap::Clear()
{
    for (auto& bucket : buckets_)
        bucket.clear();
}

void CImportMap::Set(const CSrcDestDeviceDef& record)
{
    if (CSrcDestDeviceDef* existing = Find(record.key))
    {
        *existing = record;
        return;
    }
    auto& bucket = buckets_[Bucket(record.key)];
    // Inserting shifts the bucket's records, so pointers from Find may dangle afterwards.
    bucket.insert(bucket.begin(), record);
}

CSrcDestDeviceDef* CImportMap::Find(int key)
{
    auto& bucket = buckets_[Bucket(key)];
    const auto found =
        std::find_if(bucket.begin(), bucket.end(), [key](const CSrcDestDeviceDef& r) { return r.key == key; });
    return found == bucket.end() ? nullptr : &*found;
}

void CImportMap::ForEach(const std::function<void(const CSrcDestDeviceDef&)>& visit) const
{
    for (const auto& bucket : buckets_)
        for (const CSrcDestDeviceDef& record : bucket)
            visit(record);
}
