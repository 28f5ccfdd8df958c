// Focus, selection and cell geometry of the grid.
#include "CGridCtrl.h"

#include "CGridCellBase.h"
#include "GridViewRules.h"

#include <algorithm>

bool CGridCtrl::IsValid(int row, int col) const
{
    return row >= 0 && row < GetRowCount() && col >= 0 && col < GetColumnCount();
}

bool CGridCtrl::IsValid(const CCellRange& range) const
{
    return range.IsValid() && range.GetMaxRow() < GetRowCount() && range.GetMaxCol() < GetColumnCount();
}

// Does not check the range: a negative index counts as fixed, so callers that need a real cell
// must also use IsValid.
bool CGridCtrl::IsCellFixed(int row, int col) const
{
    return row < fixedRows_ || col < fixedCols_;
}

bool CGridCtrl::IsCellEditable(int row, int col) const
{
    return editable_ && !(GetItemState(row, col) & GVIS_READONLY);
}

bool CGridCtrl::IsCellSelected(int row, int col) const
{
    return (GetItemState(row, col) & GVIS_SELECTED) != 0;
}

void CGridCtrl::RepaintCell(int row, int col)
{
    if (IsCellVisible(row, col))
        InvalidateCellRect(row, col);
}

void CGridCtrl::InvalidateCellRect(int row, int col)
{
    QRect rect;
    // GetCellRect leaves out the pixel on the right and bottom that belongs to the grid line, so
    // the area is widened to include it.
    if (view_ && allowDraw_ && GetCellRect(row, col, rect))
        view_->InvalidateRect(rect.adjusted(0, 0, 1, 1));
}

// The result tells whether the cell exists, not whether anything was repainted; a valid cell that
// is scrolled away also gives true.
bool CGridCtrl::RedrawCell(int row, int col)
{
    if (!IsValid(row, col))
        return false;
    RepaintCell(row, col);
    return true;
}

// Repaints the fixed cells above and beside a cell that gains or loses the focus. Those of a
// column or row shared with the other cell are left alone. SetFocusCell calls it once for each of
// the two cells.
void CGridCtrl::RedrawFocusTrack(const CCellID& cell, const CCellID& other)
{
    if (!trackFocusCell_)
        return;
    if (cell.col != other.col)
        for (int row = 0; row < fixedRows_; ++row)
            RedrawCell(row, cell.col);
    if (cell.row != other.row)
        for (int col = 0; col < fixedCols_; ++col)
            RedrawCell(cell.row, col);
}

// Moves the focus and returns the cell that had it. An index in the fixed area is moved to the
// first data row or column, while a negative one is kept, so (-1, -1) takes the focus away without
// giving it to another cell.
CCellID CGridCtrl::SetFocusCell(int row, int col)
{
    if (CCellID(row, col) == focusCell_)
        return focusCell_;
    const CCellID previous = focusCell_;
    if (row >= 0 && row < fixedRows_)
        row = fixedRows_;
    if (col >= 0 && col < fixedCols_)
        col = fixedCols_;
    const CCellID next(row, col);
    // The old focus cell may no longer exist, for instance when it is still (-1, -1), so its state
    // is touched only if it is valid.
    if (IsValid(previous))
    {
        SetItemState(previous.row, previous.col, GetItemState(previous.row, previous.col) & ~GVIS_FOCUSED);
        RedrawCell(previous.row, previous.col);
        RedrawFocusTrack(previous, next);
    }
    focusCell_ = next;
    if (IsValid(focusCell_))
    {
        SetItemState(row, col, GetItemState(row, col) | GVIS_FOCUSED);
        RedrawCell(row, col);
        RedrawFocusTrack(focusCell_, previous);
    }
    return previous;
}

void CGridCtrl::SetSelectedRange(const CCellRange& range, bool forceRepaint, bool select)
{
    SetSelectedRange(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol(), forceRepaint, select);
}

