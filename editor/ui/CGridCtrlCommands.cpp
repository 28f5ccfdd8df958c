// Cut, copy, paste, delete, inherit and the row commands of the context
// menus, each applying the rules of the current view.
#include "CGridCtrl.h"

#include "CGridCellBase.h"
#include "CWorkingViewEditors.h"
#include "CZEBQJDlgGridLink.h"
#include "CZebSourceEditor.h"
#include "GridClipboard.h"
#include "GridViewRules.h"
#include "MessageBox.h"

#include <algorithm>

namespace
{
// The comparison is exact and case-sensitive, and only leading blanks are removed from the cell
// text first, so a trailing blank makes a row count as not inheriting.
constexpr const char* kInheriting = "Inheriting";
// Serves both as the column that holds the marker and as the number of non-fixed columns a grid
// must have for its rows to count as inheriting.
constexpr int kInheritColumn = 3;
// Paste takes the source name from this column, and CountFreeRowsAtEnd judges by it whether a row
// is free.
constexpr int kNameColumn = 1;
constexpr int kQJFirstButtonColumn = 3;
constexpr const char* kNoRoomQuestion = "Not enough room to inset all rows. Do you want to lose the last rows?";

// Returns null outside the source view, so callers use the one pointer both as the test of the
// view and as the way to the editor.
CZebSourceEditor* CurrentSourceEditor()
{
    if (GridViewRules::CurrentKind() != GridViewKind::ZebSource)
        return nullptr;
    return CWorkingViewEditors::Instance().SourceEditor(GridViewRules::CurrentView());
}

CZEBQJDlgGridLink* QJDialog()
{
    return CWorkingViewEditors::Instance().QJDialog();
}

std::string TrimLeft(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first);
}

// For "  a b " TrimLeft leaves "a b ", the last non-blank is at index 2, and the first three
// characters, "a b", remain. Text of blanks alone becomes empty.
std::string Trim(const std::string& text)
{
    const std::string left = TrimLeft(text);
    const auto last = left.find_last_not_of(" \t\r\n");
    return last == std::string::npos ? std::string() : left.substr(0, last + 1);
}
} // namespace

// Fixed cells are allowed in the lookup, so the result can be a header cell. Callers that change
// data have to rule out row 0 themselves.
CCellID CGridCtrl::ContextCell() const
{
    return GetCellFromPt(contextPoint_, true);
}

// The tests run left to right and stop at the first failure, so the cell text is read only in a
// source view with the expected number of columns.
bool CGridCtrl::IsInheritingRow(int row) const
{
    return GridViewRules::CurrentKind() == GridViewKind::ZebSource && NonFixedColumnCount() == kInheritColumn &&
           TrimLeft(GetItemText(row, kInheritColumn)) == kInheriting;
}

std::optional<std::string> CGridCtrl::CopyTextFromGrid(const CCellRange& range) const
{
    if (!IsValid(range))
        return std::nullopt;
    std::string text;
    for (int row = range.GetMinRow(); row <= range.GetMaxRow(); ++row)
    {
        // A hidden row gives no line at all, not an empty one. Paste skips hidden rows as well, so
        // the lines still meet the visible rows.
        if (GetRowHeight(row) == 0)
            continue;
        for (int col = range.GetMinCol(); col <= range.GetMaxCol(); ++col)
        {
            if (GetColumnWidth(col) == 0)
                continue;
            // An unselected or absent cell adds no text but keeps its tab, so later fields stay in
            // their columns: A and C selected around an unselected B give A, two tabs, C.
            const CGridCellBase* cell = GetCell(row, col);
            if (cell && cell->IsSelected())
                text += cell->GetText();
            if (col < range.GetMaxCol())
                text += '\t';
        }
        if (row < range.GetMaxRow())
            text += "\r\n";
    }
    return text;
}

