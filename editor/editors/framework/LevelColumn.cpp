#include "LevelColumn.h"

#include "CJR4TextWriter.h"

#include <array>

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

std::string Text(int value, bool leftAligned)
{
    std::array<char, kMostChars> column{};
    return std::string(column.data(), Put(column.data(), value, leftAligned));
}

} // namespace LevelColumn
