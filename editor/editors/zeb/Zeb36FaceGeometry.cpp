/*
 * Lays out rows of square keys below the standard buttons and a strip of four info cells near the
 * view's top. Both scale with KeyUnit; the key rectangles follow list order, so entry 22 * row +
 * key belongs to that row and column.
 */
#include "Zeb36FaceGeometry.h"

namespace
{
constexpr int kRowsTop = 50;
constexpr int kFirstRowOfSecondPanel = 2;
constexpr int kInfoCells = 4;
constexpr int kInfoUnits = 12;
} // namespace

int Zeb36FaceGeometry::KeyUnit(int clientWidth)
{
    return clientWidth / kRowKeys;
}

std::vector<ButtonRect> Zeb36FaceGeometry::KeyRects(const ButtonRect& client, int freeBottom, int rows)
{
    const int unit = KeyUnit(client.right - client.left);
    std::vector<ButtonRect> rects;
    for (int row = 0; row < rows; ++row)
    {
        // With a unit of 50, the rows start 50, 100, 200 and 250 below freeBottom: from row 2 on,
        // one unit is skipped.
        const int top = freeBottom + kRowsTop + row * unit + (row >= kFirstRowOfSecondPanel ? unit : 0);
        for (int key = 0; key < kRowKeys; ++key)
        {
            const int left = client.left + key * unit;
            rects.push_back({left, top, left + unit, top + unit});
        }
    }
    return rects;
}

std::vector<ButtonRect> Zeb36FaceGeometry::InfoCells(const ButtonRect& client, const ButtonRect& free)
{
    const int unit = KeyUnit(client.right - client.left);
    return InfoCellsAt(free.left + unit / 2, client.top + unit / 2, unit);
}

std::vector<ButtonRect> Zeb36FaceGeometry::InfoCellsAt(int left, int top, int unit)
{
    // Twelve units divide evenly by four, so each cell is exactly three units wide.
    const int cellWidth = kInfoUnits * unit / kInfoCells;
    std::vector<ButtonRect> cells;
    for (int cell = 0; cell < kInfoCells; ++cell)
    {
        cells.push_back({left + cell * cellWidth, top, left + (cell + 1) * cellWidth, top + unit + 4});
    }
    return cells;
}
