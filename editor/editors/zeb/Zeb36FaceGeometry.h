#pragma once

#include "CButtonDef.h"

#include <vector>

// Where the ZEB-36 and ZEB-36-2 faces put their keys: rows of 22 squares
// of a 22nd of the view's width, one key height of space between the two
// panels of the ZEB-36-2.
class Zeb36FaceGeometry
{
public:
    static constexpr int kRowKeys = 22;

    static int KeyUnit(int clientWidth);
    // freeBottom: the bottom of the rectangle the standard buttons leave.
    static std::vector<ButtonRect> KeyRects(const ButtonRect& client, int freeBottom, int rows);
    // The info strip's four cells.
    static std::vector<ButtonRect> InfoCells(const ButtonRect& client, const ButtonRect& free);
    // Four cells of a strip twelve units wide and one unit and 4 high.
    static std::vector<ButtonRect> InfoCellsAt(int left, int top, int unit);
};
