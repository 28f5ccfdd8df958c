#include "CSalvoBuffer.h"

#include <algorithm>

CSalvoBuffer::CSalvoBuffer() : steps_(static_cast<size_t>(kBufferCount) * kStepCount) {}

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
    if (buffer < 0 || buffer >= kBufferCount)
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

SalvoStep& CSalvoBuffer::Step(int buffer, int step)
{
    handedOut_.set(static_cast<size_t>(buffer));
    return steps_.at(static_cast<size_t>(buffer) * kStepCount + static_cast<size_t>(step));
}

const SalvoStep& CSalvoBuffer::Step(int buffer, int step) const
{
    return steps_.at(static_cast<size_t>(buffer) * kStepCount + static_cast<size_t>(step));
}
