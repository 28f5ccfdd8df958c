/*
 * Holds the grid's cells, sizes, fixed areas and item attributes. Cells come from the factory and
 * are owned as raw pointers in rows_, so each removal must delete them before the vectors shrink.
 * State changes of cells in the grid go through SetItemState, which keeps selectedCells_ in step
 * with the selected bit. Structural changes drop the cached top-left cell and ask the attached
 * view to redraw, while notifications go to the owner.
 */
#include "CGridCtrl.h"

#include "CGridCellFactory.h"
#include "GridPaintHelpers.h"
#include "IGridOwner.h"
#include "IMessageTarget.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>

// The order matters: the default cells take their colours from the snapshots, and new rows,
// columns and cells take size and format from the default cells. Rows are first made empty, the
// column count then fills them, and the fixed counts finally mark the existing cells.
CGridCtrl::CGridCtrl(int rows, int cols, int fixedRows, int fixedCols)
{
    rowsPerWheelNotch_ = QGuiApplication::styleHints()->wheelScrollLines();
    windowTextSnapshot_ = SystemColour(SysColour::WindowText);
    windowSnapshot_ = SystemColour(SysColour::Window);
    faceSnapshot_ = SystemColour(SysColour::Face);
    shadowSnapshot_ = SystemColour(SysColour::Shadow);
    SetupDefaultCells();
    gridBackColour_ = shadowSnapshot_;
    SetRowCount(rows);
    SetColumnCount(cols);
    SetFixedRowCount(fixedRows);
    SetFixedColumnCount(fixedCols);
    selectedCells_.clear();
    previousSelectedCells_.clear();
}

CGridCtrl::~CGridCtrl()
{
    // Cleared first, so that InvalidateAll sends nothing to the view during teardown.
    view_ = nullptr;
    DeleteAllItems();
}

void CGridCtrl::SetupDefaultCells()
{
    for (CGridDefaultCell* cell : {&defaultCell_, &defaultFixedColCell_, &defaultFixedRowCell_, &defaultFixedCell_})
    {
        cell->SetGrid(this);
        cell->SetTextClr(windowTextSnapshot_);
        cell->SetBackClr(faceSnapshot_);
    }
    // The loop gave all four the face colour; only the normal cell uses the window colour.
    defaultCell_.SetBackClr(windowSnapshot_);
}

void CGridCtrl::SetOwner(IGridOwner* owner, IMessageTarget* messageTarget)
{
    owner_ = owner;
    messageTarget_ = messageTarget;
}

void CGridCtrl::AttachView(IGridView* view)
{
    view_ = view;
    ResetScrollBars();
}

void CGridCtrl::SetFont(const QFont& font)
{
    const LogFont logFont{font, 0};
    for (CGridDefaultCell* cell : {&defaultCell_, &defaultFixedColCell_, &defaultFixedRowCell_, &defaultFixedCell_})
        cell->SetFont(&logFont);
    Refresh();
}

QFont CGridCtrl::GetFont() const
{
    return defaultCell_.GetFontObject();
}

// Only colours still equal to the old snapshot follow the new palette; a default colour set to
// something else stays. The snapshots are replaced last because every comparison needs the old
// values.
void CGridCtrl::OnPaletteChange()
{
    const uint32_t windowText = SystemColour(SysColour::WindowText);
    const uint32_t window = SystemColour(SysColour::Window);
    const uint32_t face = SystemColour(SysColour::Face);
    const uint32_t shadow = SystemColour(SysColour::Shadow);
    for (CGridDefaultCell* cell : {&defaultCell_, &defaultFixedColCell_, &defaultFixedRowCell_, &defaultFixedCell_})
    {
        if (cell->GetTextClr() == windowTextSnapshot_)
            cell->SetTextClr(windowText);
        if (cell->GetBackClr() == windowSnapshot_)
            cell->SetBackClr(window);
        // The normal cell is left out because its new window colour may equal the old face colour,
        // and it would then be changed a second time.
        if (cell != &defaultCell_ && cell->GetBackClr() == faceSnapshot_)
            cell->SetBackClr(face);
    }
    if (gridBackColour_ == shadowSnapshot_)
        gridBackColour_ = shadow;
    windowTextSnapshot_ = windowText;
    windowSnapshot_ = window;
    faceSnapshot_ = face;
    shadowSnapshot_ = shadow;
    Refresh();
}

