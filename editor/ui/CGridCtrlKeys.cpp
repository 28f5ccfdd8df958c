// Keyboard input of the grid: cell navigation, shortcuts and typing.
#include "CGridCtrl.h"

#include "GridViewRules.h"

#include <algorithm>

namespace
{
constexpr unsigned kKeyA = 'A';
constexpr unsigned kKeyC = 'C';
constexpr unsigned kKeyV = 'V';
constexpr unsigned kKeyX = 'X';
} // namespace

// True means the key is used up, and OnKeyDown then skips navigation.
bool CGridCtrl::HandleShortcut(unsigned key, KeyModifiers modifiers)
{
    if ((modifiers.ctrl && key == kKeyC) || (modifiers.ctrl && key == VK_INSERT))
        OnCopyCommand();
    else if (modifiers.ctrl && key == kKeyX)
        OnEditCut(0);
    else if ((modifiers.ctrl && key == kKeyV) || (modifiers.shift && key == VK_INSERT))
        OnEditPaste(0);
    else if (modifiers.ctrl && key == kKeyA)
        OnEditSelectAll();
    else if (key == VK_DELETE)
    {
        // Delete depends on the view: QJ and Gpio cut the selected text, the other kinds delete
        // cells.
        const GridViewKind kind = GridViewRules::CurrentKind();
        if (kind == GridViewKind::QJ || kind == GridViewKind::Gpio)
            CutSelectedText();
        else
            DeleteCellsAtContextPoint();
        Refresh();
    }
    else
        return false;
    return true;
}

// Past the last column the move wraps to the first non-fixed column of the next row that has a
// height. With no such row, handled becomes false and the cell comes back unchanged.
CCellID CGridCtrl::NextCellRight(CCellID next, bool& handled) const
{
    const int start = next.col;
    int col = next.col + 1;
    if (col >= GetColumnCount())
    {
        int row = next.row + 1;
        while (row < GetRowCount() && GetRowHeight(row) == 0)
            ++row;
        if (row >= GetRowCount())
        {
            handled = false;
            return next;
        }
        next.row = row;
        col = fixedCols_;
    }
    // With the focus in column 2, column 3 read-only and column 4 of zero width, col goes from 3
    // to 4 here and to 5 in the loop below.
    if (IsValid(next.row, col) && (GetItemState(next.row, col) & GVIS_READONLY))
        ++col;
    while (col < GetColumnCount() && GetColumnWidth(col) == 0)
        ++col;
    // When no column is left, the starting column is kept. Without a wrap that equals the focus
    // cell, so OnKeyDown moves nothing.
    next.col = col < GetColumnCount() ? col : start;
    return next;
}

CCellID CGridCtrl::NextCellLeft(CCellID next, bool toLastColumn, bool& handled) const
{
    const int start = next.col;
    int col = next.col - 1;
    if (col < fixedCols_)
    {
        int row = next.row - 1;
        while (row >= fixedRows_ && GetRowHeight(row) == 0)
            --row;
        if (row < fixedRows_)
        {
            handled = false;
            return next;
        }
        next.row = row;
        // Shift+Tab enters the row above at its last column, while Left enters it at the first
        // non-fixed one.
        col = toLastColumn ? GetColumnCount() - 1 : fixedCols_;
    }
    if (IsValid(next.row, col) && (GetItemState(next.row, col) & GVIS_READONLY))
        --col;
    while (col >= fixedCols_ && GetColumnWidth(col) == 0)
        --col;
    next.col = col >= fixedCols_ ? col : start;
    return next;
}

CCellID CGridCtrl::PageMove(bool down)
{
    // The focus moves by as many rows as the scroll really moved the top row. If the top goes from
    // 1 to 21, a focus in row 5 goes to 25, limited to the non-fixed rows.
    const int oldTop = GetTopleftNonFixedCell().row;
    OnVScroll(down ? SB_PAGEDOWN : SB_PAGEUP);
    const int moved = GetTopleftNonFixedCell().row - oldTop;
    CCellID next = focusCell_;
    // No movement means the view is already at its limit, so the focus jumps to the outermost row
    // instead.
    if (moved != 0)
        next.row = std::clamp(focusCell_.row + moved, fixedRows_, GetRowCount() - 1);
    else
        next.row = down ? GetRowCount() - 1 : fixedRows_;
    return next;
}

