#pragma once

#include <string>
#include <vector>

class CGridWidget;

// Whether the header cells of a grid show their texts whole: each text
// fits its cell with the cell's margins (on the lines it breaks into where
// its cell breaks lines), and its column ends inside the grid unless the
// grid scrolls sideways to it. Blank titles are left out. One line
// each for the failure report, "CGridWidget 'Device Name' needs 96 px, has
// 80".
namespace GridHeaderText
{
std::vector<std::string> Cut(const CGridWidget& grid);
} // namespace GridHeaderText
