/*
 * Maps the number keys of the face to their units and back through one table, so both directions
 * agree. The first and last column of each seven-key row hold no number key, which is why the
 * index ranges have gaps.
 */
#include "KorMxKeys.h"

namespace KorMxKeys
{
namespace
{

struct UnitKey
{
    int index;
    const char* code;
    int unit;
};

// Codes are stored, not computed: units up to 15 are hexadecimal ("0A" for 10), but 16 to 19 keep
// their decimal digits.
constexpr UnitKey kUnits[] = {
    {1, "01", 1},   {2, "02", 2},   {3, "03", 3},   {4, "0A", 10},  {5, "16", 16},  {8, "04", 4},   {9, "05", 5},
    {10, "06", 6},  {11, "0B", 11}, {12, "17", 17}, {15, "07", 7},  {16, "08", 8},  {17, "09", 9},  {18, "0C", 12},
    {19, "18", 18}, {22, "0F", 15}, {23, "00", 0},  {24, "0E", 14}, {25, "0D", 13}, {26, "19", 19},
};

} // namespace

bool IsNumberKey(int index)
{
    return (index >= 1 && index <= 5) || (index >= 8 && index <= 12) || (index >= 15 && index <= 19) ||
           (index >= 22 && index <= 26);
}

std::string UnitCode(int index)
{
    for (const UnitKey& key : kUnits)
        if (key.index == index)
            return key.code;
    return {};
}

int KeyOfUnit(int unit)
{
    for (const UnitKey& key : kUnits)
        if (key.unit == unit)
            return key.index;
    return -1;
}

int NextKey(int index)
{
    switch (index)
    {
    case 5:
        return 8;
    case 12:
        return 15;
    case 19:
        return 22;
    // After the last number key, 26, this gives 27, which IsNumberKey rejects.
    default:
        return index + 1;
    }
}

} // namespace KorMxKeys
