#pragma once

#include "SilentView.h"

#include <array>
#include <string>

// The working view of a round-trip panel: it shows nothing as SilentView does, places the two
// exclude grids where the editor asks, 200 pixels wide, and tells the row
// under a point as a grid of 10-pixel rows would.
class RoundTripView : public SilentView
{
public:
    static constexpr int kGridWidth = 200;
    static constexpr int kRowHeight = 10;

    int PlaceExcludeGrid(int list, const ButtonRect& rect) override
    {
        grids_[static_cast<size_t>(list)] = ButtonRect{rect.left, rect.top, rect.left + kGridWidth, rect.bottom};
        return rect.left + kGridWidth;
    }
    int ExcludeRowAt(int list, int x, int y) override
    {
        const ButtonRect& grid = grids_[static_cast<size_t>(list)];
        if (x < grid.left || x >= grid.right || y < grid.top || y >= grid.bottom)
            return -1;
        return (y - grid.top) / kRowHeight;
    }
    // The point of a row of an exclude grid; nothing when the face placed
    // no grids.
    bool HasGrids() const { return grids_[0].bottom > grids_[0].top; }
    int RowY(int list, int row) const { return grids_[static_cast<size_t>(list)].top + row * kRowHeight + 1; }
    int GridX(int list) const { return grids_[static_cast<size_t>(list)].left + 1; }
    int RowsShown(int list) const
    {
        const ButtonRect& grid = grids_[static_cast<size_t>(list)];
        return (grid.bottom - grid.top) / kRowHeight;
    }

private:
    std::array<ButtonRect, 2> grids_{};
};
