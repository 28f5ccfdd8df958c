#pragma once

#include "CButtonDef.h"

#include <vector>

// Where the ZEB-48 and ZEB-32 faces put their 16 keys (two rows of eight
// squares of a twentieth of the view's width) and the source grid.
class Zeb48FaceGeometry
{
public:
    static constexpr int kKeys = 16;

    static int KeyUnit(int clientWidth);
    // top: the bottom of the rectangle the standard buttons leave, plus 10.
    static std::vector<ButtonRect> KeyRects(const ButtonRect& client, int top);
    static ButtonRect KeyArea(const ButtonRect& client, int top);
    // The room below the keys that the source grid is placed in: the
    // client rectangle with its top lowered to the lowest key bottom,
    // shrunk by 20 on each side and by bottomMargin at the bottom.
    static ButtonRect GridRoom(const ButtonRect& client, int lowestKeyBottom, int bottomMargin);
};
