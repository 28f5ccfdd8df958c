#pragma once

#include "CButtonDef.h"

#include <cstdint>
#include <utility>

// The 16-segment font of the display cells: per character code 0 to 127
// the segments it lights, one bit per segment; each segment a stroke
// between corners, edge midpoints and the centre of the segment area.
class ZebUmdFont
{
public:
    static constexpr int kSegments = 16;

    // The segments of the character, upper-cased first; none for codes
    // above 127 and for characters the font does not hold.
    static uint16_t Segments(char character);
    struct Point
    {
        int x;
        int y;
    };
    static std::pair<Point, Point> Stroke(int segment, const ButtonRect& area);
};
