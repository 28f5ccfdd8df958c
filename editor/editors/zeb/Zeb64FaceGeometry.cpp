/*
 * Computes key rectangles for a panel of up to several modules and the areas that go with them.
 * KeyRects first stacks all keys in rows of 16, then SpreadBand moves the later modules of each
 * full band of four to the right where the view has room. Rectangles are overwritten in place, so
 * a key keeps its list index wherever it is shown. The unit and the first row's top come from the
 * same client rectangle throughout, which keeps the parts aligned.
 */
#include "Zeb64FaceGeometry.h"

#include <algorithm>

namespace
{
constexpr int kRowKeys = 16;
constexpr int kHalfRowKeys = 8;
constexpr int kBandKeys = 64;
constexpr int kModulesPerBand = 4;
constexpr int kPairGap = 2;

int Width(const ButtonRect& rect)
{
    return rect.right - rect.left;
}

ButtonRect Square(const ButtonRect& client, int unit, int column, int rowTop)
{
    const int left = client.left + column * unit;
    return {left, rowTop, left + unit, rowTop + unit};
}

// Moves eight keys of a band to the given row from the given column on.
void MoveEight(std::vector<ButtonRect>& rects, const ButtonRect& client, int unit, int first, int rowTop,
               int firstColumn)
{
    for (int key = 0; key < kHalfRowKeys; ++key)
    {
        rects[static_cast<size_t>(first + key)] = Square(client, unit, firstColumn + key, rowTop);
    }
}

int RowTop(int firstTop, int unit, int row)
{
    // Two rows that form a module touch, and each pair is set 2 lower than plain stacking: with a
    // unit of 40, row 5 starts 204 below the first.
    return firstTop + row * unit + kPairGap * (row / 2);
}

// A band of four modules shows as two rows of three or four modules when
// the view is wide enough; rows that lose their keys stay empty.
void SpreadBand(std::vector<ButtonRect>& rects, const ButtonRect& client, int unit, int firstTop, int band)
{
    const int width = Width(client);
    // At the largest unit of 40, three modules across need more than 960 and four need more than
    // 1280; at exactly 960 the band stays as stacked.
    if (3 * kHalfRowKeys * unit >= width)
    {
        return;
    }
    const int first = band * kBandKeys;
    const int row = band * kModulesPerBand;
    // Entries 32 to 39 and 48 to 55 are the upper and lower row of the band's third module, so
    // they move together to columns 16 to 23.
    MoveEight(rects, client, unit, first + 32, RowTop(firstTop, unit, row), kRowKeys);
    MoveEight(rects, client, unit, first + 48, RowTop(firstTop, unit, row + 1), kRowKeys);
    const bool fourAcross = 4 * kHalfRowKeys * unit < width;
    // The fourth module, entries 40 to 47 and 56 to 63, goes beside the third if four fit.
    // Otherwise it drops to the left end of the third and fourth rows, which the third module has
    // just left.
    MoveEight(rects, client, unit, first + 40, RowTop(firstTop, unit, fourAcross ? row : row + 2),
              fourAcross ? kRowKeys + kHalfRowKeys : 0);
    MoveEight(rects, client, unit, first + 56, RowTop(firstTop, unit, fourAcross ? row + 1 : row + 3),
              fourAcross ? kRowKeys + kHalfRowKeys : 0);
}
} // namespace

int Zeb64FaceGeometry::KeyUnit(const ButtonRect& client)
{
    return std::min(Width(client) / kRowKeys, kMaxKeyUnit);
}

int Zeb64FaceGeometry::FirstRowTop(const ButtonRect& client, const ButtonRect& free)
{
    // The same width test as for four modules across, so the larger distance of 70 goes with the
    // widest arrangement.
    return 2 * kRowKeys * KeyUnit(client) < Width(client) ? free.bottom + 70 : free.bottom + 5;
}

std::vector<ButtonRect> Zeb64FaceGeometry::KeyRects(const ButtonRect& client, const ButtonRect& free, int modules)
{
    const int unit = KeyUnit(client);
    const int top = FirstRowTop(client, free);
    std::vector<ButtonRect> rects;
    for (int row = 0; row < modules; ++row)
    {
        const int rowTop = RowTop(top, unit, row);
        for (int column = 0; column < kRowKeys; ++column)
        {
            rects.push_back(Square(client, unit, column, rowTop));
        }
    }
    // The division drops an incomplete band: with 6 modules only the first four are spread, and
    // rows 4 and 5 stay stacked.
    for (int band = 0; band < modules / kModulesPerBand; ++band)
    {
        SpreadBand(rects, client, unit, top, band);
    }
    return rects;
}

ButtonRect Zeb64FaceGeometry::DefaultDestinationArea(const ButtonRect& client, const ButtonRect& free)
{
    const int unit = KeyUnit(client);
    // For a unit of 40 the area starts 26 + 160 + 20 = 206 from the client's left edge and is 120
    // by 60.
    const int left = client.left + 2 * unit / 3 + std::min(4 * unit, 200) + unit / 2;
    const int top = free.top + 10;
    return {left, top, left + std::min(3 * unit, 200), top + std::min(3 * unit / 2, 80)};
}

ButtonRect Zeb64FaceGeometry::InfoStripArea(const ButtonRect& free)
{
    return {free.left + 210, free.top + 68, free.left + 540, free.bottom};
}

ButtonRect Zeb64FaceGeometry::ModuleMapArea(const ButtonRect& free)
{
    return {free.left + 10, free.top, free.left + 200, free.top + 100};
}

ButtonRect Zeb64FaceGeometry::KeyArea(const ButtonRect& client, const ButtonRect& free)
{
    const int unit = KeyUnit(client);
    const int top = FirstRowTop(client, free);
    return {client.left, top, client.left + 20 * unit, top + 2 * unit};
}
