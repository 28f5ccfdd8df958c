#include "CJR4TextWriter.h"

#include "CBufferMgr.h"

#include <charconv>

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

char* CJR4TextWriter::PutNumber(char* at, int value, int width)
{
    char digits[kNumberRoom];
    const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (auto length = end - digits; length < width; ++length)
        *at++ = ' ';
    for (const char* digit = digits; digit != end; ++digit)
        *at++ = *digit;
    return at;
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
