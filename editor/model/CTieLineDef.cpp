/*
 * Holds each tie line's port values per level slot, with -1 for unset. SetLevel and GetLevel check
 * level, kind and position before indexing, so an out-of-range argument never reaches the arrays.
 * ResetAll and ClearPool blank records in place, so the vector keeps its size and the other
 * records their positions.
 */
#include "CTieLineDef.h"

#include "MessageBox.h"

#include <array>
#include <cstddef>

// The header's empty braces alone would leave each slot at 0, which is a port value and not unset.
// Slot 16 is filled here too, unlike in Reset.
tieline::tieline()
{
    srcInput.fill(-1);
    dstOutput.fill(-1);
}

namespace
{

constexpr std::array<int, tieline::kLevelSlots> UnsetSlots()
{
    std::array<int, tieline::kLevelSlots> slots{};
    for (int& slot : slots)
        slot = -1;
    return slots;
}

// Slots 0-15 unset, slot 16 as it was: one copy of a whole array. A reset
// runs over every tie line ever placed at each read of a controller text.
void ResetSlots(std::array<int, tieline::kLevelSlots>& slots)
{
    static constexpr std::array<int, tieline::kLevelSlots> kUnset = UnsetSlots();
    const int kept = slots[tieline::kResetSlots];
    slots = kUnset;
    slots[tieline::kResetSlots] = kept;
}

} // namespace

void tieline::Reset()
{
    index = -1;
    pool = -1;
    name.clear();
    ResetSlots(srcInput);
    ResetSlots(dstOutput);
    levelCount = kResetSlots;
}

int CTieLineDef::SetLevel(int kind, int level, int value, int tieIndex)
{
    // Tested first, so a bad level shows the message even when kind or position is wrong as well;
    // GetLevel refuses silently.
    if (!IsLevelSlot(level))
    {
        ShowMessageBox("aja", MB_OK);
        return 0;
    }
    if (!IsKind(kind) || !IsPosition(tieIndex))
        return 0;
    tieline& line = lines[static_cast<std::size_t>(tieIndex)];
    auto& slots = kind == kSourceInput ? line.srcInput : line.dstOutput;
    slots[static_cast<std::size_t>(level)] = value;
    return 1;
}

int CTieLineDef::GetLevel(int kind, int level, int tieIndex) const
{
    if (!IsLevelSlot(level) || !IsKind(kind) || !IsPosition(tieIndex))
        return -1;
    const tieline& line = lines[static_cast<std::size_t>(tieIndex)];
    const auto& slots = kind == kSourceInput ? line.srcInput : line.dstOutput;
    return slots[static_cast<std::size_t>(level)];
}

void CTieLineDef::ResetAll()
{
    for (tieline& line : lines)
        line.Reset();
}

void CTieLineDef::ClearPool(int pool)
{
    for (tieline& line : lines)
    {
        if (line.pool == pool)
            line.Reset();
    }
}
