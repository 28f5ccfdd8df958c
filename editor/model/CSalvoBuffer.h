#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

// One step of a salvo: a crosspoint to take on the levels of the mask.
struct SalvoStep
{
    int source = -1;
    int destination = -1; // the first step with -1 ends its buffer
    int levelMask = 0;    // bit n-1 for level n
    std::string command = "XPT";
};

// The controller's 128 salvo buffers of 128 steps each. The steps are
// made when one is first handed out for changing: until then every step is
// the default, and most controller models never change one.
class CSalvoBuffer
{
public:
    static constexpr int kBufferCount = 128;
    static constexpr int kStepCount = 128;

    // Only the buffers handed out for changing since the last reset can
    // differ from the defaults, so only those are reset.
    void ResetAll();
    // A buffer number outside 0..127 changes nothing.
    void ClearSalvo(int buffer);

    static bool IsStepPosition(int buffer, int step);
    // The caller keeps both positions in range (IsStepPosition).
    SalvoStep& Step(int buffer, int step);
    const SalvoStep& Step(int buffer, int step) const;

private:
    static constexpr size_t kAllSteps = static_cast<size_t>(kBufferCount) * kStepCount;
    // Throws std::out_of_range past the last step.
    static size_t FlatIndex(int buffer, int step);

    std::vector<SalvoStep> steps_;
    std::bitset<kBufferCount> handedOut_;
};
