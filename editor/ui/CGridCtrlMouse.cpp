// Mouse input of the grid: selecting, sizing rows and columns, starting
// edits, header clicks, the context menu and the drag-select timer.
#include "CGridCtrl.h"

#include "CGridCellBase.h"
#include "GridClipboard.h"
#include "GridViewRules.h"
#include "IMessageTarget.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr const char* kInheriting = "Inheriting";
constexpr int kInheritColumn = 3;
} // namespace

// The outputs have meaning only when the result is true, since a failed test may leave index at -1
// and column changed. Columns are tried first, so a column divider wins where the fixed rows and
// fixed columns overlap.
bool CGridCtrl::DividerHit(QPoint point, bool& column, int& index) const
{
    if (allowColumnResize_ && point.y() >= 0 && point.y() < GetFixedRowHeight())
    {
        index = ColumnLeftOfDivider(point);
        column = true;
        if (index >= 0)
            return true;
    }
    if (allowRowResize_ && point.x() >= 0 && point.x() < GetFixedColumnWidth())
    {
        index = RowAboveDivider(point);
        column = false;
        if (index >= 0)
            return true;
    }
    return false;
}

int CGridCtrl::ColumnLeftOfDivider(QPoint point) const
{
    const CCellID cell = GetCellFromPt(point, true);
    // Right of the last column there is no cell under the point. Being close to the end of the
    // data still counts as the last column's divider, so it can be caught from both sides.
    if (cell.col < 0)
    {
        const CCellRange visible = GetVisibleNonFixedCellRange();
        const int end = VisibleDataEnd(visible).x();
        const bool nearEnd = std::abs(point.x() - end) < kResizeCaptureRange;
        return nearEnd && GetColumnCount() > 0 ? GetColumnCount() - 1 : -1;
    }
    const int start = PixelsBeforeColumn(cell.col);
    const int end = start + GetColumnWidth(cell.col);
    int col = -1;
    // The left edge of a column is the divider of the one before it. With a column from 100 to 160
    // and a capture range of 5, x 103 gives the previous column, 157 this one and 130 gives -1.
    // Column 0 has nothing before it.
    if (point.x() - start < kResizeCaptureRange && cell.col != 0)
        col = cell.col - 1;
    else if (end - point.x() < kResizeCaptureRange)
        col = cell.col;
    // Hidden columns share their edge with the visible one before them. Unless unhiding is
    // allowed, the drag goes to that visible column, and the search ends at column 0 at the
    // latest.
    while (col > 0 && !allowColumnUnhide_ && GetColumnWidth(col) == 0)
        --col;
    return col;
}

int CGridCtrl::RowAboveDivider(QPoint point) const
{
    const CCellID cell = GetCellFromPt(point, true);
    // Unlike columns, rows have no capture zone beyond the last one.
    if (cell.row < 0)
        return -1;
    const int start = PixelsBeforeRow(cell.row);
    const int end = start + GetRowHeight(cell.row);
    int row = -1;
    if (point.y() - start < kResizeCaptureRange && cell.row != 0)
        row = cell.row - 1;
    else if (end - point.y() < kResizeCaptureRange)
        row = cell.row;
    while (row > 0 && !allowRowUnhide_ && GetRowHeight(row) == 0)
        --row;
    return row;
}

GridCursor CGridCtrl::CursorAt(QPoint point) const
{
    bool column = false;
    int index = -1;
    if (!DividerHit(point, column, index))
        return GridCursor::Arrow;
    return column ? GridCursor::SizeWE : GridCursor::SizeNS;
}

void CGridCtrl::StartSizing(QPoint point, bool column)
{
    // The index is worked out again from the press point and can be -1, which FinishSizing checks
    // before it changes a size.
    sizingIndex_ = column ? ColumnLeftOfDivider(point) : RowAboveDivider(point);
    mouseMode_ = column ? MOUSE_SIZING_COL : MOUSE_SIZING_ROW;
    sizingLine_ = column ? point.x() : point.y();
    InvalidateAll();
}

