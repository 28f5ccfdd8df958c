#pragma once

#include <cstdint>

// Decides whether a new representation changes a stored one. A panel text
// whose only difference is the date stamp of its "FILE_DATE:" line counts as
// unchanged, so re-saving an untouched panel does not flag the device.
class DSChangeDetector
{
public:
    static bool Changed(const uint8_t* oldData, uint32_t oldLength, const uint8_t* newData, uint32_t newLength);

private:
    static bool FirstDifference(const uint8_t* oldData, uint32_t oldLength, const uint8_t* newData, uint32_t newLength,
                                uint32_t& position);
    static bool FollowsDateLabel(const uint8_t* oldData, uint32_t oldLength, uint32_t position);
    static bool SameTailFrom(const uint8_t* oldData, uint32_t oldLength, const uint8_t* newData, uint32_t newLength,
                             uint64_t position);
};
