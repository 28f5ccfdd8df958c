#pragma once

class CDymList;
class CGridCtrl;

// Shows one DYM list in a grid: a header row with the list's three
// header texts (dark red on grey, the name columns centred over several
// lines), the row labels in column 0 and the two texts of every entry row.
namespace DymListGrid
{
void Show(const CDymList& list, CGridCtrl& grid);
// The width of the list's columns as Show sizes them, before the last one
// is widened to fill the grid.
int Width(const CDymList& list, const CGridCtrl& grid);
// Whether the grid shows the list's texts already: showing it again would
// change nothing.
bool Shows(const CDymList& list, const CGridCtrl& grid);
} // namespace DymListGrid
