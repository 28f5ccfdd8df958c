#include "Windows1252.h"

#include <array>

namespace
{

// 0x80 to 0x9F differ from Latin-1; the five unassigned bytes keep their C1
// control code points, so every byte round-trips.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

namespace Windows1252
{

char16_t ToUnicode(uint8_t byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControlRange[byte - 0x80];
    return byte;
}

int FromUnicode(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return unit;
    for (size_t i = 0; i < kHighControlRange.size(); ++i)
    {
        if (kHighControlRange[i] == unit)
            return int(0x80 + i);
    }
    return -1;
}

std::u16string Decode(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (char c : bytes)
        text.push_back(ToUnicode(uint8_t(c)));
    return text;
}

std::string Encode(std::u16string_view text, char replacement)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (char16_t unit : text)
    {
        // A surrogate pair is one character outside the code page.
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            continue;
        int byte = FromUnicode(unit);
        bytes.push_back(byte < 0 ? replacement : char(byte));
    }
    return bytes;
}

} // namespace Windows1252
