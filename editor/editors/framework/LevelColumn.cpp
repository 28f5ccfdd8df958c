#include "LevelColumn.h"

#include <algorithm>
#include <array>

namespace LevelColumn
{

char* Put(char* out, int value, bool leftAligned)
{
    constexpr int kWidth = 4;
    std::array<char, kMostChars> digits{};
    char* const end = digits.data() + digits.size();
    char* first = end;
    unsigned magnitude = value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do
    {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--first = '-';
    const int fill = std::max(kWidth - static_cast<int>(end - first), 0);
    for (int blank = 0; blank < fill && !leftAligned; ++blank)
        *out++ = ' ';
    while (first != end)
        *out++ = *first++;
    for (int blank = 0; blank < fill && leftAligned; ++blank)
        *out++ = ' ';
    return out;
}

std::string Text(int value, bool leftAligned)
{
    std::array<char, kMostChars> column{};
    return std::string(column.data(), Put(column.data(), value, leftAligned));
}

} // namespace LevelColumn
