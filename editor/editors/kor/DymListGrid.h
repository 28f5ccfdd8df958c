#pragma once

class CDymList;
class CGridCtrl;

// Shows one DYM list in a grid: a header row with the list's three
// header texts (dark red on grey, the name columns centred over several
// lines), the row labels in column 0 and the two texts of every entry row.
namespace DymListGrid
{
void Show(const CDymList& list, CGridCtrl& grid);
} // namespace DymListGrid
