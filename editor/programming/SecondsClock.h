#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

// Whole seconds of a monotonic clock: the discovery and name-service
// threads measure their intervals with it, and tests hand them a clock they
// move themselves.
using SecondsClock = std::function<int64_t()>;

inline int64_t MonotonicSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
