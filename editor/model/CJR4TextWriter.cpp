#include "CJR4TextWriter.h"

#include "CBufferMgr.h"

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
int DigitCount(unsigned magnitude)
{
    int count = 1;
    for (unsigned limit = 10; count < 10 && magnitude >= limit; limit *= 10)
        ++count;
    return count;
}
} // namespace

char* CJR4TextWriter::PutOtherNumber(char* at, int value, int width)
{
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
