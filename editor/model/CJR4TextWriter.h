#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

class CBufferMgr;

// Line output of the controller text: every line ends with a single LF.
class CJR4TextWriter
{
public:
    static constexpr int kShortRule = 66;
    static constexpr int kLongRule = 80;

    static void Line(CBufferMgr& buffer, const std::string& text);
    static void Rule(CBufferMgr& buffer, int length = kShortRule);
    static void EmptyLines(CBufferMgr& buffer, int count = 2);

    // The most characters PutNumber writes beyond its width: "-2147483648".
    static constexpr std::size_t kNumberRoom = 11;

    // The writers of lines written once per device, where formatting through
    // printf or appending piece by piece costs most of the text: each writes
    // at at, which has room for what it writes, and returns the end.
    // What printf's "%*d" with that width prints; at has room for the width
    // and for kNumberRoom characters. Inline for the numbers of 0-9999 in a
    // field of at most four, most numbers of the text.
    static char* PutNumber(char* at, int value, int width = 0)
    {
        if (value >= 0 && value < kFourDigitLimit && width <= 4)
            return PutFourDigits(at, value, width);
        return PutOtherNumber(at, value, width);
    }
    // What printf's "%*s" with that width prints for the text in quotes.
    static char* PutQuoted(char* at, std::string_view text, std::size_t width);
    static char* PutText(char* at, std::string_view text)
    {
        std::memcpy(at, text.data(), text.size());
        return at + text.size();
    }
    static constexpr std::size_t kColumnGroup = 8;
    // What printf's ",  %4d" prints for each value; at has room for
    // kNumberRoom + 3 characters per value and one more. Each column is
    // made at once where every value of the group is -1 or 0-9999, most
    // columns of the device tables.
    static char* PutColumns(char* at, std::span<const int, kColumnGroup> values);

private:
    static constexpr int kFourDigitLimit = 10000;
    // "00" to "99": two digits at a time take half the divisions.
    static constexpr char kDigitPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";

    static char* PutFourDigits(char* at, int value, int width);
    static char* PutOtherNumber(char* at, int value, int width);

    // The two characters of 00-99 as the low half of a word, first one lowest.
    static std::uint32_t DigitPair(unsigned pair)
    {
        std::uint16_t characters = 0;
        std::memcpy(&characters, kDigitPairs + 2 * pair, sizeof characters);
        return characters;
    }
};

// A value of 0-9999 in a field of at most four: the four characters of
// "%4d" are made as one word and its last max(width, digits) are stored,
// with no loop and no branch on the value.
inline char* CJR4TextWriter::PutFourDigits(char* at, int value, int width)
{
    const auto magnitude = static_cast<unsigned>(value);
    const int digits = 1 + (magnitude >= 10 ? 1 : 0) + (magnitude >= 100 ? 1 : 0) + (magnitude >= 1000 ? 1 : 0);
    std::uint32_t word = DigitPair(magnitude / 100) | DigitPair(magnitude % 100) << 16;
    // The leading zeros of the four become blanks.
    const std::uint32_t blankMask = digits == 4 ? 0U : 0xFFFFFFFFU >> (8 * digits);
    word = (word & ~blankMask) | (0x20202020U & blankMask);
    const int length = std::max(width, digits);
    word >>= 8 * (4 - length);
    std::memcpy(at, &word, sizeof word);
    return at + length;
}