// Fails only when the start cell is not valid. Fields that fall outside the grid are dropped while
// the rest of the text is still read.
bool CGridCtrl::PasteTextToGrid(int row, int col, const std::string& text, bool selectPasted)
{
    if (!IsValid(row, col))
        return false;
    const char* separators = GridViewRules::FieldSeparators(GridViewRules::CurrentKind());
    CZebSourceEditor* sourceEditor = CurrentSourceEditor();
    // The maximum row and column start at -1, so the first cell written sets them and later ones
    // can only extend the range.
    CCellRange pasted(row, col, -1, -1);
    int lineIndex = 0;
    std::size_t lineStart = 0;
    while (lineStart != std::string::npos)
    {
        const std::size_t lineEnd = text.find('\n', lineStart);
        std::string rest =
            text.substr(lineStart, lineEnd == std::string::npos ? std::string::npos : lineEnd - lineStart);
        // When the text ends in a newline this equals its length. substr accepts that and gives an
        // empty last line, which writes nothing.
        lineStart = lineEnd == std::string::npos ? std::string::npos : lineEnd + 1;
        int targetRow = row + lineIndex;
        // lineIndex moves along with targetRow, so the following lines stay below this one.
        // Starting at row 2 with row 3 hidden, the first line goes to row 2, the second to row 4
        // and the third to row 5.
        while (targetRow < GetRowCount() && GetRowHeight(targetRow) == 0)
            ++targetRow, ++lineIndex;
        int colIndex = 0;
        int nameRow = -1;
        std::string name;
        // An empty field between two separators is written and so empties its cell. A separator at
        // the very end of the line leaves nothing to read, so the cell after it keeps its text.
        while (!rest.empty())
        {
            const std::size_t end = rest.find_first_of(separators);
            // Trimming also removes the carriage return that a CRLF line end leaves on the last
            // field.
            const std::string field = Trim(rest.substr(0, end));
            rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
            int targetCol = col + colIndex;
            while (targetCol < GetColumnCount() && GetColumnWidth(targetCol) == 0)
                ++targetCol, ++colIndex;
            if (IsValid(targetRow, targetCol))
            {
                ValidateAndModifyCellContents(targetRow, targetCol, field, true);
                SetItemState(targetRow, targetCol, GetItemState(targetRow, targetCol) & ~GVIS_SELECTED);
                pasted.SetMaxRow(std::max(pasted.GetMaxRow(), targetRow));
                pasted.SetMaxCol(std::max(pasted.GetMaxCol(), targetCol));
                if (targetCol == kNameColumn)
                {
                    nameRow = targetRow;
                    name = field;
                }
            }
            ++colIndex;
        }
        // Waits until all fields of the line are written, so the source is assigned to a row that
        // already holds its pasted text.
        if (sourceEditor && nameRow >= 0)
            sourceEditor->AssignSourceToRow(nameRow, name);
        ++lineIndex;
    }
    if (selectPasted)
        SetSelectedRange(pasted, true, true);
    else
        Refresh();
    return true;
}

// Mode 0 is the context-menu cut, which first fits the selection to the view and the clicked cell.
// Mode 1 takes the selection as it is, and other values do nothing.
void CGridCtrl::OnEditCut(int mode)
{
    CCellRange range = GetSelectedCellRange();
    if (mode == 0)
    {
        const CCellID context = ContextCell();
        if (!IsValid(range) || IsInheritingRow(context.row))
            return;
        const GridViewKind kind = GridViewRules::CurrentKind();
        if (kind == GridViewKind::Gpio)
        {
            // Cuts only the clicked column: a selection of columns 1 to 3 with the click in column
            // 2 becomes 2 to 2.
            range.SetMinCol(context.col);
            range.SetMaxCol(context.col);
        }
        else
        {
            range.SetMaxCol(NonFixedColumnCount());
        }
        // The adjusted range must become the real selection before the copy, because
        // CopyTextFromGrid writes only selected cells and the cut clears what the selection holds.
        SetSelectedRange(range, true, true);
        // Sent before the cells are emptied, so the owner can still read their contents while it
        // handles the message.
        if (kind == GridViewKind::QJ)
            SendMessageToParent(range.GetMinRow(), range.GetMaxRow(), GVN_CUTCELLS);
    }
    else if (mode != 1)
    {
        return;
    }
    const std::optional<std::string> text = CopyTextFromGrid(range);
    if (!text)
        return;
    GridClipboard::SetText(*text);
    CutSelectedText();
}

