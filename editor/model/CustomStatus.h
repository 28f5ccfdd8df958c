#pragma once

#include <array>
#include <string>

// The custom status texts of one source (one pair per level slot) or one
// destination (slot 1 only).
struct CustomStatus
{
    static constexpr int kSlotCount = 16;

    CustomStatus() { slotFlags.fill(-1); }

    int index = -1;
    int deviceIndex = -1;
    std::array<std::string, kSlotCount> texts4;
    std::array<std::string, kSlotCount> texts8;
    std::array<int, kSlotCount> slotFlags{}; // 1: slot in use; -1: not
};
