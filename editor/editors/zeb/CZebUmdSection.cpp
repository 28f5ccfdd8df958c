/*
 * Filters a section's cell numbers on reading: the public fields can hold any number, but one
 * outside 0 to 19, such as 20, comes back as -1.
 */
#include "CZebUmdSection.h"

namespace
{
constexpr int kLastCell = 19;

int Cell(int cell)
{
    return cell >= 0 && cell <= kLastCell ? cell : -1;
}
} // namespace

int CZebUmdSection::FirstCell() const
{
    return Cell(firstCell);
}

int CZebUmdSection::LastCell() const
{
    return Cell(lastCell);
}

void CZebUmdSection::Reset()
{
    firstCell = -1;
    lastCell = -1;
    ledBar = false;
}

std::string CZebUmdSection::Text() const
{
    if (sourceKind == kShowsLabel)
        return label;
    return sourceKind == kShowsDevice ? deviceName : std::string();
}
