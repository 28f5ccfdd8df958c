#pragma once

#include "CButtonDef.h"

// One character cell of a display line: the character shown, its colour,
// whether it flashes, its LED bar, and where the face last drew it.
class CZebUmdCell
{
public:
    static constexpr int kRed = 1;
    static constexpr int kGreen = 2;
    static constexpr int kOrange = 3;

    // Red, steady, LED off, blank.
    void Reset();

    char character = ' ';
    ButtonRect characterRect;
    bool ledOn = false;
    // Empty for the tally line, which has no LED bars.
    ButtonRect ledRect;
    int flashing = 0;
    int colour = kRed;
};
