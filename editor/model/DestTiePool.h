#pragma once

#include <array>

// A destination key with 16 values: the tie-line pools that feed it, or
// its attribute values; -1 for none.
struct DestTiePool
{
    static constexpr int kValueCount = 16;

    DestTiePool() { values.fill(-1); }

    int destination = -1;
    std::array<int, kValueCount> values{};
};
