// Changing cell texts: notified changes and in-place editing.
#include "CGridCtrl.h"

#include "CGridCellBase.h"

// A negative result is the parent's refusal to begin. The result is 0 for a missing cell,
// unchanged text, an accepted change and a rolled-back one alike.
std::intptr_t CGridCtrl::ValidateAndModifyCellContents(int row, int col, const std::string& text, bool notify)
{
    if (notify)
    {
        const std::intptr_t answer = SendMessageToParent(row, col, GVN_BEGINLABELEDIT);
        if (answer < 0)
            return answer;
    }
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return 0;
    const std::string old = cell->GetText();
    if (old == text)
        return 0;
    // The text is stored before it is checked, because the end message carries just row and column
    // and a parent that reads the cell should find the new text. The old text is kept for the
    // rollback.
    cell->SetText(text);
    // The cell judges first, so the parent is not asked about text the cell has already rejected.
    const bool accepted =
        ValidateEdit(row, col, text) && (!notify || SendMessageToParent(row, col, GVN_ENDLABELEDIT) >= 0);
    if (accepted)
    {
        SetModified(true, row, col);
        RedrawCell(row, col);
        if (cellChanged_)
            cellChanged_(row, col);
    }
    else
    {
        cell->SetText(old);
    }
    return 0;
}

bool CGridCtrl::ValidateEdit(int row, int col, const std::string& text)
{
    CGridCellBase* cell = GetCell(row, col);
    // A missing cell has no rule to break, so it counts as valid.
    return cell ? cell->ValidateEdit(text) : true;
}

void CGridCtrl::OnEditCell(int row, int col, QPoint point, unsigned firstChar)
{
    if (!IsValid(row, col) || !IsCellEditable(row, col))
        return;
    EnsureVisible(row, col);
    QRect rect;
    // These checks run after the scroll and before the parent is asked, so no edit is announced
    // for a cell that has no place on screen for an editor.
    if (!IsCellVisible(row, col) || !GetCellRect(row, col, rect))
        return;
    if (SendMessageToParent(row, col, GVN_BEGINLABELEDIT) < 0)
        return;
    if (CGridCellBase* cell = GetCell(row, col))
        cell->Edit(row, col, rect, point, IDC_INPLACE_CONTROL, firstChar);
}

void CGridCtrl::OnEndEditCell(int row, int col, const std::string& text)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return;
    const std::string old = cell->GetText();
    if (text != old)
    {
        cell->SetText(text);
        if (ValidateEdit(row, col, text) && SendMessageToParent(row, col, GVN_ENDLABELEDIT) >= 0)
        {
            SetModified(true, row, col);
            RedrawCell(row, col);
            if (cellChanged_)
                cellChanged_(row, col);
        }
        else
        {
            cell->SetText(old);
        }
    }
    // Unchanged and rejected texts also reach this point, so the cell and the parent learn in
    // those cases too that editing is over.
    cell->OnEndEdit();
    SendMessageToParent(row, col, GVN_ENDEDITCELL);
}

void CGridCtrl::OnEndInPlaceEdit(const GridDispInfo& info)
{
    const int row = info.item.row;
    const int col = info.item.column;
    // The text is committed first, because the key handling below moves focusCell_.
    OnEndEditCell(row, col, info.item.text);
    const auto key = static_cast<unsigned>(info.item.data);
    switch (key)
    {
    case VK_TAB:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        // Tab that ends an edit moves on to the next cell, as Right does.
        OnKeyDown(key == VK_TAB ? VK_RIGHT : key, {});
        // If the key found no cell to move to, the focus has stayed and the same cell opens again.
        OnEditCell(focusCell_.row, focusCell_.col, QPoint(-1, -1), key);
        break;
    default:
        break;
    }
}

void CGridCtrl::EndEditing()
{
    if (CGridCellBase* cell = GetCell(focusCell_.row, focusCell_.col))
        cell->EndEdit();
}

bool CGridCtrl::IsItemEditing(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return cell && cell->IsEditing();
}
