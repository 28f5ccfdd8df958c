/*
 * Turns a character into a 16-bit mask of lit segments, and a segment number into the two end
 * points of its line. The masks come from a table built at compile time, so a lookup is one array
 * read. The strokes join places on a 3 by 3 grid that is laid over the caller's rectangle. Bit n
 * of a mask and segment n of the strokes mean the same line, so both tables must keep one
 * numbering.
 */
#include "ZebUmdFont.h"

#include <array>
#include <cctype>

namespace
{
struct Glyph
{
    int code;
    uint16_t segments;
};

// Characters that light segments; bit n is segment n.
constexpr Glyph kGlyphs[] = {
    {36, 0xE997},  // $
    {40, 0xC207},  // (
    {41, 0xE043},  // )
    {42, 0x1DB8},  // *
    {43, 0x0990},  // +
    {44, 0x0400},  // ,
    {45, 0x0180},  // -
    {47, 0x0420},  // /
    {48, 0xE667},  // 0
    {49, 0xC811},  // 1
    {50, 0xC3C3},  // 2
    {51, 0xE1C3},  // 3
    {52, 0x21C4},  // 4
    {53, 0xE187},  // 5
    {54, 0xE387},  // 6
    {55, 0x0423},  // 7
    {56, 0xE3C7},  // 8
    {57, 0x21C7},  // 9
    {60, 0x1020},  // <
    {61, 0xC180},  // =
    {62, 0x0408},  // >
    {65, 0x23C7},  // A
    {66, 0xE953},  // B
    {67, 0xC207},  // C
    {68, 0xE853},  // D
    {69, 0xC387},  // E
    {70, 0x0387},  // F
    {71, 0xE307},  // G
    {72, 0x23C4},  // H
    {73, 0xC813},  // I
    {74, 0xE240},  // J
    {75, 0x1830},  // K
    {76, 0xC204},  // L
    {77, 0x226C},  // M
    {78, 0x324C},  // N
    {79, 0xE247},  // O
    {80, 0x03C7},  // P
    {81, 0xF247},  // Q
    {82, 0x13C7},  // R
    {83, 0xE187},  // S
    {84, 0x0813},  // T
    {85, 0xE244},  // U
    {86, 0x0624},  // V
    {87, 0x3644},  // W
    {88, 0x1428},  // X
    {89, 0x0828},  // Y
    {90, 0xC423},  // Z
    {91, 0x8812},  // [
    {92, 0x1008},  // backslash
    {93, 0x4811},  // ]
    {94, 0x0060},  // ^
    {95, 0xC000},  // _
    {96, 0x0008},  // backquote
    {123, 0x8892}, // {
    {124, 0x0810}, // |
    {125, 0x4911}, // }
};

// Codes that kGlyphs does not list stay 0 and light nothing. A listed code must be below 128, else
// the constant evaluation does not compile.
constexpr std::array<uint16_t, 128> BuildTable()
{
    std::array<uint16_t, 128> table{};
    for (const Glyph& glyph : kGlyphs)
        table[static_cast<size_t>(glyph.code)] = glyph.segments;
    return table;
}

constexpr std::array<uint16_t, 128> kTable = BuildTable();

// The order counts: place % 3 is the column and place / 3 the row, so kRightMiddle, 5, is column 2
// of row 1.
enum Place
{
    kLeftTop,
    kMiddleTop,
    kRightTop,
    kLeftMiddle,
    kCentre,
    kRightMiddle,
    kLeftBottom,
    kMiddleBottom,
    kRightBottom
};

// Segment n runs from kStrokes[n][0] to kStrokes[n][1].
constexpr Place kStrokes[ZebUmdFont::kSegments][2] = {
    {kLeftTop, kMiddleTop},  {kMiddleTop, kRightTop},      {kLeftTop, kLeftMiddle},      {kLeftTop, kCentre},
    {kMiddleTop, kCentre},   {kCentre, kRightTop},         {kRightTop, kRightMiddle},    {kLeftMiddle, kCentre},
    {kCentre, kRightMiddle}, {kLeftMiddle, kLeftBottom},   {kLeftBottom, kCentre},       {kCentre, kMiddleBottom},
    {kCentre, kRightBottom}, {kRightMiddle, kRightBottom}, {kLeftBottom, kMiddleBottom}, {kMiddleBottom, kRightBottom},
};

ZebUmdFont::Point PointOf(Place place, const ButtonRect& area)
{
    // The middle is rounded down: from left 10 to right 19 the columns are 10, 14 and 19.
    const int xs[] = {area.left, area.left + (area.right - area.left) / 2, area.right};
    const int ys[] = {area.top, area.top + (area.bottom - area.top) / 2, area.bottom};
    return {xs[place % 3], ys[place / 3]};
}
} // namespace

uint16_t ZebUmdFont::Segments(char character)
{
    // Plain char may be signed; the cast keeps codes above 127 from becoming negative indexes.
    const auto code = static_cast<unsigned char>(character);
    return code < kTable.size() ? kTable[static_cast<unsigned char>(std::toupper(code))] : 0;
}

// For '-', mask 0x0180, bits 7 and 8 are set, and their strokes run from the left middle to the
// centre and on to the right middle.
std::pair<ZebUmdFont::Point, ZebUmdFont::Point> ZebUmdFont::Stroke(int segment, const ButtonRect& area)
{
    // Any other segment number yields two points at 0, 0.
    if (segment < 0 || segment >= kSegments)
        return {};
    return {PointOf(kStrokes[segment][0], area), PointOf(kStrokes[segment][1], area)};
}
