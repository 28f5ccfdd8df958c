/*
 * Pads a level to four characters on either side; left-aligned, 7 gains three spaces while 12345
 * takes five characters uncut.
 */
#include "LevelColumn.h"

#include "CJR4TextWriter.h"

namespace LevelColumn
{

char* Put(char* out, int value, bool leftAligned)
{
    constexpr int kWidth = 4;
    if (!leftAligned)
        return CJR4TextWriter::PutNumber(out, value, kWidth);
    char* const start = out;
    out = CJR4TextWriter::PutNumber(out, value);
    while (out - start < kWidth)
        *out++ = ' ';
    return out;
}

} // namespace LevelColumn