CCellID CGridCtrl::EndOrHome(bool end, bool ctrl)
{
    CCellID next = focusCell_;
    if (ctrl)
        OnVScroll(end ? SB_BOTTOM : SB_TOP);
    // Windows gives SB_TOP and SB_BOTTOM the same values as SB_LEFT and SB_RIGHT, so they also
    // serve for the horizontal bar.
    OnHScroll(end ? SB_BOTTOM : SB_TOP);
    if (end)
    {
        if (ctrl)
            next.row = GetRowCount() - 1;
        int col = GetColumnCount() - 1;
        // Hidden columns have zero width and are passed over inwards. The bound stops the search
        // at the first non-fixed column even if that one is hidden too.
        while (col > fixedCols_ && GetColumnWidth(col) == 0)
            --col;
        next.col = col;
        while (next.row > fixedRows_ && GetRowHeight(next.row) == 0)
            --next.row;
    }
    else
    {
        if (ctrl)
            next.row = fixedRows_;
        int col = fixedCols_;
        while (col < GetColumnCount() - 1 && GetColumnWidth(col) == 0)
            ++col;
        next.col = col;
        while (next.row < GetRowCount() - 1 && GetRowHeight(next.row) == 0)
            ++next.row;
    }
    return next;
}

CCellID CGridCtrl::NextCellForKey(unsigned key, KeyModifiers modifiers, bool& handled)
{
    CCellID next = focusCell_;
    switch (key)
    {
    case VK_DOWN:
    {
        int row = next.row + 1;
        while (row < GetRowCount() && GetRowHeight(row) == 0)
            ++row;
        // With no visible row below, next still equals the focus cell, and OnKeyDown then leaves
        // focus and selection alone.
        if (row < GetRowCount())
            next.row = row;
        return next;
    }
    case VK_UP:
    {
        int row = next.row - 1;
        while (row >= fixedRows_ && GetRowHeight(row) == 0)
            --row;
        if (row >= fixedRows_)
            next.row = row;
        return next;
    }
    case VK_RIGHT:
        return NextCellRight(next, handled);
    case VK_LEFT:
        return NextCellLeft(next, false, handled);
    case VK_TAB:
        if (modifiers.shift)
            return NextCellLeft(next, true, handled);
        // Plain Tab leaves the grid for the dialog, so the focus cell is returned unchanged.
        if (view_)
            view_->MoveDialogFocus();
        return next;
    case VK_NEXT:
    case VK_PRIOR:
        return PageMove(key == VK_NEXT);
    case VK_END:
    case VK_HOME:
        return EndOrHome(key == VK_END, modifiers.ctrl);
    case VK_F2:
        OnEditCell(focusCell_.row, focusCell_.col, QPoint(-1, -1), VK_LBUTTON);
        return next;
    default:
        handled = false;
        return next;
    }
}

void CGridCtrl::MoveFocusByKey(const CCellID& next, unsigned key, KeyModifiers modifiers)
{
    // During a mouse drag OnTimer sends keys through here. The drag then owns the selection, so
    // just the focus and the scroll position change.
    if (mouseMode_ == MOUSE_NOTHING)
    {
        previousSelectedCells_.clear();
        // The mode is borrowed for OnSelecting and put back afterwards. If it stayed set, the next
        // key would skip this block.
        mouseMode_ = listMode_ ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
        // Shift keeps the anchor so that the selection grows from it. With Tab, Shift only gives
        // the direction, so the anchor moves along.
        if (!modifiers.shift || key == VK_TAB)
            selectionStartCell_ = next;
        SendMessageToParent(next.row, next.col, GVN_SELCHANGING);
        OnSelecting(next, modifiers);
        SendMessageToParent(next.row, next.col, GVN_SELCHANGED);
        mouseMode_ = MOUSE_NOTHING;
    }
    SetFocusCell(next);
    EnsureVisible(next.row, next.col);
}

void CGridCtrl::OnKeyDown(unsigned key, KeyModifiers modifiers)
{
    lastModifiers_ = modifiers;
    // Moves start from the focus cell, so without a valid one neither shortcuts nor navigation
    // run.
    if (!IsValid(focusCell_) || HandleShortcut(key, modifiers))
        return;
    bool handled = true;
    const CCellID next = NextCellForKey(key, modifiers, handled);
    if (handled && next != focusCell_)
        MoveFocusByKey(next, key, modifiers);
}

void CGridCtrl::OnChar(unsigned character, KeyModifiers modifiers)
{
    if (modifiers.ctrl || mouseMode_ != MOUSE_NOTHING || character == VK_ESCAPE ||
        (character == VK_TAB && handleTabKey_))
        return;
    // The typed character goes along to the cell's editor as its first input.
    OnEditCell(focusCell_.row, focusCell_.col, QPoint(-1, -1), character);
}