void CGridCtrl::FinishSizing(QPoint point)
{
    const bool column = mouseMode_ == MOUSE_SIZING_COL;
    sizingLine_ = -1;
    InvalidateAll();
    // A release at the press point is a plain click and must not change the size.
    if (point == leftClickDownPoint_ || point == QPoint(0, 0) || sizingIndex_ < 0)
        return;
    const int start = column ? PixelsBeforeColumn(sizingIndex_) : PixelsBeforeRow(sizingIndex_);
    const bool mayHide = column ? allowColumnHide_ : allowRowHide_;
    // With start 100, a release at 180 gives size 80. A release at 90 gives -10, which is raised
    // to 0 if hiding is allowed and otherwise to 1, so the column or row stays visible. A negative
    // start counts as 0.
    const int size = std::max((column ? point.x() : point.y()) - std::max(start, 0), mayHide ? 0 : 1);
    if (column)
        SetColumnWidth(sizingIndex_, size);
    else
        SetRowHeight(sizingIndex_, size);
    ResetScrollBars();
    Refresh();
}

// True ends OnLButtonDown early, without mouse capture or a new selection. The edit itself opens
// in OnLButtonUp, which looks for MOUSE_PREPARE_EDIT; a cell that is not editable swallows the
// press and leaves the mode alone.
bool CGridCtrl::HandleFocusCellPress(QPoint point, KeyModifiers modifiers)
{
    const CCellID cell = leftClickDownCell_;
    QRect rect;
    if (cell != focusCell_ || modifiers.ctrl || !GetCellRect(cell.row, cell.col, rect))
        return false;
    const CGridCellBase* gridCell = GetCell(cell.row, cell.col);
    // The text area is extended by one pixel at the right and bottom, so a press just on that
    // border still counts.
    if (!gridCell || !gridCell->GetTextRect(rect).adjusted(0, 0, 1, 1).contains(point))
        return false;
    if (IsCellEditable(cell.row, cell.col))
        mouseMode_ = MOUSE_PREPARE_EDIT;
    return true;
}

void CGridCtrl::StartMouseSelection(const CCellID& cell, KeyModifiers modifiers)
{
    SendMessageToParent(cell.row, cell.col, GVN_SELCHANGING);
    previousSelectedCells_.clear();
    // With Ctrl the present selection is remembered alongside the new one; without it the drag
    // starts from an empty set.
    if (modifiers.ctrl)
        previousSelectedCells_ = selectedCells_;
    if (cell.row < fixedRows_)
        OnFixedRowClick(cell);
    else if (cell.col < fixedCols_)
        OnFixedColumnClick(cell);
    else
    {
        mouseMode_ = listMode_ ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
        OnSelecting(cell, modifiers);
        // The timer runs for presses on data cells but not for header clicks, as it scrolls the
        // grid while the pointer is held outside the data area.
        dragTimerRunning_ = true;
        if (view_)
            view_->StartDragTimer(kDragTimerMs);
    }
}

void CGridCtrl::OnLButtonDown(QPoint point, KeyModifiers modifiers)
{
    lastModifiers_ = modifiers;
    if (view_)
        view_->TakeFocus();
    leftClickDownPoint_ = point;
    leftButtonDown_ = true;
    leftClickDownCell_ = GetCellFromPt(point, true);
    if (!IsValid(leftClickDownCell_))
        return;
    const CCellID cell = leftClickDownCell_;
    // A plain press sets a new anchor. With Shift the earlier anchor stays, and the focus cell
    // stands in if there is none.
    if (!modifiers.shift)
        selectionStartCell_ = cell;
    else if (!IsValid(selectionStartCell_))
        selectionStartCell_ = focusCell_;
    // EndEditing finds the open editor through focusCell_, so it has to run before the focus moves
    // to the pressed cell.
    EndEditing();
    QPoint origin;
    CGridCellBase* gridCell = GetCell(cell.row, cell.col);
    if (gridCell && GetCellOrigin(cell.row, cell.col, origin))
        gridCell->OnClickDown(point - origin);
    if (HandleFocusCellPress(point, modifiers))
        return;
    if (IsCellSelected(cell.row, cell.col))
    {
        SetFocusCell(cell);
        // Ctrl on an already selected cell is complete here: it returns before the mouse is
        // captured, so no drag follows. In list mode the whole row is affected.
        if (modifiers.ctrl)
        {
            if (listMode_)
                SetSelectedRange(cell.row, fixedCols_, cell.row, GetColumnCount() - 1, true, false);
            else
                SetSelectedRange(cell.row, cell.col, cell.row, cell.col, true, false);
            return;
        }
    }
    else if (mouseMode_ != MOUSE_OVER_COL_DIVIDE && mouseMode_ != MOUSE_OVER_ROW_DIVIDE &&
             !IsCellFixed(cell.row, cell.col))
    {
        SetFocusCell(cell);
    }
    if (view_)
        view_->CaptureMouse(true);
    bool column = false;
    int index = -1;
    // OnMouseMove normally sets the divider mode. This test covers a press that had no such move
    // before it.
    if (mouseMode_ == MOUSE_NOTHING && DividerHit(point, column, index))
        mouseMode_ = column ? MOUSE_OVER_COL_DIVIDE : MOUSE_OVER_ROW_DIVIDE;
    if (mouseMode_ == MOUSE_OVER_COL_DIVIDE || mouseMode_ == MOUSE_OVER_ROW_DIVIDE)
        StartSizing(point, mouseMode_ == MOUSE_OVER_COL_DIVIDE);
    else
        StartMouseSelection(cell, modifiers);
    lastMousePoint_ = point;
}

