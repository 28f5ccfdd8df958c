#pragma once

#include "CButtonDef.h"

#include <vector>

// Where the ZEB-MX and ZEB-SX faces put their parts: a black body twenty
// key units wide and four high, the keypad block and the function keys at
// its right, the eight machine-control keys with their plates at its
// left. The key unit is a twentieth of the view's width less a
// thousandth.
class ZebMXFaceGeometry
{
public:
    static constexpr int kKeys = 38;
    static constexpr int kFirstControlKey = 15;
    static constexpr int kControlKeys = 8;

    struct Face
    {
        int unit = 0;
        ButtonRect body;
        ButtonRect defaultDestinationBox;
        // One rectangle a key, in key-list order.
        std::vector<ButtonRect> keys;
        // The note plate at the top left and the plates above the
        // machine-control keys, in key order.
        ButtonRect notePlate;
        std::vector<ButtonRect> plates;
        ButtonRect caption;
    };

    // buttonsBottom: the bottom of the rectangle the standard buttons take.
    static Face Compute(const ButtonRect& client, int buttonsBottom);
    static int KeyUnit(int clientWidth);
};
