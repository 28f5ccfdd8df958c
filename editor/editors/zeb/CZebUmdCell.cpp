/*
 * Puts a cell back to blank; its two rectangles stay as they are.
 */
#include "CZebUmdCell.h"

void CZebUmdCell::Reset()
{
    colour = kRed;
    flashing = 0;
    ledOn = false;
    character = ' ';
}