void CGridCtrl::OnMouseMove(QPoint point, bool leftButtonDown, KeyModifiers modifiers)
{
    lastModifiers_ = modifiers;
    // This branch is plain hovering, and it also keeps the divider modes current. They fall back
    // to MOUSE_NOTHING once the pointer leaves the divider, or the next press would start sizing.
    if (!leftButtonDown || mouseMode_ == MOUSE_NOTHING || mouseMode_ == MOUSE_OVER_COL_DIVIDE ||
        mouseMode_ == MOUSE_OVER_ROW_DIVIDE)
    {
        bool column = false;
        int index = -1;
        if (DividerHit(point, column, index))
            mouseMode_ = column ? MOUSE_OVER_COL_DIVIDE : MOUSE_OVER_ROW_DIVIDE;
        else if (mouseMode_ == MOUSE_OVER_COL_DIVIDE || mouseMode_ == MOUSE_OVER_ROW_DIVIDE)
            mouseMode_ = MOUSE_NOTHING;
        if (view_)
            view_->SetCursorShape(CursorAt(point));
        const CCellID cell = GetCellFromPt(point, true);
        if (mouseMode_ == MOUSE_NOTHING && IsValid(cell))
            GetCell(cell.row, cell.col)->OnMouseOver();
    }
    else if (mouseMode_ == MOUSE_SELECT_COL || mouseMode_ == MOUSE_SELECT_ROW || mouseMode_ == MOUSE_SELECT_CELLS)
    {
        const CCellID cell = GetCellFromPt(point, true);
        // Fixed cells are ignored while cells are being selected. Row and column selection accept
        // them, because such a drag usually runs along the headers.
        const bool fixedInCells = mouseMode_ == MOUSE_SELECT_CELLS && IsCellFixed(cell.row, cell.col);
        // The focus follows the drag, so comparing with it avoids selecting again for every move
        // inside one cell.
        if (IsValid(cell) && cell != focusCell_ && !fixedInCells)
        {
            OnSelecting(cell, modifiers);
            SetFocusCell(cell);
        }
    }
    else if (mouseMode_ == MOUSE_SIZING_COL || mouseMode_ == MOUSE_SIZING_ROW)
    {
        sizingLine_ = mouseMode_ == MOUSE_SIZING_COL ? point.x() : point.y();
        InvalidateAll();
    }
    lastMousePoint_ = point;
}

void CGridCtrl::OnLButtonUp(QPoint point)
{
    leftButtonDown_ = false;
    if (view_)
    {
        view_->CaptureMouse(false);
        view_->StopDragTimer();
    }
    dragTimerRunning_ = false;
    QPoint origin;
    // The origin turns the release point into a position inside the focus cell. If that cell has
    // no origin on screen, OnClick is not called.
    const bool focusShown = GetCellOrigin(focusCell_.row, focusCell_.col, origin);
    if (mouseMode_ == MOUSE_PREPARE_EDIT)
    {
        OnEditCell(focusCell_.row, focusCell_.col, point - origin, VK_LBUTTON);
    }
    else if (mouseMode_ == MOUSE_SIZING_COL || mouseMode_ == MOUSE_SIZING_ROW)
    {
        FinishSizing(point);
    }
    else
    {
        SendMessageToParent(focusCell_.row, focusCell_.col, GVN_SELCHANGED);
        CGridCellBase* cell = GetCell(focusCell_.row, focusCell_.col);
        if (cell && focusShown && cell->OnClick(point - origin) && cellChanged_)
            cellChanged_(focusCell_.row, focusCell_.col);
        SendMessageToParent(leftClickDownCell_.row, leftClickDownCell_.col, NM_CLICK);
    }
    // The reset comes after the branches, because FinishSizing still reads the mode to tell
    // columns from rows.
    mouseMode_ = MOUSE_NOTHING;
    if (view_)
        view_->SetCursorShape(GridCursor::Arrow);
    // The grid reports itself as a clicked button: control id in the low word, BN_CLICKED in the
    // high word. The last argument is the grid object's pointer, not a window handle. Nothing is
    // posted when the press hit no valid cell.
    if (IsValid(leftClickDownCell_) && messageTarget_)
        messageTarget_->PostMessage(WM_COMMAND, static_cast<std::uintptr_t>(controlId_ & 0xFFFF) | (BN_CLICKED << 16),
                                    reinterpret_cast<std::intptr_t>(this));
}