// Clears the selected state of every stored cell, including those inside the range. The ones
// inside are not repainted here, because SelectBlock selects them again and repaints them.
void CGridCtrl::DeselectOutside(const CCellRange& range)
{
    // Works on a copy because entries are erased from selectedCells_ during the loop, which would
    // invalidate the iterator.
    const SelectionMap selected = selectedCells_;
    for (const auto& [key, cell] : selected)
    {
        // An entry outside the grid has no cell whose state could be cleared, so it is removed
        // from the map directly.
        if (!IsValid(cell))
        {
            selectedCells_.erase(key);
            continue;
        }
        SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) & ~GVIS_SELECTED);
        if (!range.InRange(cell))
            RepaintCell(cell.row, cell.col);
    }
}

// Selects the cells of previousSelectedCells_ again, so that a new block is added to them instead
// of replacing them.
void CGridCtrl::RestorePreviousSelection()
{
    for (const auto& [key, cell] : previousSelectedCells_)
    {
        if (!IsValid(cell))
            continue;
        SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GVIS_SELECTED);
        RepaintCell(cell.row, cell.col);
    }
}

void CGridCtrl::SelectBlock(const CCellRange& range, bool select)
{
    for (int row = range.GetMinRow(); row <= range.GetMaxRow(); ++row)
        for (int col = range.GetMinCol(); col <= range.GetMaxCol(); ++col)
        {
            const unsigned state = GetItemState(row, col);
            // Cells already in the wanted state are skipped, which avoids needless repaints while
            // a selection grows.
            if (((state & GVIS_SELECTED) != 0) == select)
                continue;
            SetItemState(row, col, select ? state | GVIS_SELECTED : state & ~GVIS_SELECTED);
            RepaintCell(row, col);
        }
}

// With select set, the old selection is cleared, the previous one restored where allowed, and then
// the block is selected. Without it, just the block is deselected. The unnamed flag has no effect.
void CGridCtrl::SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, bool, bool select)
{
    if (!selectionEnabled_)
        return;
    // In views that do not keep the start column, the selection is stretched left to column 1: a
    // start at column 5 becomes 1. The step below may raise it again to the first data column.
    if (!GridViewRules::KeepsSelectionStartColumn(GridViewRules::CurrentView()) && minCol > 1)
        minCol = 1;
    const auto intoData = [](int index, int fixed)
    {
        // Negative indexes pass unchanged, so that a call with -1 still means no cells. With 2
        // fixed rows, row 0 becomes 2.
        return index >= 0 && index < fixed ? fixed : index;
    };
    minRow = intoData(minRow, fixedRows_);
    maxRow = intoData(maxRow, fixedRows_);
    minCol = intoData(minCol, fixedCols_);
    maxCol = intoData(maxCol, fixedCols_);
    const CCellRange range(minRow, minCol, maxRow, maxCol);
    if (select)
    {
        DeselectOutside(range);
        // A range with a negative index is a request to clear, so the earlier selection must not
        // come back. Single row selection in list mode does not restore it either, since that
        // would leave several rows selected.
        const bool complete = minRow >= 0 && minCol >= 0 && maxRow >= 0 && maxCol >= 0;
        if (!(singleRowSelection_ && listMode_) && complete)
            RestorePreviousSelection();
    }
    if (IsValid(range))
        SelectBlock(range, select);
}

// Returns the smallest range around all selected cells, which may also hold unselected ones. Cells
// (2, 3) and (5, 1) give rows 2 to 5 and columns 1 to 3.
CCellRange CGridCtrl::GetSelectedCellRange() const
{
    // Starts with the minimum past the end and the maximum at -1, so that the first valid cell
    // replaces all four limits.
    CCellRange selection(GetRowCount(), GetColumnCount(), -1, -1);
    for (const auto& [key, cell] : selectedCells_)
    {
        selection.SetMinRow(std::min(selection.GetMinRow(), cell.row));
        selection.SetMinCol(std::min(selection.GetMinCol(), cell.col));
        selection.SetMaxRow(std::max(selection.GetMaxRow(), cell.row));
        selection.SetMaxCol(std::max(selection.GetMaxCol(), cell.col));
    }
    return selection;
}

void CGridCtrl::ResetSelectedRange()
{
    // Emptied first, so that a later selection does not bring these cells back through
    // RestorePreviousSelection.
    previousSelectedCells_.clear();
    SetSelectedRange(-1, -1, -1, -1);
    SetFocusCell(-1, -1);
}

