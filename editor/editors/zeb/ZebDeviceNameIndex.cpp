/*
 * Builds a hash table from device names to keys once, so that FindKey need not walk the device
 * list. Each bucket holds a place in keys_ counted from 1, with 0 for empty; collisions move on to
 * the next bucket. Names are compared without trailing blanks on both sides.
 */
#include "ZebDeviceNameIndex.h"

#include "CSrcDestDeviceList.h"

#include <bit>
#include <functional>

namespace
{
std::string_view WithoutTrailingBlanks(std::string_view name)
{
    const std::size_t end = name.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1);
}
} // namespace

ZebDeviceNameIndex::ZebDeviceNameIndex(const CSrcDestDeviceList& list)
{
    const auto used = static_cast<std::size_t>(list.GetUsedCount());
    keys_.reserve(used);
    // A power of two lets BucketOf mask instead of divide. More than twice the used count leaves
    // empty buckets, which end every probe: 5 devices give 16 buckets, none gives 1.
    buckets_.assign(std::bit_ceil(2 * used + 1), 0);
    for (int slot = list.GetNextUsedSlot(-1); slot != -1; slot = list.GetNextUsedSlot(slot))
    {
        const CSrcDestDeviceDef* device = list.GetDeviceAt(slot);
        const std::string_view name = WithoutTrailingBlanks(device->longName);
        std::uint32_t& bucket = buckets_[BucketOf(name)];
        // For duplicate names the device in the earlier slot wins.
        if (bucket != 0)
            continue;
        keys_.emplace_back(name, device->key);
        bucket = static_cast<std::uint32_t>(keys_.size());
    }
}

int ZebDeviceNameIndex::FindKey(const std::string& name) const
{
    const std::uint32_t bucket = buckets_[BucketOf(WithoutTrailingBlanks(name))];
    return bucket != 0 ? keys_[bucket - 1].second : -1;
}

std::size_t ZebDeviceNameIndex::BucketOf(std::string_view name) const
{
    const std::size_t mask = buckets_.size() - 1;
    std::size_t at = std::hash<std::string_view>()(name) & mask;
    // Stops at the name's bucket or at the empty one where it would go, which serves both
    // inserting and finding.
    while (buckets_[at] != 0 && keys_[buckets_[at] - 1].first != name)
        at = (at + 1) & mask;
    return at;
}
