#include "CJR4TextWriter.h"

#include "CBufferMgr.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

void CJR4TextWriter::Line(CBufferMgr& buffer, const std::string& text)
{
    buffer.WriteString(text);
    buffer.PutByte('\n');
}

void CJR4TextWriter::Rule(CBufferMgr& buffer, int length)
{
    Line(buffer, std::string(static_cast<size_t>(length), '#'));
}

void CJR4TextWriter::EmptyLines(CBufferMgr& buffer, int count)
{
    for (int i = 0; i < count; ++i)
    {
        buffer.PutByte('\n');
    }
}

namespace
{
// "00" to "99": two digits at a time take half the divisions.
constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

constexpr int kFourDigitLimit = 10000;

int DigitCount(unsigned magnitude)
{
    int count = 1;
    for (unsigned limit = 10; count < 10 && magnitude >= limit; limit *= 10)
        ++count;
    return count;
}

// The two characters of 00-99 as the low half of a word, first one lowest.
std::uint32_t DigitPair(unsigned pair)
{
    std::uint16_t characters = 0;
    std::memcpy(&characters, kDigitPairs + 2 * pair, sizeof characters);
    return characters;
}

// A value of 0-9999 in a field of at most four: the four characters of
// "%4d" are made as one word and its last max(width, digits) are stored,
// with no loop and no branch on the value, as for most numbers of the text.
char* PutFourDigits(char* at, int value, int width)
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
} // namespace

char* CJR4TextWriter::PutNumber(char* at, int value, int width)
{
    if (value >= 0 && value < kFourDigitLimit && width <= 4)
        return PutFourDigits(at, value, width);
    const bool negative = value < 0;
    unsigned magnitude = negative ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    const int length = DigitCount(magnitude) + (negative ? 1 : 0);
    if (length < width)
    {
        // One store of eight blanks serves the usual widths; the room PutNumber
        // has is never less.
        static_assert(kNumberRoom >= 8);
        std::memcpy(at, "        ", 8);
        for (int blank = 8; blank < width - length; ++blank)
            at[blank] = ' ';
        at += width - length;
    }
    char* const end = at + length;
    char* digit = end;
    // The digits from the end, two at a time.
    for (; magnitude >= 100; magnitude /= 100)
    {
        digit -= 2;
        std::memcpy(digit, kDigitPairs + 2 * (magnitude % 100), 2);
    }
    if (magnitude >= 10)
        std::memcpy(digit - 2, kDigitPairs + 2 * magnitude, 2);
    else
        digit[-1] = static_cast<char>('0' + magnitude);
    if (negative)
        *at = '-';
    return end;
}

char* CJR4TextWriter::PutQuoted(char* at, std::string_view text, std::size_t width)
{
    for (std::size_t length = text.size() + 2; length < width; ++length)
        *at++ = ' ';
    *at++ = '"';
    at = PutText(at, text);
    *at++ = '"';
    return at;
}
