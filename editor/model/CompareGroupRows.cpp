/*
 * Compares two strings byte by byte with A to Z folded to lower case; where one string begins the
 * other, the shorter sorts first.
 */
#include "CompareGroupRows.h"

#include <algorithm>

namespace
{
unsigned char FoldCase(char c)
{
    // Unsigned bytes keep values above 127 positive, so they sort after ASCII.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}
} // namespace

int CompareTextNoCase(const std::string& first, const std::string& second)
{
    const std::size_t common = std::min(first.size(), second.size());
    for (std::size_t i = 0; i < common; ++i)
    {
        const int difference = FoldCase(first[i]) - FoldCase(second[i]);
        if (difference != 0)
            return difference;
    }
    if (first.size() == second.size())
        return 0;
    return first.size() < second.size() ? -1 : 1;
}
