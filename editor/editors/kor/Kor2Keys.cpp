/*
 * Translates between the key indexes of the face and the unit values and codes of its keypad,
 * using two tables that share the unit value as index.
 */
#include "Kor2Keys.h"

#include <array>

namespace Kor2Keys
{
namespace
{

// Key index of the unit values 0..19.
constexpr std::array<int, 20> kKeyOfUnit = {30, 7,  8,  9,  10, 11, 26, 27, 28, 29,
                                            12, 13, 14, 31, 32, 33, 15, 16, 34, 35};
// Must keep the order and length of kKeyOfUnit: unit 16 is key 15 with code "16".
constexpr const char* kCodes[] = {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09",
                                  "0A", "0B", "0C", "0D", "0E", "0F", "16", "17", "18", "19"};

} // namespace

bool IsKeypadKey(int index)
{
    return (index >= 7 && index <= 16) || (index >= 26 && index <= 35);
}

bool IsDirectKey(int index)
{
    return index >= kFirstDirectKey && index <= kFirstDirectKey + 3;
}

std::string UnitCode(int index)
{
    // Searches the table backwards: key 26 is found at unit 6, giving "06".
    for (size_t unit = 0; unit < kKeyOfUnit.size(); ++unit)
        if (kKeyOfUnit[unit] == index)
            return kCodes[unit];
    return {};
}

int KeyOfUnit(int unit)
{
    return unit >= 0 && unit < static_cast<int>(kKeyOfUnit.size()) ? kKeyOfUnit[static_cast<size_t>(unit)] : -1;
}

int NextKey(int index)
{
    return index == 16 ? 26 : index + 1;
}

} // namespace Kor2Keys