void CGridCtrl::EnableSelection(bool enable)
{
    ResetSelectedRange();
    selectionEnabled_ = enable;
    ResetSelectedRange();
}

// The corner is tested first, since it satisfies the single tests too. The const_cast lets const
// callers receive a default cell they can modify.
CGridDefaultCell* CGridCtrl::GetDefaultCell(bool fixedRow, bool fixedCol) const
{
    auto* self = const_cast<CGridCtrl*>(this);
    if (fixedRow && fixedCol)
        return &self->defaultFixedCell_;
    if (fixedRow)
        return &self->defaultFixedRowCell_;
    if (fixedCol)
        return &self->defaultFixedColCell_;
    return &self->defaultCell_;
}

uint64_t CGridCtrl::CellKey(int row, int col)
{
    // The row fills the upper 32 bits and the column the lower: row 2, column 3 gives 0x200000003.
    // Casting the column to uint32_t first stops a negative value from spreading its sign into the
    // row's half.
    return (static_cast<uint64_t>(static_cast<uint32_t>(row)) << 32) | static_cast<uint32_t>(col);
}

// Returns null when cellClass_ is not a known class; otherwise the caller owns the cell and stores
// it in rows_.
CGridCellBase* CGridCtrl::CreateCell(int row, int col)
{
    std::unique_ptr<CGridCellBase> cell = CGridCellFactory::Create(cellClass_);
    if (!cell)
        return nullptr;
    // The grid must be set before GetDefaultCell is used below, which gives null without one.
    cell->SetGrid(this);
    cell->SetCoords(row, col);
    unsigned state = 0;
    if (col < fixedCols_)
        state |= GVIS_FIXED | GVIS_FIXEDCOL;
    if (row < fixedRows_)
        state |= GVIS_FIXED | GVIS_FIXEDROW;
    // Set directly, because the cell is not in rows_ yet and SetItemState could not find it. No
    // selected bit is involved, so selectedCells_ stays correct.
    cell->SetState(state);
    cell->SetFormat(cell->GetDefaultCell()->GetFormat());
    return cell.release();
}

// The indexes must be in range. An empty slot is fine: SetItemState finds no cell and deleting
// null does nothing.
void CGridCtrl::DestroyCell(int row, int col)
{
    // Clearing the state removes a selected cell from selectedCells_, which would otherwise keep
    // an entry for a deleted cell.
    SetItemState(row, col, 0);
    delete rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = nullptr;
}

void CGridCtrl::AppendRow()
{
    // Taken before the row is added, so it is the index of the new row.
    const int row = GetRowCount();
    rowHeights_.push_back(defaultCell_.GetHeight());
    rows_.emplace_back(static_cast<std::size_t>(GetColumnCount()), nullptr);
    for (int col = 0; col < GetColumnCount(); ++col)
        rows_.back()[static_cast<std::size_t>(col)] = CreateCell(row, col);
}

void CGridCtrl::RemoveRows(int count)
{
    // The vectors hold raw pointers, so resizing alone would leak the cells.
    for (int row = count; row < GetRowCount(); ++row)
        for (int col = 0; col < GetColumnCount(); ++col)
            DestroyCell(row, col);
    rows_.resize(static_cast<std::size_t>(count));
    rowHeights_.resize(static_cast<std::size_t>(count));
}

// Negative counts are refused and an unchanged count does nothing. Going from 5 rows to 3 with 4
// fixed rows caps the fixed count at 3 and drops a focus in row 3 or 4.
bool CGridCtrl::SetRowCount(int count)
{
    if (count < 0)
        return false;
    if (count == GetRowCount())
        return true;
    topLeftCache_ = CCellID();
    fixedRows_ = std::min(fixedRows_, count);
    if (focusCell_.row >= count)
        focusCell_ = CCellID();
    if (count < GetRowCount())
        RemoveRows(count);
    while (GetRowCount() < count)
        AppendRow();
    SetModified(true, -1, -1);
    ResetScrollBars();
    Refresh();
    return true;
}

