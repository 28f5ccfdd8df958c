// The buttons grid of the QJ panel dialog: the keys of the chosen
// partition, their clipboard and their assignment.
#include "CZEBQJDlg.h"

#include "CMenuPropertySheet.h"
#include "CMyPropertySheet.h"
#include "CCfgLayout.h"
#include "CCfgQJ32Editor.h"
#include "CGridWidget.h"
#include "CQJPanelFaceFrame.h"
#include "Format.h"
#include "GridNotify.h"
#include "QJKeyAssigner.h"
#include "QJKeyRules.h"
#include "QJKeyTexts.h"

#include <QComboBox>
#include <QFontMetrics>

namespace
{

constexpr uint32_t kRowHeaderText = 0x8E3838;
constexpr uint32_t kBlack = 0x000000;

} // namespace

void CZEBQJDlg::SetupButtonsGrid()
{
    CGridCtrl& grid = ButtonsGrid();
    grid.SetEditable(false);
    grid.SetRowCount(QJKeyRules::kKeyRows + 1);
    grid.SetColumnCount(4);
    SetupHeaders(grid, {"Button", "Control", "Entry ", "Optional "});
    const QFontMetrics metrics(grid.GetFont());
    // The sample texts set the column widths, measured in the grid's own font so that they follow
    // its size.
    const char* widths[] = {"Button  ", "Fixed   Destination        ", "8x1,8x1 and nav            ",
                            "8x1,8x1 and nav         "};
    for (int col = 0; col < 4; ++col)
        grid.SetColumnWidth(col, kCellPadding + metrics.horizontalAdvance(widths[col]));
    for (int row = 1; row <= QJKeyRules::kKeyRows; ++row)
    {
        grid.SetItemText(row, 0, Format("%d", row));
        grid.SetItemFgColour(row, 0, kRowHeaderText);
        // Without DT_SINGLELINE a long text may break over several lines in its cell.
        for (int col = 0; col < 4; ++col)
            grid.SetItemFormat(row, col, (grid.GetItemFormat(row, col) | DT_CENTER) & ~DT_SINGLELINE);
    }
}

// Reads the combo afresh, so handlers use it to bring currentPartition_ up to date before they
// touch keys.
CCfgPartition* CZEBQJDlg::ComboPartition() const
{
    const auto* combo = Control<QComboBox>(kPartition);
    if (combo->currentIndex() < 0 || currentMenu_ == nullptr)
        return nullptr;
    return currentMenu_->Partition(combo->currentData().toInt());
}

// Grid rows count from 1 and controls from 0, so row 1 is Control(0). The header row, rows past
// kKeyRows and a missing partition give null. It relies on currentPartition_, which must be set
// first.
CCfgControls* CZEBQJDlg::KeyAtRow(int row) const
{
    return currentPartition_ != nullptr && row >= 1 && row <= QJKeyRules::kKeyRows ? currentPartition_->Control(row - 1)
                                                                                   : nullptr;
}

// The count comes from the layout, not from the keys assigned; it is 0 when no partition is chosen
// or the index lies outside the layout.
int CZEBQJDlg::GetPartitionKeyCount() const
{
    const auto* combo = Control<QComboBox>(kPartition);
    const CCfgLayout* layout = LayoutOf(currentMenu_);
    const int index = combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
    if (layout == nullptr || index < 0 || index >= static_cast<int>(layout->m_validpartition.size()))
        return 0;
    return layout->m_validpartition[static_cast<size_t>(index)].keyCount;
}

// Everything shown for the previous partition is emptied before the new one is written, because
// the later steps return early for a missing or unused partition and would leave old keys on
// screen. It ends on row 1, so callers that want another row select it afterwards.
void CZEBQJDlg::ShowPartition(CCfgMenu* menu, int partitionIndex)
{
    currentPartition_ = menu != nullptr ? menu->Partition(partitionIndex) : nullptr;
    currentKey_ = 1;
    CGridCtrl& grid = ButtonsGrid();
    grid.ClearCells(grid.GetRowCount() - 1, grid.GetColumnCount() - 1);
    menuSheet_->ResetMenuPage();
    menuSheet_->ShowMenu(menu);
    buttonSheet_->ResetActivePage();
    buttonSheet_->SelectPage(0);
    for (int row = 1; row <= QJKeyRules::kKeyRows; ++row)
        RefreshKeyRow(row);
    if (currentPartition_ == nullptr)
        return;
    StripeKeyRows(GetPartitionKeyCount());
    // A partition not in use is shown as an empty fixed one, whatever its kind says.
    if (!currentPartition_->inUse)
    {
        ResetPartitionMode();
        return;
    }
    ShowPartitionMode(currentPartition_->kind != 0);
    // The key attributes can be edited only in a fixed partition; a soft one disables them.
    buttonSheet_->EnableAttributes(currentPartition_->kind == 0);
    for (int row = 1; row <= QJKeyRules::kKeyRows; ++row)
        WriteKeyRow(row);
    grid.ResetSelectedRange();
    grid.SetSelectedRange(1, 1, 1, 3);
    grid.EnsureVisible(1, 1);
    buttonsGrid_->viewport()->update();
    ShowKeyAttributes(1);
}

