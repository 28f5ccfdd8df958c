/*
 * Places the keys in list order, eight to a row, and derives the areas around them from the same
 * unit. Callers pass the top of the keys, and later the lowest key bottom to GridRoom.
 */
#include "Zeb48FaceGeometry.h"

#include <algorithm>

namespace
{
constexpr int kUnitsAcross = 20;
constexpr int kRowKeys = 8;
constexpr int kLeftMargin = 10;
constexpr int kGridMargin = 20;
} // namespace

int Zeb48FaceGeometry::KeyUnit(int clientWidth)
{
    return clientWidth / kUnitsAcross;
}

std::vector<ButtonRect> Zeb48FaceGeometry::KeyRects(const ButtonRect& client, int top)
{
    const int unit = KeyUnit(client.right - client.left);
    std::vector<ButtonRect> rects;
    for (int key = 0; key < kKeys; ++key)
    {
        // In a view 1000 wide the unit is 50, so key 10 is in column 2 of the second row, 110 from
        // the left edge.
        const int left = client.left + kLeftMargin + (key % kRowKeys) * unit;
        const int keyTop = top + (key / kRowKeys) * unit;
        rects.push_back({left, keyTop, left + unit, keyTop + unit});
    }
    return rects;
}

ButtonRect Zeb48FaceGeometry::KeyArea(const ButtonRect& client, int top)
{
    const int unit = KeyUnit(client.right - client.left);
    return {client.left, top, client.left + kUnitsAcross * unit, top + 2 * unit};
}

ButtonRect Zeb48FaceGeometry::GridRoom(const ButtonRect& client, int lowestKeyBottom, int bottomMargin)
{
    // The larger value keeps the grid inside the view when the key bottom lies above the client's
    // top.
    const int top = std::max(client.top, lowestKeyBottom);
    return {client.left + kGridMargin, top + kGridMargin, client.right - kGridMargin, client.bottom - bottomMargin};
}
