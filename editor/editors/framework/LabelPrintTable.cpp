/*
 * Holds the single print table, built on first use; Reset overwrites its 800 cells but leaves the
 * row, column and twip values alone.
 */
#include "LabelPrintTable.h"

namespace
{
constexpr float kSmallFontSize = 8.0F;
constexpr float kFontSize = 9.0F;
} // namespace

LabelPrintTable& LabelPrintTable::Instance()
{
    static LabelPrintTable table;
    return table;
}

void LabelPrintTable::Reset(bool smallFont)
{
    LabelPrintCell defaults;
    defaults.fontSize = smallFont ? kSmallFontSize : kFontSize;
    cells_.fill(defaults);
}
