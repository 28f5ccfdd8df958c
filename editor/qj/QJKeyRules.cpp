/*
 * Answers the grid's questions by calculation alone and changes no key. IsCompatible is the
 * central rule; NextCompatibleRow applies it down a partition. Paste and drop counts come from
 * whole-number division, so a pass that would fit only in part is left out.
 */
#include "QJKeyRules.h"

#include "CCfgPartition.h"

#include <algorithm>

namespace
{

constexpr int kSourceGroupFunction = 21;
constexpr int kDestinationGroupFunction = 22;
// A list choice of 255 counts as unset just as -1 does, so neither highlights a row.
constexpr int kUnsetListChoice = 255;
constexpr uint32_t kFirstPageHeader = 0xDCDCDC;
constexpr uint32_t kSecondPageHeader = 0xC0C0C0;

bool IsDestinationKind(int kind)
{
    return kind == QJKeyRules::kDestination || kind == QJKeyRules::kPresetDestination || kind == QJKeyRules::kCombo;
}

bool IsSourceKind(int kind)
{
    return kind == QJKeyRules::kSource || kind == QJKeyRules::kCombo;
}

} // namespace

bool QJKeyRules::IsCompatible(int functionType, int subValue, int kind)
{
    // A key without a function takes any kind, and a combo key takes both sides. Group keys
    // qualify only by sub-value: 6 or 7 for destinations, 6 for sources.
    switch (functionType)
    {
    case CCfgControls::kNoFunction:
        return true;
    case kDestination:
    case kPresetDestination:
        return IsDestinationKind(kind);
    case kSource:
        return IsSourceKind(kind);
    case kCombo:
        return IsDestinationKind(kind) || IsSourceKind(kind);
    case kDestinationGroupFunction:
        return (subValue == 6 || subValue == 7) && IsDestinationKind(kind);
    case kSourceGroupFunction:
        return subValue == 6 && IsSourceKind(kind);
    default:
        return false;
    }
}

bool QJKeyRules::IsCompatible(const CCfgControls& key, int kind)
{
    return IsCompatible(key.function, key.lookupKey, kind);
}

int QJKeyRules::NextCompatibleRow(const CCfgPartition& partition, int row, int kind)
{
    // The search begins after the given row, so row 0 covers the whole partition and row 256 gives
    // -1.
    for (int next = row + 1; next <= kKeyRows; ++next)
    {
        const CCfgControls* key = partition.Control(next - 1);
        if (key != nullptr && IsCompatible(*key, kind))
            return next;
    }
    return -1;
}

int QJKeyRules::PasteRepetitions(int firstRow, int lastRow, int clipboardKeys)
{
    if (clipboardKeys <= 0)
        return 0;
    // Rows 1 to 7 with three keys give 7 / 3 = 2 passes, and row 7 stays untouched. A single row
    // always gives one pass, which may run on below it.
    return firstRow == lastRow ? 1 : (lastRow - firstRow + 1) / clipboardKeys;
}

QJKeyRules::DropPlan QJKeyRules::PlanDrop(int firstRow, int lastRow, int targetRow, int dragged, int gridRows)
{
    // The difference counts the rows from firstRow up to gridRows - 1, so gridRows lies one above
    // the last row that can be filled.
    const int perPass = std::min(dragged, gridRows - firstRow);
    if (perPass <= 0)
        return {targetRow, 0, 0};
    if (firstRow == lastRow || targetRow < firstRow || targetRow > lastRow)
        return {targetRow, 1, perPass};
    const int selected = lastRow - firstRow + 1;
    const int passes = selected / perPass;
    // For a selection of seven rows, three names give two passes of three; nine names give no full
    // pass, so the first seven go once.
    return passes == 0 ? DropPlan{firstRow, 1, selected} : DropPlan{firstRow, passes, perPass};
}

bool QJKeyRules::HasAttributes(const CCfgControls& key)
{
    const CCfgCtrlAttrib& attributes = key.attributes;
    return attributes.param4 != -1 || attributes.param5 != -1 || attributes.alternateValue != -1 ||
           attributes.partitionChoice != 0 || attributes.salvo != 0 ||
           (attributes.listChoice != -1 && attributes.listChoice != kUnsetListChoice);
}

uint32_t QJKeyRules::RowColour(const CCfgControls* key)
{
    return key != nullptr && HasAttributes(*key) ? kAttributedRow : kPlainRow;
}

uint32_t QJKeyRules::StripeColour(int row, int pageSize)
{
    // Without a page size the colours alternate by row.
    if (pageSize <= 0)
        return row % 2 == 1 ? kSecondPageHeader : kFirstPageHeader;
    // The row is made zero-based before the division: with pages of 8, rows 1 to 8 get the first
    // colour and 9 to 16 the second.
    return ((row - 1) / pageSize) % 2 == 0 ? kFirstPageHeader : kSecondPageHeader;
}
