/*
 * Turns the unit field of a keypad line into a number.
 */
#include "KeypadUnitField.h"

#include <cstdio>

namespace KeypadUnitField
{

int Read(const std::string& field)
{
    unsigned hex = 0;
    if (std::sscanf(field.c_str(), "%x", &hex) != 1)
        return -1;
    if (hex <= 15)
        return static_cast<int>(hex);
    // "FF" is 255 in hexadecimal and has no decimal reading, so it gives -1.
    int decimal = 0;
    return std::sscanf(field.c_str(), "%d", &decimal) == 1 ? decimal : -1;
}

} // namespace KeypadUnitField
