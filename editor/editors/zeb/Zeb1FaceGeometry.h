#pragma once

#include "CButtonDef.h"

#include <vector>

// Where the ZEB-1 and ZEB-2 faces put their keys: two rows of key units S
// (22 units wide from x = 0); a row starts with a triple-width label key
// unless it is the ZEB-2's lower row, which holds 22 plain keys.
class Zeb1FaceGeometry
{
public:
    static int KeyUnit(int clientWidth);
    // The black frame behind the keys.
    static ButtonRect Frame(int clientWidth, int top);
    // One rectangle per list index; top is the upper row's top.
    static std::vector<ButtonRect> KeyRects(int clientWidth, int top, bool lowerRowLabelled);
};
