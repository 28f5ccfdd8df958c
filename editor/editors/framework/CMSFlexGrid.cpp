/*
 * Keeps the cells in one vector, row after row, so with three columns cell (1, 2) is at index 5.
 * Positions are stored unchecked and tested on access: reads outside the grid give defaults or 0,
 * and writes there have no effect on it.
 */
#include "CMSFlexGrid.h"

namespace
{
const CMSFlexGrid::Cell kNoCell;
} // namespace

void CMSFlexGrid::Resize()
{
    // Every cell is emptied, even when the count stays the same, because a new column count shifts
    // the indexes. Sizes of remaining rows and columns are kept. Set the dimensions before filling
    // in texts.
    cells_.assign(static_cast<std::size_t>(rows_ * cols_), Cell{});
    rowHeights_.resize(static_cast<std::size_t>(rows_), kDefaultRowHeight);
    colWidths_.resize(static_cast<std::size_t>(cols_), kDefaultColWidth);
}

void CMSFlexGrid::SetRows(int rows)
{
    rows_ = rows < 0 ? 0 : rows;
    Resize();
}

void CMSFlexGrid::SetCols(int cols)
{
    cols_ = cols < 0 ? 0 : cols;
    Resize();
}

void CMSFlexGrid::SetRow(int row)
{
    row_ = row;
    // Moves the selection end too, so a range needs SetRowSel after SetRow.
    rowSel_ = row;
}

void CMSFlexGrid::SetCol(int col)
{
    col_ = col;
    colSel_ = col;
}

const CMSFlexGrid::Cell& CMSFlexGrid::At(int row, int col) const
{
    return IsCell(row, col) ? cells_[static_cast<std::size_t>(row * cols_ + col)] : kNoCell;
}

const CMSFlexGrid::Cell& CMSFlexGrid::Current() const
{
    return At(row_, col_);
}

CMSFlexGrid::Cell& CMSFlexGrid::CurrentCell()
{
    if (!IsCell(row_, col_))
        return offGrid_ = Cell{};
    return cells_[static_cast<std::size_t>(row_ * cols_ + col_)];
}

std::string CMSFlexGrid::GetTextMatrix(int row, int col) const
{
    return At(row, col).text;
}

void CMSFlexGrid::SetTextMatrix(int row, int col, const std::string& text)
{
    if (IsCell(row, col))
        cells_[static_cast<std::size_t>(row * cols_ + col)].text = text;
}

int CMSFlexGrid::GetRowHeight(int row) const
{
    return row >= 0 && row < rows_ ? rowHeights_[static_cast<std::size_t>(row)] : 0;
}

void CMSFlexGrid::SetRowHeight(int row, int twips)
{
    if (row >= 0 && row < rows_)
        rowHeights_[static_cast<std::size_t>(row)] = twips;
}

int CMSFlexGrid::GetColWidth(int col) const
{
    return col >= 0 && col < cols_ ? colWidths_[static_cast<std::size_t>(col)] : 0;
}

void CMSFlexGrid::SetColWidth(int col, int twips)
{
    if (col >= 0 && col < cols_)
        colWidths_[static_cast<std::size_t>(col)] = twips;
}

void CMSFlexGrid::Clear()
{
    cells_.assign(cells_.size(), Cell{});
}
