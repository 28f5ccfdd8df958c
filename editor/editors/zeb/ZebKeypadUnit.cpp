/*
 * Converts keypad units to text and back so that 0 to 19 survive the round trip: the first sixteen
 * as two hex digits, the last four in decimal.
 */
#include "ZebKeypadUnit.h"

#include "Format.h"

#include <cstdlib>

namespace
{
constexpr int kFirstDecimalUnit = 16;
constexpr int kLastUnit = 19;
// "16" to "19" read as hexadecimal.
constexpr int kHexOfFirstDecimalUnit = 0x16;
constexpr int kHexOfLastUnit = 0x19;
} // namespace

std::string ZebKeypadUnit::Text(int unit)
{
    if (unit >= 0 && unit < kFirstDecimalUnit)
    {
        return Format("%02X", static_cast<unsigned>(unit));
    }
    if (unit >= kFirstDecimalUnit && unit <= kLastUnit)
    {
        return std::to_string(unit);
    }
    return "";
}

int ZebKeypadUnit::Parse(const std::string& text)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 16);
    if (text.empty() || end == text.c_str())
    {
        return -1;
    }
    // The base-16 read turns "16" into 22, so the offset is undone: 22 - 22 + 16 = 16. "0A" gives
    // 10 and skips this branch.
    if (value >= kHexOfFirstDecimalUnit && value <= kHexOfLastUnit)
    {
        return static_cast<int>(value) - kHexOfFirstDecimalUnit + kFirstDecimalUnit;
    }
    return static_cast<int>(value);
}
