#pragma once

#include <unordered_set>

// The lowest key of at least 0 that no record of the range holds; key
// reads a record's key.
template <class Range, class KeyOf>
int LowestFreeKey(const Range& records, KeyOf key)
{
    std::unordered_set<int> used;
    for (const auto& record : records)
    {
        used.insert(key(record));
    }
    int candidate = 0;
    while (used.count(candidate) != 0)
    {
        ++candidate;
    }
    return candidate;
}
