/*
 * Keeps the steps of all buffers in one flat vector that stays empty until the non-const Step is
 * first called. That call also marks its buffer in handedOut_, even if the caller then only reads,
 * and ResetAll clears just the marked buffers while keeping the vector's memory.
 */
#include "CSalvoBuffer.h"

#include <algorithm>
#include <stdexcept>

void CSalvoBuffer::ResetAll()
{
    for (int buffer = 0; buffer < kBufferCount; ++buffer)
    {
        if (handedOut_.test(static_cast<size_t>(buffer)))
        {
            ClearSalvo(buffer);
        }
    }
    handedOut_.reset();
}

void CSalvoBuffer::ClearSalvo(int buffer)
{
    if (buffer < 0 || buffer >= kBufferCount || steps_.empty())
    {
        return;
    }
    auto first = steps_.begin() + static_cast<long>(buffer) * kStepCount;
    std::fill(first, first + kStepCount, SalvoStep{});
}

bool CSalvoBuffer::IsStepPosition(int buffer, int step)
{
    return buffer >= 0 && buffer < kBufferCount && step >= 0 && step < kStepCount;
}

size_t CSalvoBuffer::FlatIndex(int buffer, int step)
{
    // Buffer 2, step 5 gives 2 * 128 + 5 = 261. Only the total is checked, so step 130 of buffer 0
    // would land on step 2 of buffer 1.
    const size_t index = static_cast<size_t>(buffer) * kStepCount + static_cast<size_t>(step);
    if (index >= kAllSteps)
        throw std::out_of_range("salvo step");
    return index;
}

SalvoStep& CSalvoBuffer::Step(int buffer, int step)
{
    const size_t index = FlatIndex(buffer, step);
    if (steps_.empty())
        steps_.resize(kAllSteps);
    handedOut_.set(static_cast<size_t>(buffer));
    return steps_[index];
}

const SalvoStep& CSalvoBuffer::Step(int buffer, int step) const
{
    // Stands in for every step while the vector is empty, so reading never allocates it.
    static const SalvoStep kDefault;
    const size_t index = FlatIndex(buffer, step);
    return steps_.empty() ? kDefault : steps_[index];
}