void CGridCtrl::OnLButtonDblClk(QPoint point, KeyModifiers)
{
    const CCellID cell = GetCellFromPt(point, true);
    if (!IsValid(cell))
        return;
    bool column = false;
    int index = -1;
    // A double click on a divider fits the column or row to its content and goes no further, so no
    // edit starts.
    if (DividerHit(point, column, index))
    {
        if (column)
            AutoSizeColumn(index, autoSizeStyle_, true);
        else
            AutoSizeRow(index, true);
        Refresh();
        return;
    }
    if (mouseMode_ != MOUSE_NOTHING)
        return;
    QRect rect;
    CGridCellBase* gridCell = GetCell(cell.row, cell.col);
    const bool shown = GetCellRect(cell.row, cell.col, rect);
    // Fixed cells refuse the edit except in list mode, where this test lets every cell through and
    // OnEditCell still checks whether it is editable.
    const bool mayEdit = (!IsCellFixed(cell.row, cell.col) && IsValid(leftClickDownCell_)) || listMode_;
    if (shown && mayEdit && gridCell && gridCell->GetTextRect(rect).adjusted(0, 0, 1, 1).contains(point))
        OnEditCell(cell.row, cell.col, point - rect.topLeft(), VK_LBUTTON);
    // This toggles the selection by the clicked row: if column 3 reads "Inheriting", inheritance
    // is switched off, otherwise on.
    if (GridViewRules::CurrentKind() == GridViewKind::ZebSource)
        SetInheritForSelection(GetItemText(cell.row, kInheritColumn) != kInheriting);
    Refresh();
    if (gridCell)
        gridCell->OnDblClick(point - rect.topLeft());
    SendMessageToParent(cell.row, cell.col, NM_DBLCLK);
}

// While a drag is held outside the data area, each tick moves the focus one step with an arrow
// key, which also scrolls, and then extends the selection to the cell at the nearest edge. Inside
// the area nothing happens.
void CGridCtrl::OnTimer()
{
    if (!dragTimerRunning_ || !view_)
        return;
    QPoint point = view_->CursorPosition();
    const int width = clientSize_.width();
    const int height = clientSize_.height();
    if (point.y() >= height)
    {
        OnKeyDown(VK_DOWN, lastModifiers_);
        // The pointer is pulled back into the client area so that it meets a cell. In a 300 by 200
        // area, (350, 240) becomes (299, 199).
        OnSelecting(GetCellFromPt(QPoint(std::clamp(point.x(), 0, width - 1), height - 1), true), lastModifiers_);
    }
    else if (point.y() < GetFixedRowHeight())
    {
        OnKeyDown(VK_UP, lastModifiers_);
        // One pixel past the fixed rows lands in the first data row shown, not in a header.
        OnSelecting(GetCellFromPt(QPoint(std::clamp(point.x(), 0, width - 1), GetFixedRowHeight() + 1), true),
                    lastModifiers_);
    }
    // The horizontal test is separate from the vertical one, so a pointer beyond a corner moves
    // the selection both ways in one tick.
    if (point.x() >= width)
    {
        OnKeyDown(VK_RIGHT, lastModifiers_);
        OnSelecting(GetCellFromPt(QPoint(width - 1, std::clamp(point.y(), 0, height - 1)), true), lastModifiers_);
    }
    else if (point.x() < GetFixedColumnWidth())
    {
        OnKeyDown(VK_LEFT, lastModifiers_);
        OnSelecting(GetCellFromPt(QPoint(GetFixedColumnWidth() + 1, std::clamp(point.y(), 0, height - 1)), true),
                    lastModifiers_);
    }
}

void CGridCtrl::OnCaptureLost()
{
    // Without the capture the button release may never arrive, so the timer must not go on
    // extending the selection.
    dragTimerRunning_ = false;
    if (view_)
        view_->StopDragTimer();
}