bool CGridCtrl::SetColumnCount(int count)
{
    if (count < 0)
        return false;
    const int oldCount = GetColumnCount();
    if (count == oldCount)
        return true;
    topLeftCache_ = CCellID();
    fixedCols_ = std::min(fixedCols_, count);
    if (focusCell_.col >= count)
        focusCell_ = CCellID();
    // Runs only when shrinking: from 4 columns to 2 it destroys columns 2 and 3 while their slots
    // still exist. When growing, the later loop creates the cells from oldCount on.
    for (int row = 0; row < GetRowCount(); ++row)
        for (int col = count; col < oldCount; ++col)
            DestroyCell(row, col);
    columnWidths_.resize(static_cast<std::size_t>(count), defaultCell_.GetWidth());
    for (int row = 0; row < GetRowCount(); ++row)
    {
        Row& cells = rows_[static_cast<std::size_t>(row)];
        cells.resize(static_cast<std::size_t>(count), nullptr);
        for (int col = oldCount; col < count; ++col)
            cells[static_cast<std::size_t>(col)] = CreateCell(row, col);
    }
    SetModified(true, -1, -1);
    ResetScrollBars();
    Refresh();
    return true;
}

void CGridCtrl::ApplyFixedRowState(int row, bool fixed)
{
    for (int col = 0; col < GetColumnCount(); ++col)
    {
        CGridCellBase* cell = GetCell(row, col);
        if (!cell)
            continue;
        // A cell in a fixed column stays fixed when its row is released. With one fixed column,
        // releasing row 1 takes only GVIS_FIXEDROW from cell (1,0), while (1,1) loses GVIS_FIXED
        // as well.
        const bool keepFixed = !fixed && col < fixedCols_;
        unsigned state = cell->GetState();
        if (fixed)
            state |= GVIS_FIXED | GVIS_FIXEDROW;
        else
            state &= keepFixed ? ~GVIS_FIXEDROW : ~(GVIS_FIXED | GVIS_FIXEDROW);
        SetItemState(row, col, state);
        // Colours set on the cell are discarded when its role changes. Fixing a row resets them
        // even in cells already fixed by their column.
        if (!keepFixed)
        {
            cell->SetBackClr(CLR_DEFAULT);
            cell->SetTextClr(CLR_DEFAULT);
        }
    }
}

void CGridCtrl::ApplyFixedColumnState(int col, bool fixed)
{
    for (int row = 0; row < GetRowCount(); ++row)
    {
        CGridCellBase* cell = GetCell(row, col);
        if (!cell)
            continue;
        // The mirror of the row case: a cell in a fixed row keeps GVIS_FIXED when its column is
        // released.
        const bool keepFixed = !fixed && row < fixedRows_;
        unsigned state = cell->GetState();
        if (fixed)
            state |= GVIS_FIXED | GVIS_FIXEDCOL;
        else
            state &= keepFixed ? ~GVIS_FIXEDCOL : ~(GVIS_FIXED | GVIS_FIXEDCOL);
        SetItemState(row, col, state);
        if (!keepFixed)
        {
            cell->SetBackClr(CLR_DEFAULT);
            cell->SetTextClr(CLR_DEFAULT);
        }
    }
}

bool CGridCtrl::SetFixedRowCount(int count)
{
    if (count < 0)
        return false;
    if (count == fixedRows_)
        return true;
    ResetSelectedRange();
    topLeftCache_ = CCellID();
    // Asking for more fixed rows than exist enlarges the grid first, so the loop below finds cells
    // to mark.
    if (count > GetRowCount() && !SetRowCount(count))
        return false;
    // At most one of the two loops does work: 1 to 3 marks rows 1 and 2, and 3 to 1 releases the
    // same two.
    for (int row = fixedRows_; row < count; ++row)
        ApplyFixedRowState(row, true);
    const int oldCount = fixedRows_;
    fixedRows_ = count;
    for (int row = count; row < oldCount; ++row)
        ApplyFixedRowState(row, false);
    Refresh();
    return true;
}

