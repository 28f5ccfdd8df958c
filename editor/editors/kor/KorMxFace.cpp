/*
 * Computes the whole face from one unit, w, a twentieth of the view width, so that all parts scale
 * together. The left thirteen units hold the display and the level keys, the right seven the key
 * block.
 */
#include "KorMxFace.h"

namespace KorMxFace
{

Geometry Compute(int left, int right, int top)
{
    // Integer division drops the remainder: a width of 1010 gives w = 50 and a face 1000 wide,
    // leaving ten pixels free on the right.
    const int w = (right - left) / 20;
    const int h = w / 2;
    const int q = w / 4;
    const int e = h / 4;
    const int faceRight = left + 20 * w;
    const int bottom = top + 4 * w;
    Geometry g{};
    g.body = {left, top, faceRight, bottom};
    g.modelLabel = {faceRight - 9 * w - h, bottom - w, faceRight - 7 * w - h, bottom};
    g.surround = {left + q, top + q, left + 13 * w - q, top + 2 * w - q};
    const int x0 = left + q + e;
    const int y0 = top + q + e;
    const int y2 = top + 2 * w - q - e;
    g.display = {x0, y0, x0 + 2 * w, y0 + h};
    for (int index = 0; index < 28; ++index)
    {
        // Seven keys to a row: index 9 lands in column 2 of row 1.
        const int x = left + 13 * w + (index % 7) * w;
        const int y = top + (index / 7) * w;
        g.keys[static_cast<size_t>(index)] = {x, y, x + w, y + w};
    }
    g.keys[28] = {left + h, top + 2 * w, left + h + w, top + 3 * w};
    g.keys[29] = {left + h, top + 3 * w, left + h + w, top + 4 * w};
    const int gap = (12 * w) / 40;
    for (int level = 0, x = left + 2 * w; level < 8; ++level, x += w + gap)
    {
        const int index = kFirstLevelKey + level;
        g.keys[static_cast<size_t>(index)] = {x, top + 2 * w, x + w, top + 3 * w};
        const int cx = x + w / 2;
        const bool odd = index % 2 != 0;
        // Windows are 2w wide but keys stand only about 1.3w apart, so neighbours alternate
        // between the upper row (odd) and the lower row (even). An odd key's line climbs between
        // two lower windows to its own.
        g.levelWindows[static_cast<size_t>(level)] =
            odd ? ButtonRect{cx - w, y0, cx + w, y0 + h} : ButtonRect{cx - w, y2 - h, cx + w, y2};
        g.levelLines[static_cast<size_t>(level)] = odd ? Line{cx, y2 - h / 16, y0 + h + h / 8} : Line{-1, 0, 0};
    }
    return g;
}

} // namespace KorMxFace
