#pragma once

#include <vector>

// How the columns of a grid panel's list grids and of the GPIO grid share
// the width their grid shows. Each column asks for the width of its header
// text (natural) and needs at least the width of its longest word or cell
// text (least). Fonts wider than the panel's own make the natural widths
// outgrow the fixed grid width; the columns then give up width so that the
// last one still ends inside the grid.
class ZebGridColumns
{
public:
    // A column never asks for less than its least width.
    // The natural widths when they fit in `available`, the last one widened
    // to fill it when fillLast is set. Otherwise each column is narrowed
    // toward its least width in proportion to the width it can give up;
    // when even the least widths do not fit, all are scaled to them. The
    // narrowed widths add up to `available` exactly.
    static std::vector<int> Fit(const std::vector<int>& asked, const std::vector<int>& least, int available,
                                bool fillLast);

private:
    static std::vector<int> Narrow(const std::vector<int>& natural, const std::vector<int>& least, int available);
    static std::vector<int> Scale(const std::vector<int>& widths, int available);
};
