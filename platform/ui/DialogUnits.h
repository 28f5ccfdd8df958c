#pragma once

#include <QRect>

// Position and size of a control in dialog units, as dialog templates give
// them.
struct DialogRect
{
    int x;
    int y;
    int cx;
    int cy;
};

// Dialog units of the 8-point dialog font at 96 dpi: 6/4 pixel across and
// 13/8 pixel down, rounded to the nearest pixel as Windows maps dialog
// rectangles. Every dialog and emulator of the tree converts through
// here.
namespace DialogUnits
{

constexpr int X(int units)
{
    return (units * 6 + 2) / 4;
}

constexpr int Y(int units)
{
    return (units * 13 + 4) / 8;
}

inline QRect ToPixels(const DialogRect& rect)
{
    return QRect(X(rect.x), Y(rect.y), X(rect.cx), Y(rect.cy));
}

} // namespace DialogUnits
