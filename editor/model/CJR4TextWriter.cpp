#include "CJR4TextWriter.h"

#include "CBufferMgr.h"

#include <charconv>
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

void CJR4TextWriter::AppendNumber(std::string& line, int value, int width)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const size_t length = static_cast<size_t>(end - digits);
    if (width > 0 && length < static_cast<size_t>(width))
        line.append(static_cast<size_t>(width) - length, ' ');
    line.append(digits, length);
}

void CJR4TextWriter::AppendRightAligned(std::string& line, const char* text, size_t width)
{
    const size_t length = std::strlen(text);
    if (length < width)
        line.append(width - length, ' ');
    line.append(text, length);
}
