/*
 * Holds the list control's stateless rules for packing cells, filtering typed characters and
 * choosing backgrounds.
 */
#include "QVListRules.h"

#include <cctype>

namespace QVListRules
{

uint32_t PackCell(int row, int tag, int column)
{
    // Row 2, tag 1, column 3 gives 0x00020103. A tag or column above 255 would spill into the
    // field above it.
    return static_cast<uint32_t>(row) * 65536u + static_cast<uint32_t>(tag) * 256u + static_cast<uint32_t>(column);
}

bool IsPickOnly(uint32_t comboStyle)
{
    // Both low bits must be set; kDefaultComboStyle has only the second, so it is not pick-only.
    return (comboStyle & 0x3) == 0x3;
}

bool EditAccepts(const std::string& allowed, char character)
{
    if (allowed.empty() || character == '\b' || character == 17 || character == ' ' || character == '.')
        return true;
    return allowed.find(character) != std::string::npos;
}

bool ComboAccepts(const std::string& allowed, char character)
{
    // An empty list refuses everything here, whereas EditAccepts takes it as no restriction.
    if (allowed.empty())
        return false;
    if (character == '\b' || character == '.')
        return true;
    // std::isalnum is undefined for negative values, which a signed char above 127 would give.
    const auto byte = static_cast<unsigned char>(character);
    if (std::isalnum(byte) || character == ' ')
        return allowed.find(character) != std::string::npos;
    return false;
}

uint32_t AlternatingBackground(int row)
{
    return (row / 2) % 2 == 0 ? kGrey : kWhite;
}

uint32_t CellBackground(int row, int column, bool tinted, const std::vector<CellColour>& colours)
{
    uint32_t colour = tinted ? kTinted : kWhite;
    for (const CellColour& entry : colours)
        if (entry.row == row && entry.column == column)
            colour = entry.colour;
    return colour;
}

} // namespace QVListRules
