#pragma once

#include <string>

// The unit field of a keypad line: read as hexadecimal, and when that gives
// more than 15, read again as decimal, so "00" to "0F" are 0 to 15 and "16"
// to "19" are 16 to 19. Both reads stop at the first character that does
// not fit, as the panels' own readers do ("1A" gives 1).
namespace KeypadUnitField
{
// -1 when the field does not start with a number.
int Read(const std::string& field);
} // namespace KeypadUnitField
