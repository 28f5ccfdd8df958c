#pragma once

#include "CButtonDef.h"

#include <array>

class CDymList;

// What the DYM editor asks of a working view that shows its four lists in
// grids: the view shows the editor's lists (and writes what the user types
// back into them) and tells which row lies under a point.
class IDymListHost
{
public:
    virtual ~IDymListHost() = default;

    // The four lists (sources, destinations, source and destination keypad
    // groups) and where their grids go.
    virtual void ShowDymLists(const std::array<CDymList*, 4>& lists, const std::array<ButtonRect, 4>& rects) = 0;
    // The width list's grid needs to show the list's columns whole beside
    // a vertical scroll bar.
    virtual int DymListWidth(int list, const CDymList& entries) const = 0;
    // The height list's grid needs to show its header row and that many
    // entry rows whole, with room for a horizontal scroll bar; 0 where a
    // host's grids need none.
    virtual int DymListHeight(int, int) const { return 0; }
    // The row of list's grid under a point of the view (0 the header row);
    // -1 when the point is on no cell.
    virtual int DymListRowAt(int list, int x, int y) const = 0;
};