// Old text is not erased here: a key with a negative function gets only its background, so the
// cells must have been cleared before, as ShowPartition does.
void CZEBQJDlg::WriteKeyRow(int row)
{
    CCfgControls* key = KeyAtRow(row);
    RefreshKeyRow(row);
    if (key == nullptr || key->function < 0)
        return;
    const QJKeyTexts texts(*model_, model_->Installation(), LayoutOf(currentMenu_));
    const QJKeyRowTexts shown = texts.For(*key);
    CGridCtrl& grid = ButtonsGrid();
    const std::string* columns[] = {&shown.control, &shown.entry, &shown.optional};
    for (int col = 1; col <= 3; ++col)
    {
        grid.SetItemText(row, col, *columns[col - 1]);
        grid.SetItemFgColour(row, col, kBlack);
    }
}

// Colours columns 1 to 3 only; the row numbers in column 0 get their colour from StripeKeyRows.
void CZEBQJDlg::RefreshKeyRow(int row)
{
    const uint32_t colour = QJKeyRules::RowColour(KeyAtRow(row));
    for (int col = 1; col <= 3; ++col)
        ButtonsGrid().SetItemBkColour(row, col, colour);
}

void CZEBQJDlg::StripeKeyRows(int pageSize)
{
    for (int row = 1; row <= QJKeyRules::kKeyRows; ++row)
        ButtonsGrid().SetItemBkColour(row, 0, QJKeyRules::StripeColour(row, pageSize));
}

// Returns true only when the row's key went to the button sheet, which callers take as leave to
// move currentKey_. The selection is widened to the full row even when the row turns out to have
// no key.
bool CZEBQJDlg::SelectKeyRow(int row)
{
    CCfgPartition* partition = ComboPartition();
    if (partition == nullptr)
        return false;
    currentPartition_ = partition;
    const CCellRange range = ButtonsGrid().GetSelectedCellRange();
    ButtonsGrid().SetSelectedRange(range.GetMinRow(), 0, range.GetMaxRow(), 3);
    if (row > QJKeyRules::kKeyRows || KeyAtRow(row) == nullptr)
        return false;
    ShowKeyAttributes(row);
    return true;
}

// The button sheet shows the last row while currentKey_ takes the first: for rows 3 to 6 the sheet
// gets key 6 and currentKey_ becomes 3.
void CZEBQJDlg::SelectKeyRows(int firstRow, int lastRow)
{
    CGridCtrl& grid = ButtonsGrid();
    grid.ResetSelectedRange();
    grid.SetSelectedRange(firstRow, 1, lastRow, 3);
    grid.SetFocusCell(firstRow, 1);
    grid.EnsureVisible(firstRow, 1);
    if (SelectKeyRow(lastRow))
        currentKey_ = firstRow;
    faceFrame_->update();
}

