#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Polls the condition every few milliseconds until it holds; false when the
// time ran out first. For conditions set by another thread of a core test.
inline bool WaitForCondition(const std::function<bool()>& done, int timeoutMs = 20000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
