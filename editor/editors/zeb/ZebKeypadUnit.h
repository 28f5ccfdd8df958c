#pragma once

#include <string>

// The unit of a keypad key (its function number) as the keypad lines of a
// panel text name it.
class ZebKeypadUnit
{
public:
    // "00"-"09", "0A"-"0F", "16"-"19"; empty for any other unit.
    static std::string Text(int unit);
    // The text read as hexadecimal, with "16"-"19" back to 16-19; -1 when it
    // is not a hexadecimal number.
    static int Parse(const std::string& text);
};
