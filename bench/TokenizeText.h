#pragma once

// The tokenizer pass that serves the text benchmarks as their reference:
// every section header and every field of a configuration text, read with
// CConfParse in the pattern of the section readers.

#include "CBufferMgr.h"
#include "CConfParse.h"

#include <string>

namespace bench_text
{

// The fields of one section, up to the next header or the end of the text.
inline long TokenizeSection(CConfParse& parse, CBufferMgr& buffer)
{
    long fields = 0;
    std::string field;
    for (;;)
    {
        const uint8_t c = buffer.GetChar();
        if (c == '\r' || c == '\n')
            continue;
        if (c == '#')
        {
            parse.SkipLineInBuffer(buffer);
            continue;
        }
        if (c == '[' || c == CBufferMgr::kEndOfData)
        {
            buffer.UngetChar(c);
            return fields;
        }
        buffer.UngetChar(c);
        int result;
        while ((result = parse.ReadFieldFromBuffer(buffer, field)) == 1)
            ++fields;
        if (result == 2)
            return fields;
        parse.SkipLineInBuffer(buffer);
    }
}

// Every field of the text the buffer holds; the buffer must be idle.
inline long TokenizeText(CBufferMgr& buffer)
{
    long fields = 0;
    buffer.BeginTransfer(CBufferMgr::read);
    CConfParse parse;
    std::string header;
    while (parse.ReadSectionFromBuffer(buffer, header) == 1)
    {
        fields += TokenizeSection(parse, buffer);
        header.clear();
    }
    buffer.EndTransfer(0);
    return fields;
}

} // namespace bench_text
