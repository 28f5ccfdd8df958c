#pragma once

#include "CButtonDef.h"

#include <vector>

// Where the keys of a grid-panel face lie, from the width of the working
// view and the top of the key area (20 below the standard buttons). The
// key unit is J = width / 22 - width / 1000.
class ZebGridPanelGeometry
{
public:
    static int Unit(int width);
    // The centred key block of the ZEBDTA (eight keypad keys a row) and
    // ZEBDTB (ten a row); rects in key-list order.
    static std::vector<ButtonRect> CentredKeys(int width, int top, int keypadPerRow);
    static ButtonRect CentredBody(int width, int top);
    // The strip of the ZEBMMA (16 keypad keys in one run) and ZEBMMB (two
    // runs of ten).
    static std::vector<ButtonRect> StripKeys(int width, int top, int keypadKeys);
    static ButtonRect StripBody(int width, int top);
};