void CGridCtrl::OnRButtonDown(QPoint)
{
    // The clipboard is checked at the press, and ShowContextMenu uses the answer when the button
    // is released.
    pasteAvailable_ = GridClipboard::HasText();
    rightButtonDown_ = true;
}

void CGridCtrl::SelectRowOfContext(int row, int col, int nonFixed, bool cellOnly)
{
    const CCellRange selection = GetSelectedCellRange();
    // A click within the selected rows keeps a multi-row selection for the menu command. Only the
    // row is compared, so the column may lie outside the selection.
    if (IsValid(selection) && row >= selection.GetMinRow() && row <= selection.GetMaxRow())
        return;
    ResetSelectedRange();
    if (cellOnly)
        SetSelectedRange(row, col, row, col, true, true);
    else
        SetSelectedRange(row, 1, row, nonFixed, true, true);
    SetFocusCell(row, col);
}

// Returns the chosen menu command, or 0 if there is none; carrying it out is left to the caller.
int CGridCtrl::OnRButtonUp(QPoint point)
{
    rightButtonDown_ = false;
    const CCellID cell = GetCellFromPt(point, true);
    EndEditing();
    if (view_)
        view_->TakeFocus();
    if (!IsValid(cell))
    {
        // Row and column -1 tell the parent that the click hit no cell.
        SendMessageToParent(-1, -1, NM_RCLICK);
        return 0;
    }
    contextPoint_ = point;
    SetFocusCell(cell);
    return ShowContextMenu(cell, point);
}

int CGridCtrl::ShowContextMenu(const CCellID& cell, QPoint point)
{
    const GridViewKind kind = GridViewRules::CurrentKind();
    const int nonFixed = NonFixedColumnCount();
    // Row 0 and column 0 count as header whatever the fixed counts are. They get no menu, but the
    // cell and the parent still hear of the click.
    const bool header = cell.row == 0 || cell.col == 0;
    const GridMenu* menu = nullptr;
    if (kind == GridViewKind::ZebSource)
    {
        if (!header)
        {
            SelectRowOfContext(cell.row, cell.col, nonFixed, false);
            menu = &kZebSourceMenu;
        }
    }
    else if (kind == GridViewKind::BinsCategories || controlId_ == kQJColourGridId)
    {
        // Here the parent gets the click without a cell position, and the cell's own OnRClick is
        // skipped.
        SendMessageToParent(-1, -1, NM_RCLICK);
        return 0;
    }
    else if (!header)
    {
        menu = kind == GridViewKind::QJ ? &kQJMenu : &kGridsMenu;
        // The selection is settled before the menu opens, so the command applies to the clicked
        // row, or in Gpio to the single cell.
        SelectRowOfContext(cell.row, cell.col, nonFixed, kind == GridViewKind::Gpio);
    }
    const int command = menu && view_ ? view_->TrackPopupMenu(*menu, point, pasteAvailable_) : 0;
    QPoint origin;
    if (CGridCellBase* gridCell = GetCell(cell.row, cell.col); gridCell && GetCellOrigin(cell.row, cell.col, origin))
        gridCell->OnRClick(point - origin);
    SendMessageToParent(cell.row, cell.col, NM_RCLICK);
    return command;
}

void CGridCtrl::OnFixedRowClick(const CCellID& cell)
{
    if (sortOnHeaderClick_)
    {
        // A second click on a column sorted ascending turns it descending. With column 2
        // ascending, clicking 2 gives descending and clicking 3 gives ascending. Sorting does not
        // depend on whether header selection is enabled.
        const bool ascending = !(cell.col == sortColumn_ && sortAscending_);
        SortItemsWith(cell.col, ascending, 0);
        Refresh();
    }
    if (!fixedColumnSelection_)
        return;
    const GridViewKind kind = GridViewRules::CurrentKind();
    if (kind == GridViewKind::BinsCategories)
        return;
    // The corner selects everything, and so does any column header in QJ. OnSelecting receives
    // just the cell, so the mode must already say how far the selection reaches.
    mouseMode_ = (cell.col < fixedCols_ || kind == GridViewKind::QJ) ? MOUSE_SELECT_ALL : MOUSE_SELECT_COL;
    OnSelecting(cell);
}

void CGridCtrl::OnFixedColumnClick(const CCellID& cell)
{
    // With row selection off the mode stays as it was, so a drag from a row header selects
    // nothing.
    if (!fixedRowSelection_)
        return;
    mouseMode_ = cell.row < fixedRows_ ? MOUSE_SELECT_ALL : MOUSE_SELECT_ROW;
    OnSelecting(cell);
}
