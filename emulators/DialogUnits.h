#pragma once

#include "PanelVariant.h"

#include <QRect>

// Dialog layouts are given in dialog units of an 8-point dialog font at
// 96 dpi: 6/4 pixel across and 13/8 pixel down, rounded to the nearest pixel.
namespace DialogUnits
{

inline int X(int units)
{
    return (units * 6 + 2) / 4;
}
inline int Y(int units)
{
    return (units * 13 + 4) / 8;
}
inline QRect Rect(const DialogRect& r)
{
    return QRect(X(r.x), Y(r.y), X(r.width), Y(r.height));
}

} // namespace DialogUnits