bool CGridCtrl::SetFixedColumnCount(int count)
{
    if (count < 0)
        return false;
    if (count == fixedCols_)
        return true;
    ResetSelectedRange();
    topLeftCache_ = CCellID();
    // As with rows, missing columns are added before they are marked as fixed.
    if (count > GetColumnCount() && !SetColumnCount(count))
        return false;
    for (int col = fixedCols_; col < count; ++col)
        ApplyFixedColumnState(col, true);
    const int oldCount = fixedCols_;
    fixedCols_ = count;
    for (int col = count; col < oldCount; ++col)
        ApplyFixedColumnState(col, false);
    Refresh();
    return true;
}

void CGridCtrl::DeleteAllItems()
{
    ResetSelectedRange();
    // Cells go first, while the row and column counts still describe them.
    for (int row = 0; row < GetRowCount(); ++row)
        for (int col = 0; col < GetColumnCount(); ++col)
            DestroyCell(row, col);
    rows_.clear();
    rowHeights_.clear();
    columnWidths_.clear();
    focusCell_ = CCellID();
    fixedRows_ = 0;
    fixedCols_ = 0;
    topLeftCache_ = CCellID();
    ResetScrollBars();
    SetModified(true, -1, -1);
}

// Null means either a position outside the grid or a slot whose cell could not be created, so
// callers must test the result.
CGridCellBase* CGridCtrl::GetCell(int row, int col) const
{
    if (row < 0 || row >= GetRowCount() || col < 0 || col >= GetColumnCount())
        return nullptr;
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

bool CGridCtrl::SetCellType(int row, int col, const std::string& className)
{
    CGridCellBase* old = GetCell(row, col);
    if (!IsValid(row, col))
        return false;
    // Created before the old cell is touched, so an unknown class name leaves the grid unchanged.
    std::unique_ptr<CGridCellBase> cell = CGridCellFactory::Create(className);
    if (!cell)
        return false;
    if (old)
        cell->CopyFrom(*old);
    else
        cell->SetGrid(this);
    cell->SetCoords(row, col);
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = cell.release();
    // Deleted only after its attributes were copied. Pointers obtained earlier from GetCell for
    // this position are invalid from here on.
    delete old;
    return true;
}

// Only the fields named in the mask are applied; the others keep their present values.
bool CGridCtrl::SetItem(const GridItem& item)
{
    CGridCellBase* cell = GetCell(item.row, item.column);
    if (!cell)
        return false;
    SetModified(true, item.row, item.column);
    if (item.mask & GVIF_TEXT)
        cell->SetText(item.text);
    if (item.mask & GVIF_PARAM)
        cell->SetData(item.data);
    if (item.mask & GVIF_IMAGE)
        cell->SetImage(item.image);
    if (item.mask & GVIF_STATE)
        SetItemState(item.row, item.column, item.state);
    if (item.mask & GVIF_FORMAT)
        cell->SetFormat(item.format);
    if (item.mask & GVIF_BKCLR)
        cell->SetBackClr(item.backColour);
    if (item.mask & GVIF_FGCLR)
        cell->SetTextClr(item.textColour);
    if (item.mask & GVIF_FONT)
        cell->SetFont(&item.font);
    if (item.mask & GVIF_MARGIN)
        cell->SetMargin(item.margin);
    return true;
}

bool CGridCtrl::SetItemText(int row, int col, const std::string& text)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return false;
    cell->SetText(text);
    SetModified(true, row, col);
    return true;
}

std::string CGridCtrl::GetItemText(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetText() : std::string();
}

bool CGridCtrl::SetItemData(int row, int col, std::intptr_t data)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return false;
    cell->SetData(data);
    SetModified(true, row, col);
    return true;
}

std::intptr_t CGridCtrl::GetItemData(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetData() : 0;
}

// The end row is exclusive: 1 to 4 writes rows 1, 2 and 3. The first missing cell stops the fill,
// and rows already written keep the new text.
bool CGridCtrl::FillColumnText(int firstRow, int col, int endRow, const std::string& text)
{
    for (int row = firstRow; row < endRow; ++row)
        if (!SetItemText(row, col, text))
            return false;
    return true;
}

// Compares the old and new selected bits and updates selectedCells_ only on a change. Calling the
// cell's SetState directly would let the two drift apart.
bool CGridCtrl::SetItemState(int row, int col, unsigned state)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return false;
    const bool wasSelected = cell->IsSelected();
    const bool selected = (state & GVIS_SELECTED) != 0;
    if (selected && !wasSelected)
        selectedCells_[CellKey(row, col)] = CCellID(row, col);
    else if (!selected && wasSelected)
        selectedCells_.erase(CellKey(row, col));
    cell->SetState(state);
    return true;
}