void CGridCtrl::SelectAllCells()
{
    if (!selectionEnabled_)
        return;
    SetSelectedRange(fixedRows_, fixedCols_, GetRowCount() - 1, GetColumnCount() - 1);
}

// Selects whole columns between the start cell and the given one, in either direction, or just the
// given one when single column selection is on.
void CGridCtrl::SelectColumns(CCellID cell)
{
    if (!selectionEnabled_ || cell.col < fixedCols_ || !IsValid(cell))
        return;
    const int first = singleColSelection_ ? cell.col : std::min(selectionStartCell_.col, cell.col);
    const int last = singleColSelection_ ? cell.col : std::max(selectionStartCell_.col, cell.col);
    SetSelectedRange(fixedRows_, first, GetRowCount() - 1, last);
}

void CGridCtrl::SelectRows(CCellID cell)
{
    if (!selectionEnabled_ || cell.row < fixedRows_ || !IsValid(cell))
        return;
    // Single selection applies to rows only together with list mode; the flag alone still allows
    // several.
    const bool single = singleRowSelection_ && listMode_;
    const int first = single ? cell.row : std::min(selectionStartCell_.row, cell.row);
    const int last = single ? cell.row : std::max(selectionStartCell_.row, cell.row);
    SetSelectedRange(first, fixedCols_, last, GetColumnCount() - 1);
}

void CGridCtrl::SelectCells(CCellID cell)
{
    if (!selectionEnabled_ || cell.row < fixedRows_ || cell.col < fixedCols_ || !IsValid(cell))
        return;
    // Sorting the corners lets the drag go in any direction. From (5, 2) to (3, 4) this selects
    // rows 3 to 5 and columns 2 to 4.
    SetSelectedRange(std::min(selectionStartCell_.row, cell.row), std::min(selectionStartCell_.col, cell.col),
                     std::max(selectionStartCell_.row, cell.row), std::max(selectionStartCell_.col, cell.col));
}

// The mouse mode decides what is extended up to the cell. With Ctrl held, the grid with the id
// kQJMenusGridId keeps its selection as it is.
void CGridCtrl::OnSelecting(const CCellID& cell, KeyModifiers modifiers)
{
    if (!selectionEnabled_ || (modifiers.ctrl && controlId_ == kQJMenusGridId))
        return;
    switch (mouseMode_)
    {
    case MOUSE_SELECT_ALL:
        SelectAllCells();
        break;
    case MOUSE_SELECT_COL:
        SelectColumns(cell);
        break;
    case MOUSE_SELECT_ROW:
        SelectRows(cell);
        break;
    case MOUSE_SELECT_CELLS:
        SelectCells(cell);
        break;
    default:
        break;
    }
}

// Returns the client x of the column's left edge. Fixed columns are counted from 0 because they do
// not scroll. A data column scrolled off to the left gives -1, which GetCellOrigin takes as having
// no position.
int CGridCtrl::PixelsBeforeColumn(int col) const
{
    if (col < fixedCols_)
    {
        int x = 0;
        for (int c = 0; c < col; ++c)
            x += GetColumnWidth(c);
        return x;
    }
    const CCellID topLeft = GetTopleftNonFixedCell();
    if (col < topLeft.col)
        return -1;
    int x = GetFixedColumnWidth();
    for (int c = topLeft.col; c < col; ++c)
        x += GetColumnWidth(c);
    return x;
}

int CGridCtrl::PixelsBeforeRow(int row) const
{
    if (row < fixedRows_)
    {
        int y = 0;
        for (int r = 0; r < row; ++r)
            y += GetRowHeight(r);
        return y;
    }
    const CCellID topLeft = GetTopleftNonFixedCell();
    if (row < topLeft.row)
        return -1;
    int y = GetFixedRowHeight();
    for (int r = topLeft.row; r < row; ++r)
        y += GetRowHeight(r);
    return y;
}

bool CGridCtrl::GetCellOrigin(int row, int col, QPoint& origin) const
{
    if (!IsValid(row, col))
        return false;
    const int x = PixelsBeforeColumn(col);
    const int y = PixelsBeforeRow(row);
    if (x < 0 || y < 0)
        return false;
    origin = QPoint(x, y);
    return true;
}

