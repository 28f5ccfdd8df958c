#pragma once

#include "CButtonDef.h"

#include <vector>

// Where the ZEB-64/128/192 face puts its keys and areas. C is the view's
// client rectangle, R the rectangle the standard buttons leave.
class Zeb64FaceGeometry
{
public:
    static constexpr int kMaxKeyUnit = 40;

    static int KeyUnit(const ButtonRect& client);
    // The top of the first key row.
    static int FirstRowTop(const ButtonRect& client, const ButtonRect& free);
    // The rectangles of list 0 to 16 * modules - 1.
    static std::vector<ButtonRect> KeyRects(const ButtonRect& client, const ButtonRect& free, int modules);
    static ButtonRect DefaultDestinationArea(const ButtonRect& client, const ButtonRect& free);
    static ButtonRect InfoStripArea(const ButtonRect& free);
    static ButtonRect ModuleMapArea(const ButtonRect& free);
    static ButtonRect KeyArea(const ButtonRect& client, const ButtonRect& free);
};
