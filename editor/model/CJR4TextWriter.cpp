#include "CJR4TextWriter.h"

#include "CBufferMgr.h"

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