unsigned CGridCtrl::GetItemState(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetState() : 0;
}

bool CGridCtrl::SetItemFormat(int row, int col, uint32_t format)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return false;
    cell->SetFormat(format);
    return true;
}

uint32_t CGridCtrl::GetItemFormat(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetFormat() : 0;
}

bool CGridCtrl::SetItemBkColour(int row, int col, uint32_t colour)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return false;
    cell->SetBackClr(colour);
    return true;
}

bool CGridCtrl::SetItemFgColour(int row, int col, uint32_t colour)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return false;
    cell->SetTextClr(colour);
    return true;
}

bool CGridCtrl::SetItemFont(int row, int col, const LogFont* font)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return false;
    cell->SetFont(font);
    return true;
}

const LogFont* CGridCtrl::GetItemFont(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    if (cell)
        return cell->GetFont();
    // A missing cell falls back to the default cell of its area. The lower bounds matter: row -1
    // is below fixedRows_ but must not count as a fixed row.
    return GetDefaultCell(row >= 0 && row < fixedRows_, col >= 0 && col < fixedCols_)->GetFont();
}

void CGridCtrl::ClearCells(int lastRow, int lastCol)
{
    // Starts at 1 whatever the fixed counts are, so row 0 and column 0 are kept. Both limits are
    // inclusive: (3, 2) covers six cells.
    for (int row = 1; row <= lastRow; ++row)
        for (int col = 1; col <= lastCol; ++col)
            ValidateAndModifyCellContents(row, col, "", false);
    Refresh();
}

void CGridCtrl::ClearCellRange(const CCellRange& range)
{
    for (int row = range.GetMinRow(); row <= range.GetMaxRow(); ++row)
        for (int col = range.GetMinCol(); col <= range.GetMaxCol(); ++col)
            ValidateAndModifyCellContents(row, col, "", false);
    Refresh();
}

// With a valid position this changes one cell's flag, and with a negative row or column the flag
// of the whole grid. Clearing one cell never clears the grid's flag, since others may still be
// modified.
void CGridCtrl::SetModified(bool modified, int row, int col)
{
    // A change to the sorted column, or to the whole grid, means the recorded sort may no longer
    // hold.
    if (col < 0 || col == sortColumn_)
        sortColumn_ = -1;
    if (IsValid(row, col))
    {
        const unsigned state = GetItemState(row, col);
        SetItemState(row, col, modified ? state | GVIS_MODIFIED : state & ~GVIS_MODIFIED);
        if (modified)
            modified_ = true;
    }
    else if (row < 0 || col < 0)
    {
        modified_ = modified;
    }
    if (modified_)
        return;
    // Reached only when the grid counts as unmodified, so no cell may keep its modified bit.
    for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < GetColumnCount(); ++c)
            if (GetItemState(r, c) & GVIS_MODIFIED)
                SetItemState(r, c, GetItemState(r, c) & ~GVIS_MODIFIED);
}

bool CGridCtrl::GetModified(int row, int col) const
{
    // A negative row or column asks about the whole grid; a position past the end reads as
    // unmodified.
    if (row >= 0 && col >= 0)
        return (GetItemState(row, col) & GVIS_MODIFIED) != 0;
    return modified_;
}

// The owner's answer is handed back to the caller. Without an owner the result is 0, which callers
// cannot tell from an owner that answered 0.
std::intptr_t CGridCtrl::SendMessageToParent(int row, int col, int code) const
{
    if (!owner_)
        return 0;
    GridNotify notify;
    notify.header = NotifyHeader{this, controlId_, code};
    notify.row = row;
    notify.column = col;
    return owner_->OnGridNotify(controlId_, notify);
}

void CGridCtrl::InvalidateAll()
{
    // A request made without a view or while allowDraw_ is off is dropped, not queued, so a redraw
    // must be requested again afterwards.
    if (view_ && allowDraw_)
        view_->InvalidateRect(QRect());
}

void CGridCtrl::Refresh()
{
    InvalidateAll();
}