std::intptr_t CZEBQJDlg::OnButtonsNotify(const GridNotify& notify)
{
    CCfgPartition* partition = ComboPartition();
    switch (notify.header.code)
    {
    case NM_CLICK:
    case GVN_SELCHANGED:
    {
        // ShowSelectedKeys is tried only on a selection change and succeeds only for more than one
        // row; a plain click or a single row falls through to SelectKeyRow.
        const bool several = notify.header.code == GVN_SELCHANGED && notify.row > 0 && ShowSelectedKeys();
        if (!several && notify.row > 0 && SelectKeyRow(notify.row))
            currentKey_ = ButtonsGrid().GetSelectedCellRange().GetMinRow();
        faceFrame_->update();
        return 0;
    }
    case GVN_CUTCELLS:
    case GVN_COPYCELLS:
        if (partition != nullptr && partition->inUse)
            keyClipboard_.Take(*partition, notify.row, notify.column, notify.header.code == GVN_CUTCELLS);
        return 0;
    case GVN_PASTECELLS:
        // For a paste the notification's column field carries the last row of the target, not a
        // column.
        return PasteKeys(notify.row, notify.column);
    case GVN_INSERTROWS:
    case GVN_DELETEROWS:
        if (partition == nullptr || !partition->inUse)
            return 0;
        if (notify.header.code == GVN_INSERTROWS)
            QJKeyClipboard::InsertRows(*partition, notify.row, notify.column);
        else
            QJKeyClipboard::DeleteRows(*partition, notify.row, notify.column);
        // Showing the partition again sets currentKey_ to 1, so the row is stored after it.
        ReshowPartition();
        currentKey_ = notify.row;
        return 0;
    default:
        return 0;
    }
}

void CZEBQJDlg::ClaimComboPartition()
{
    if (CCfgPartition* partition = ComboPartition())
        QJKeyAssigner::ClaimPartition(*model_, *partition);
}

// Returns 1 when keys were pasted and 0 when nothing was done.
std::intptr_t CZEBQJDlg::PasteKeys(int firstRow, int lastRow)
{
    CCfgPartition* partition = ComboPartition();
    // Checked before the claim, so a paste that would place no keys leaves the partition
    // untouched.
    if (partition == nullptr || QJKeyRules::PasteRepetitions(firstRow, lastRow, keyClipboard_.Size()) == 0)
        return 0;
    ClaimComboPartition();
    keyClipboard_.Paste(*partition, firstRow, lastRow);
    ReshowPartition();
    SelectKeyRows(firstRow, lastRow);
    return 1;
}

void CZEBQJDlg::ReshowPartition()
{
    // The selection is saved first because ShowPartition puts it on row 1. Only the grid's range
    // comes back; currentKey_ is left to the caller.
    const CCellRange range = ButtonsGrid().GetSelectedCellRange();
    OnPartitionChanged();
    if (range.GetMinRow() > 0)
        ButtonsGrid().SetSelectedRange(range);
}

bool CZEBQJDlg::IsButtonsGrid(const CGridCtrl* grid) const
{
    return grid == &buttonsGrid_->Grid();
}

// Serves both grids: in the buttons grid it resets one key, in the menus grid it clears the whole
// menu and empties everything that showed its partitions and keys.
void CZEBQJDlg::ClearGridRow(int row, CGridCtrl* grid)
{
    if (grid == &buttonsGrid_->Grid())
    {
        currentPartition_ = ComboPartition();
        if (CCfgControls* key = KeyAtRow(row))
            QJKeyClipboard::ResetKeepingId(*key);
        RefreshKeyRow(row);
        return;
    }
    CCfgMenu* menu = MenuAtRow(row);
    if (menu == nullptr)
        return;
    QJMenuClipboard::ClearMenu(*model_, *menu);
    ButtonsGrid().ClearCells(ButtonsGrid().GetRowCount() - 1, ButtonsGrid().GetColumnCount() - 1);
    ResetPartitionMode();
    menuSheet_->ResetMenuPage();
    buttonSheet_->ResetActivePage();
    buttonSheet_->SelectPage(0);
    Control<QComboBox>(kPartition)->clear();
    currentKey_ = 1;
    PaintClearedMenuRow(row);
    RefreshFunctionTree();
}

// Column 2 is the Entry device and column 3 the Optional one; other columns are left alone. The
// key number and the name are cleared together, so that no name remains for a device that is gone.
void CZEBQJDlg::ClearButtonCell(int row, int column)
{
    currentPartition_ = ComboPartition();
    CCfgControls* key = KeyAtRow(row);
    if (key == nullptr || column < 2 || column > 3)
        return;
    if (column == 2)
    {
        key->deviceKey = -1;
        key->deviceName.clear();
    }
    else
    {
        // The second device's number lives in the attributes, but its name lives on the key
        // itself.
        key->attributes.secondDeviceKey = -1;
        key->secondDeviceName.clear();
    }
}

std::intptr_t CZEBQJDlg::OnGridNotify(int controlId, const GridNotify& notify)
{
    return controlId == kMenusGrid ? OnMenusNotify(notify) : OnButtonsNotify(notify);
}