// Widens a partial selection to whole rows, or to the button columns only, in which case wholeRow
// becomes false. With five non-fixed columns, a selection of column 2 becomes 2 to 5, while column
// 4 becomes 3 to 5 unless this is the buttons grid.
void CGridCtrl::AdjustQJCutRange(bool& wholeRow)
{
    CCellRange range = GetSelectedCellRange();
    const int nonFixed = NonFixedColumnCount();
    if (range.GetMaxCol() - range.GetMinCol() + 1 != nonFixed)
    {
        const CZEBQJDlgGridLink* dialog = QJDialog();
        if ((dialog && dialog->IsButtonsGrid(this)) || range.GetMinCol() < kQJFirstButtonColumn)
        {
            range.SetMaxCol(nonFixed);
        }
        else
        {
            range.SetMinCol(kQJFirstButtonColumn);
            range.SetMaxCol(nonFixed);
            wholeRow = false;
        }
    }
    SetSelectedRange(range, true, true);
}

void CGridCtrl::ClearSelectedCells(bool wholeRow)
{
    // Works on a copy of the positions, so changes to the selection map during the loop cannot
    // upset the iteration.
    std::vector<CCellID> cells;
    for (const auto& [key, cell] : selectedCells_)
        cells.push_back(cell);
    // Sorting brings the cells of a row together, which the previousRow test relies on to call the
    // dialog once per row. It also makes the cell passed to ClearButtonCell the leftmost selected
    // one.
    std::sort(cells.begin(), cells.end(),
              [](const CCellID& a, const CCellID& b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
    const bool qj = GridViewRules::CurrentKind() == GridViewKind::QJ;
    CZebSourceEditor* sourceEditor = CurrentSourceEditor();
    CZEBQJDlgGridLink* dialog = qj ? QJDialog() : nullptr;
    int previousRow = -1;
    for (const CCellID& cell : cells)
    {
        ValidateAndModifyCellContents(cell.row, cell.col, "", false);
        if (sourceEditor)
            sourceEditor->ClearSourceKey(cell.row);
        if (dialog && cell.row != previousRow)
        {
            if (wholeRow)
                dialog->ClearGridRow(cell.row, this);
            else
                dialog->ClearButtonCell(cell.row, cell.col);
        }
        previousRow = cell.row;
    }
}

void CGridCtrl::CutSelectedText()
{
    bool wholeRow = true;
    const GridViewKind kind = GridViewRules::CurrentKind();
    if (kind == GridViewKind::QJ)
        AdjustQJCutRange(wholeRow);
    if (kind == GridViewKind::Gpio)
    {
        const CCellRange range = GetSelectedCellRange();
        if (IsValid(range))
            ValidateAndModifyCellContents(range.GetMaxRow(), range.GetMaxCol(), "", false);
    }
    else
    {
        ClearSelectedCells(wholeRow);
    }
    // A cut of button columns alone leaves the flag as it was.
    if (wholeRow)
        pasteAvailable_ = true;
}

void CGridCtrl::OnCopyCommand()
{
    CCellRange range = GetSelectedCellRange();
    if (GridViewRules::CurrentKind() != GridViewKind::Gpio)
        range.SetMaxCol(NonFixedColumnCount());
    SetSelectedRange(range, true, true);
    OnEditCopy();
}

void CGridCtrl::OnEditCopy()
{
    const CCellRange range = GetSelectedCellRange();
    const std::optional<std::string> text = CopyTextFromGrid(range);
    // With no valid selection the method ends here, and the clipboard keeps its earlier contents.
    if (!text)
        return;
    GridClipboard::SetText(*text);
    if (GridViewRules::CurrentKind() == GridViewKind::QJ)
        SendMessageToParent(range.GetMinRow(), range.GetMaxRow(), GVN_COPYCELLS);
    pasteAvailable_ = true;
}

// Prefers the top-left of the selection, then the focus cell, then the first visible data cell.
CCellID CGridCtrl::FirstPasteTarget() const
{
    const CCellRange range = GetSelectedCellRange();
    if (IsValid(range))
        return CCellID(range.GetMinRow(), range.GetMinCol());
    if (IsValid(focusCell_))
        return focusCell_;
    return GetTopleftNonFixedCell();
}

void CGridCtrl::OnEditPaste(int mode)
{
    CCellID target;
    if (mode == 1)
    {
        target = FirstPasteTarget();
    }
    else if (mode == 0)
    {
        const CCellID context = ContextCell();
        CCellRange range = GetSelectedCellRange();
        if (!IsValid(range) || IsInheritingRow(context.row))
            return;
        const GridViewKind kind = GridViewRules::CurrentKind();
        // In this view the owner does the pasting; the grid writes no cells itself and does not
        // read the clipboard here.
        if (kind == GridViewKind::QJ)
        {
            SendMessageToParent(range.GetMinRow(), range.GetMaxRow(), GVN_PASTECELLS);
            pasteAvailable_ = true;
            return;
        }
        range.SetMaxCol(NonFixedColumnCount());
        // Checked again because widening the range can make it invalid; the focus cell or the
        // top-left cell then takes over.
        if (!IsValid(range))
            target = IsValid(focusCell_) ? focusCell_ : GetTopleftNonFixedCell();
        else
            target = CCellID(range.GetMinRow(), kind == GridViewKind::Gpio ? context.col : range.GetMinCol());
    }
    if (!IsValid(target))
        return;
    CGridCellBase* cell = GetCell(target.row, target.col);
    // An open in-place editor receives the paste itself. Returning here keeps the clipboard text
    // from also being spread over the grid.
    if (cell && cell->IsEditing() && cell->GetEditWnd() && cell->GetEditWnd()->CanPaste())
    {
        cell->GetEditWnd()->Paste();
        return;
    }
    if (GridClipboard::HasText())
        PasteTextToGrid(target.row, target.col, GridClipboard::Text(), true);
    pasteAvailable_ = true;
}

void CGridCtrl::ClearSourceRow(int row, int nonFixed)
{
    // Starts at column 1, so column 0 keeps its contents.
    ClearCellRange(CCellRange(row, 1, row, nonFixed));
    if (CZebSourceEditor* editor = CurrentSourceEditor())
        editor->ClearSourceKey(row);
}

// Without a valid selection this acts on the clicked row alone; otherwise it takes each selected
// row and skips the inheriting ones.
void CGridCtrl::DeleteCellsAtContextPoint()
{
    const CCellID context = ContextCell();
    const int nonFixed = NonFixedColumnCount();
    const CCellRange range = GetSelectedCellRange();
    const GridViewKind kind = GridViewRules::CurrentKind();
    CZEBQJDlgGridLink* dialog = kind == GridViewKind::QJ ? QJDialog() : nullptr;
    if (!IsValid(range))
    {
        if (IsInheritingRow(context.row) || context.row <= 0)
            return;
        ClearSourceRow(context.row, nonFixed);
        if (dialog)
            dialog->ClearGridRow(context.row, this);
        return;
    }
    // Row 0 is left out even when it is selected: a range of rows 0 to 3 clears rows 1 to 3.
    for (int row = std::max(range.GetMinRow(), 1); row <= range.GetMaxRow(); ++row)
    {
        if (IsInheritingRow(row))
            continue;
        if (kind == GridViewKind::Gpio)
            ClearCellRange(CCellRange(row, context.col, row, context.col));
        else
            ClearSourceRow(row, nonFixed);
        if (dialog)
            dialog->ClearGridRow(row, this);
    }
}

void CGridCtrl::NotifyEditorInherit(int row, int col, bool inherit)
{
    if (CZebSourceEditor* editor = CurrentSourceEditor())
        editor->SetSourceInherit(row, col, inherit);
}

void CGridCtrl::ApplyInherit(int row, int nonFixed, bool inherit)
{
    // The row is cleared before the editor is told. In the other order the clear would wipe
    // anything the editor writes into the row.
    ClearCellRange(CCellRange(row, 1, row, nonFixed));
    NotifyEditorInherit(row, 1, inherit);
    Refresh();
}

void CGridCtrl::SetInheritForSelection(bool inherit)
{
    const int contextRow = ContextCell().row;
    const int nonFixed = NonFixedColumnCount();
    const CCellRange range = GetSelectedCellRange();
    // Refuses just one case, turning inheritance on for a row that already inherits. The loop
    // below applies the same rule to each selected row.
    const bool contextAllowed = IsInheritingRow(contextRow) ? !inherit : true;
    if (!IsValid(range))
    {
        if (contextAllowed)
            ApplyInherit(contextRow, nonFixed, inherit);
        return;
    }
    for (int row = range.GetMinRow(); row <= range.GetMaxRow(); ++row)
        if (!(inherit && IsInheritingRow(row)))
            ApplyInherit(row, nonFixed, inherit);
}

// Counts upward from the last row and stops at the first one with a name. With ten rows, one of
// them fixed, and a name in row 7 but none in 8 and 9, the result is 2, whatever gaps lie higher
// up.
int CGridCtrl::CountFreeRowsAtEnd() const
{
    int free = 0;
    for (int row = GetRowCount() - 1; row >= fixedRows_ && GetItemText(row, kNameColumn).empty(); --row)
        ++free;
    return free;
}

void CGridCtrl::OnInsertRows()
{
    const CCellRange range = GetSelectedCellRange();
    if (!IsValid(range))
        return;
    // Inserts as many rows as are selected: rows 3 to 5 give 3. The question appears only if fewer
    // free rows than that remain at the end, and answering No stops before the owner is told.
    const int count = range.GetMaxRow() - range.GetMinRow() + 1;
    if (CountFreeRowsAtEnd() < count && ShowMessageBox(kNoRoomQuestion, MB_YESNO) == IDNO)
        return;
    SendMessageToParent(range.GetMinRow(), count, GVN_INSERTROWS);
}

void CGridCtrl::OnDeleteRows()
{
    const CCellRange range = GetSelectedCellRange();
    if (IsValid(range))
        SendMessageToParent(range.GetMinRow(), range.GetMaxRow() - range.GetMinRow() + 1, GVN_DELETEROWS);
}

// The first message goes out before the selection changes and the second after it, so the owner
// can compare the two states.
void CGridCtrl::OnEditSelectAll()
{
    SendMessageToParent(leftClickDownCell_.row, leftClickDownCell_.col, GVN_SELCHANGING);
    SelectAllCells();
    SendMessageToParent(focusCell_.row, focusCell_.col, GVN_SELCHANGED);
}

void CGridCtrl::OnGridCut()
{
    OnEditCut(0);
}

void CGridCtrl::OnGridPaste()
{
    OnEditPaste(0);
}

void CGridCtrl::OnGridDelete()
{
    DeleteCellsAtContextPoint();
    Refresh();
}

void CGridCtrl::OnGridInherit()
{
    SetInheritForSelection(true);
}

void CGridCtrl::OnGridNoInherit()
{
    SetInheritForSelection(false);
}

// The standard edit commands have no context click: they act on the
// selection as it is.
void CGridCtrl::OnEditCutSelection()
{
    OnEditCut(1);
}

void CGridCtrl::OnEditPasteSelection()
{
    OnEditPaste(1);
}

// Does not look at editable_, so text can be copied from a read-only grid.
bool CGridCtrl::CanCopySelection() const
{
    return GetSelectedCount() > 0;
}

bool CGridCtrl::CanCutSelection() const
{
    return editable_ && GetSelectedCount() > 0;
}

bool CGridCtrl::CanPasteAtFocus() const
{
    // The validity test comes first so that IsCellEditable gets real indexes. The check looks at
    // the focus cell, although FirstPasteTarget prefers a selection when there is one.
    return IsValid(focusCell_) && IsCellEditable(focusCell_.row, focusCell_.col) && GridClipboard::HasText();
}
