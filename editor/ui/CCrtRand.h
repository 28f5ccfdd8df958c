#pragma once

#include <cstdint>

// The classic C run-time rand(): a linear congruential generator giving
// 15-bit values, so that shaded button faces come out as they always did.
class CCrtRand
{
public:
    static constexpr int kMax = 32767;

    explicit CCrtRand(uint32_t seed = 1) : state_(seed) {}

    int Next()
    {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>(state_ >> 16 & 0x7FFF);
    }

private:
    uint32_t state_;
};
