#include "CTieLineDef.h"

#include "MessageBox.h"

#include <algorithm>
#include <cstddef>

tieline::tieline()
{
    srcInput.fill(-1);
    dstOutput.fill(-1);
}

void tieline::Reset()
{
    index = -1;
    pool = -1;
    name.clear();
    std::fill_n(srcInput.begin(), kResetSlots, -1);
    std::fill_n(dstOutput.begin(), kResetSlots, -1);
    levelCount = kResetSlots;
}

int CTieLineDef::SetLevel(int kind, int level, int value, int tieIndex)
{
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
