/*
 * Converts a key index into its key number, role code, place text and rectangle by plain
 * arithmetic, with the gap at indexes 18 to 21 left out of the source keys.
 */
#include "Kor32Layout.h"

#include "Format.h"

namespace Kor32Layout
{

bool IsSourceKey(int index)
{
    return (index >= kFirstSourceKey && index <= 17) || (index >= 22 && index <= kLastSourceKey);
}

int KeyNumber(int index)
{
    if (!IsSourceKey(index))
        return -1;
    // The two offsets close the gap: index 17 gives 40 and index 22 gives 41.
    return index <= 17 ? index + 23 : index + 19;
}

int RoleCode(int index)
{
    if (!IsSourceKey(index))
        return -1;
    return index <= 17 ? index + 82 : index + 78;
}

std::string SourceKeyPlace(int number, bool halves)
{
    constexpr int kFirstKeyNumber = 26;
    constexpr int kFirstRoleCode = 85;
    constexpr int kSourceKeys = 32;
    const bool lower = halves && number >= kFirstRoleCode && number < kFirstRoleCode + kSourceKeys;
    // Number 41 gives key 16, and so does role code 100 with halves. Without halves, 100 gives 75
    // and falls to the plain number text.
    const int key = number - (lower ? kFirstRoleCode : kFirstKeyNumber) + 1;
    if (key < 1 || key > kSourceKeys)
        return Format("key number %d", number);
    return Format("key %d", key) + (!halves ? "" : lower ? " (lower)" : " (upper)");
}

int NextSourceKey(int index)
{
    return index == 17 ? 22 : index + 1;
}

ButtonRect KeyRect(int index, int left, int width, int top)
{
    // Whole-pixel squares: what the division leaves over stays free at the right.
    const int side = width / kColumns;
    const int row = index <= kWideKey ? 0 : 1;
    // Row 0 holds indexes 0 to 18, the last two columns wide, and row 1 holds 19 to 38, so both
    // fill 20 columns.
    const int column = index <= kWideKey ? index : index - kWideKey - 1;
    const int span = index == kWideKey ? 2 : 1;
    const int x = left + column * side;
    const int y = top + row * side;
    return ButtonRect{x, y, x + span * side, y + side};
}

} // namespace Kor32Layout