// The size is one pixel less each way, matching the rectangle DrawBlock gives the cell. When false
// is returned, rect is unchanged.
bool CGridCtrl::GetCellRect(int row, int col, QRect& rect) const
{
    QPoint origin;
    if (!GetCellOrigin(row, col, origin))
        return false;
    rect = QRect(origin.x(), origin.y(), GetColumnWidth(col) - 1, GetRowHeight(row) - 1);
    return true;
}

bool CGridCtrl::IsCellVisible(int row, int col) const
{
    QPoint origin;
    if (!GetCellOrigin(row, col, origin))
        return false;
    // Tests just the top left corner, so a cell cut off at the right or bottom still counts as
    // visible.
    return origin.x() <= clientSize_.width() && origin.y() <= clientSize_.height();
}

CCellID CGridCtrl::GetCellFromPt(QPoint point, bool allowFixed) const
{
    const CCellID topLeft = GetTopleftNonFixedCell();
    // Handles one axis for both directions and returns -1 for a miss. A position inside the fixed
    // size is searched from index 0, any other from the first visible data index.
    const auto locate = [](int pos, int fixedSize, int fixedCount, int first, int count, bool admitFixed,
                           auto sizeOf) -> int
    {
        if (pos < 0 || (!admitFixed && pos < fixedSize))
            return -1;
        int edge = pos < fixedSize ? 0 : fixedSize;
        int index = pos < fixedSize ? 0 : first;
        const int end = pos < fixedSize ? fixedCount : count;
        for (; index < end; ++index)
        {
            edge += sizeOf(index);
            // The far edge is exclusive. With a fixed width of 30 and a first visible column 50
            // wide, x 79 is in that column and x 80 in the next. A hidden cell does not move the
            // edge and so cannot be hit.
            if (edge > pos)
                return index;
        }
        return -1;
    };
    const int col = locate(point.x(), GetFixedColumnWidth(), fixedCols_, topLeft.col, GetColumnCount(), allowFixed,
                           [this](int c) { return GetColumnWidth(c); });
    const int row = locate(point.y(), GetFixedRowHeight(), fixedRows_, topLeft.row, GetRowCount(), allowFixed,
                           [this](int r) { return GetRowHeight(r); });
    return CCellID(row, col);
}

// Scrolls first by the number of cells outside the visible range, then cell by cell until the
// target is no longer cut off.
void CGridCtrl::EnsureVisible(int row, int col)
{
    if (!allowDraw_ || !IsValid(row, col))
        return;
    const CCellRange visible = GetVisibleNonFixedCellRange();
    // A negative count does nothing, so at most one call of each pair scrolls. For column 9 with 6
    // as the last visible one, this steps right three times and the next call gets a negative
    // count.
    ScrollLines(SB_HORZ, SB_LINEDOWN, col - visible.GetMaxCol());
    ScrollLines(SB_HORZ, SB_LINEUP, visible.GetMinCol() - col);
    ScrollLines(SB_VERT, SB_LINEDOWN, row - visible.GetMaxRow());
    ScrollLines(SB_VERT, SB_LINEUP, visible.GetMinRow() - row);
    QRect rect;
    // The last visible column may be cut off, so stepping goes on until it fits. A column wider
    // than the view ends the loop once it stands at the fixed edge.
    while (GetCellRect(row, col, rect) && rect.right() + 1 > clientSize_.width() &&
           rect.left() > GetFixedColumnWidth() && IsScrollBarShown(SB_HORZ))
    {
        const int before = scrollPos_[SB_HORZ];
        OnHScroll(SB_LINEDOWN);
        // At the end of the range the position no longer changes, and without this check the loop
        // would not end.
        if (scrollPos_[SB_HORZ] == before)
            break;
    }
    while (GetCellRect(row, col, rect) && rect.bottom() + 1 > clientSize_.height() &&
           rect.top() > GetFixedRowHeight() && IsScrollBarShown(SB_VERT))
    {
        const int before = scrollPos_[SB_VERT];
        OnVScroll(SB_LINEDOWN);
        if (scrollPos_[SB_VERT] == before)
            break;
    }
}
