#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CSrcDestDeviceList;

// The used devices of a list by their 8-character name without trailing
// blanks, built once for the thousands of look-ups of a long device
// section; a name several devices share gives the first in list order.
// The index refers to the names in the list: the list stays as it is
// while the index is used. It is one open-addressed table, made without
// an allocation per device.
class ZebDeviceNameIndex
{
public:
    explicit ZebDeviceNameIndex(const CSrcDestDeviceList& list);

    // As CSrcDestDeviceList::FindKeyByTrimmedName: -1 when no device has
    // the name.
    int FindKey(const std::string& name) const;

private:
    // The bucket that holds the name, or the empty one where it would go.
    std::size_t BucketOf(std::string_view name) const;

    // Name and key of each distinct name, in list order.
    std::vector<std::pair<std::string_view, int>> keys_;
    // A place in keys_ plus one; 0 for an empty bucket.
    std::vector<std::uint32_t> buckets_;
};
