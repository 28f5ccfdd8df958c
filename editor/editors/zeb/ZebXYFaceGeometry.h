#pragma once

#include "CButtonDef.h"

#include <vector>

// Where the ZEB-XY face puts its parts: a row of nine legends over three
// rows of keys on a black body. The key unit is a 22nd of the view's width
// less a thousandth; the other sizes are fractions of it.
class ZebXYFaceGeometry
{
public:
    static constexpr int kLegends = 9;
    static constexpr int kKeys = 54;

    struct Face
    {
        int unit = 0;
        ButtonRect body;
        ButtonRect defaultDestinationBox;
        // The legends, then the keys by key number: the key list's order.
        std::vector<ButtonRect> entries;
    };

    // buttonsBottom: the bottom of the rectangle the standard buttons take.
    static Face Compute(const ButtonRect& client, int buttonsBottom);
    static int KeyUnit(int clientWidth);
};
