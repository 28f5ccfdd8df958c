/*
 * Holds the table as rows of cell pointers beside two size vectors, and the lengths of those
 * vectors are the row and column counts the loops run to. The window feeds in points, keys and
 * timer ticks, while commands work from state kept between calls: the selection map, the focus
 * cell and the last context point. A command reads that state, often reshapes the selection to
 * suit the current view, then changes cells or sends the owner a notification code. Cells are
 * created and destroyed through one virtual pair, so a derived grid can supply its own cell type.
 */
#pragma once

#include "CCellID.h"
#include "CCellRange.h"
#include "CGridDefaultCell.h"
#include "GridNotify.h"
#include "IGridView.h"
#include "VirtualKeys.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Declarations are enough here because the class holds and passes these types by pointer or
// reference. Code that calls into them needs their own headers.
class CGridCellBase;
class IGridOwner;
class IMessageTarget;
class QPainter;

// The editable table of the editor: cells, fixed header rows and columns,
// selection, focus, editing, sorting, clipboard text and the context-menu
// commands. It paints into a QPainter and takes input events from the
// window that shows it (IGridView); it tells its owner of every change
// through synchronous notifications.
class CGridCtrl
{
public:
    using CompareFunction = int (*)(const CGridCellBase*, const CGridCellBase*, std::intptr_t);

    // At 25 milliseconds a tick, the timer fires up to 40 times a second.
    static constexpr int kDragTimerMs = 25;
    static constexpr int kResizeCaptureRange = 3;
    static constexpr int kQJMenusGridId = 1373;
    static constexpr int kQJColourGridId = 1428;
    // This and BN_CLICKED have the values Win32 gives them, so code that compares against the
    // Win32 numbers agrees with the grid.
    static constexpr unsigned WM_COMMAND = 0x0111;
    static constexpr unsigned BN_CLICKED = 0;
    // Bars, scroll codes and mouse modes.
    static constexpr int SB_HORZ = 0;
    // SB_HORZ and SB_VERT double as indexes into scrollPos_ and scrollMax_, which have two entries
    // each, so the values must stay 0 and 1.
    static constexpr int SB_VERT = 1;
    // The numbers match the Win32 scroll codes. Both bars share one set, so SB_LINEUP (0) on the
    // horizontal bar means one step to the left.
    enum ScrollCode
    {
        SB_LINEUP = 0,
        SB_LINEDOWN = 1,
        SB_PAGEUP = 2,
        SB_PAGEDOWN = 3,
        SB_THUMBPOSITION = 4,
        SB_THUMBTRACK = 5,
        SB_TOP = 6,
        SB_BOTTOM = 7,
        SB_ENDSCROLL = 8
    };
    // The grid is in one mode at a time, kept in mouseMode_ as a plain int. The values are written
    // out and leave 5 unused, so give a new mode a free number of its own instead of relying on
    // its position in the list.
    enum MouseMode
    {
        MOUSE_NOTHING = 0,
        MOUSE_SELECT_ALL = 1,
        MOUSE_SELECT_COL = 2,
        MOUSE_SELECT_ROW = 3,
        MOUSE_SELECT_CELLS = 4,
        MOUSE_OVER_ROW_DIVIDE = 6,
        MOUSE_SIZING_ROW = 7,
        MOUSE_OVER_COL_DIVIDE = 8,
        MOUSE_SIZING_COL = 9,
        MOUSE_PREPARE_EDIT = 10
    };

    CGridCtrl(int rows = 0, int cols = 0, int fixedRows = 0, int fixedCols = 0);
    // Virtual because the editing, clipboard and drawing methods are there to be overridden: a
    // derived grid deleted through a CGridCtrl pointer then runs its own destructor too.
    virtual ~CGridCtrl();
    // rows_ holds raw cell pointers, so a member-by-member copy would leave two grids pointing at
    // the same cells. Deleting the copy operations turns such a copy into a compile error.
    CGridCtrl(const CGridCtrl&) = delete;
    CGridCtrl& operator=(const CGridCtrl&) = delete;

    // The owner gets the notifications; the message target the posted click.
    void SetOwner(IGridOwner* owner, IMessageTarget* messageTarget = nullptr);
    void SetControlId(int id) { controlId_ = id; }
    // Called for every cell whose text the user changed (typing, paste,
    // cut, delete) or whose check box a click toggled, after the change;
    // values set by code do not call it.
    void SetCellChangedHandler(std::function<void(int row, int col)> handler) { cellChanged_ = std::move(handler); }
    int GetDlgCtrlID() const { return controlId_; }
    void AttachView(IGridView* view);
    IGridView* View() const { return view_; }
    // The client area the window gives the grid.
    void OnSize(QSize clientSize);
    QSize ClientSize() const { return clientSize_; }
    // Width of a scroll bar (also the check-box size of check cells).
    void SetScrollBarExtent(int pixels) { scrollBarExtent_ = pixels; }
    int ScrollBarExtent() const { return scrollBarExtent_; }
    // The window's font: every default cell takes it.
    void SetFont(const QFont& font);
    QFont GetFont() const;
    void OnPaletteChange();

    // Settings.
    void SetEditable(bool editable) { editable_ = editable; }
    // CanCutSelection tests this flag directly, while CanPasteAtFocus asks IsCellEditable about
    // the focus cell instead.
    bool IsEditable() const { return editable_; }
    void SetHeaderSort(bool sort) { sortOnHeaderClick_ = sort; }
    void SetFixedRowSelection(bool select) { fixedRowSelection_ = select; }
    void SetFixedColumnSelection(bool select) { fixedColumnSelection_ = select; }
    void SetListMode(bool listMode) { listMode_ = listMode; }
    bool GetListMode() const { return listMode_; }
    void SetSingleRowSelection(bool single) { singleRowSelection_ = single; }
    void SetSingleColSelection(bool single) { singleColSelection_ = single; }
    void EnableSelection(bool enable);
    bool IsSelectable() const { return selectionEnabled_; }
    // Like the other one-line setters, this stores the value and asks for no repaint. A caller
    // that changes the look of a grid already on screen has to follow it with Refresh.
    void SetGridLines(int lines) { gridLines_ = lines; }
    int GetGridLines() const { return gridLines_; }
    void SetGridLineColor(uint32_t colour) { gridLineColour_ = colour; }
    void SetGridBkColor(uint32_t colour) { gridBackColour_ = colour; }
    uint32_t GetGridBkColor() const { return gridBackColour_; }
    void SetHandleTabKey(bool handle) { handleTabKey_ = handle; }
    bool GetHandleTabKey() const { return handleTabKey_; }
    void SetDoubleBuffering(bool buffer) { doubleBuffer_ = buffer; }
    bool GetDoubleBuffering() const { return doubleBuffer_; }
    void SetRowResize(bool allow) { allowRowResize_ = allow; }
    void SetColumnResize(bool allow) { allowColumnResize_ = allow; }
    void SetAllowColumnHide(bool allow) { allowColumnHide_ = allow; }
    void SetAllowRowHide(bool allow) { allowRowHide_ = allow; }
    void SetTrackFocusCell(bool track) { trackFocusCell_ = track; }
    bool GetTrackFocusCell() const { return trackFocusCell_; }
    void SetFrameFocusCell(bool frame) { frameFocusCell_ = frame; }
    bool GetFrameFocusCell() const { return frameFocusCell_; }
    void SetAutoSizeStyle(int style) { autoSizeStyle_ = style; }
    // Keeps the pointer and copies nothing: the caller's vector must stay alive and in place for
    // as long as the grid may use it, and a later change to the vector reaches the grid without
    // another call. Null is the starting value.
    void SetImageList(const std::vector<QImage>* images) { imageList_ = images; }
    const std::vector<QImage>* GetImageList() const { return imageList_; }
    void SetMouseScrollLines(int lines) { rowsPerWheelNotch_ = lines; }
    // Stores a class name and touches no existing cell; SetCellType is the call that takes a
    // single cell. The name is plain text, so the compiler cannot catch a misspelt one.
    void SetDefaultCellType(const std::string& className) { cellClass_ = className; }
    CGridDefaultCell* GetDefaultCell(bool fixedRow, bool fixedCol) const;
    // Records that this grid has copied, cut whole rows or pasted, and says nothing about what the
    // clipboard holds now. The clipboard commands set it to true and do not reset it;
    // CanPasteAtFocus therefore asks GridClipboard.
    bool IsPasteAvailable() const { return pasteAvailable_; }
    bool IsModified() const { return modified_; }

    // Structure and sizes.
    int GetRowCount() const { return static_cast<int>(rowHeights_.size()); }
    // Counts the fixed columns too: one fixed and three other columns give 4, with valid indexes 0
    // to 3. GetRowCount treats fixed rows the same way.
    int GetColumnCount() const { return static_cast<int>(columnWidths_.size()); }
    int GetFixedRowCount() const { return fixedRows_; }
    int GetFixedColumnCount() const { return fixedCols_; }
    bool SetRowCount(int count);
    bool SetColumnCount(int count);
    bool SetFixedRowCount(int count);
    bool SetFixedColumnCount(int count);
    bool SetRowHeight(int row, int height);
    bool SetColumnWidth(int col, int width);
    int GetRowHeight(int row) const;
    int GetColumnWidth(int col) const;
    int GetFixedRowHeight() const;
    int GetFixedColumnWidth() const;
    // A sum of many int widths can pass the range of int, so the totals are long long although
    // each single size is an int.
    long long GetVirtualWidth() const;
    long long GetVirtualHeight() const;
    bool AutoSizeColumn(int col, int style = 0, bool resetScroll = true);
    bool AutoSizeRow(int row, bool resetScroll = true);
    void AutoSizeAllColumns(int style = 0);
    void AutoSizeRows();
    void AutoSizeColumns(int style = 0);
    void ExpandColumnsToFit(bool includeFixed = true);
    void ExpandRowsToFit(bool includeFixed = true);
    void ExpandLastColumn();
    void AutoSize(bool includeFixed = true);
    // The width for three header texts; the caller moves the window.
    int FitWidthToTexts(const std::string& text1, const std::string& text2, const std::string& text3) const;
    void DeleteAllItems();

    // Cells and their attributes.
    CGridCellBase* GetCell(int row, int col) const;
    bool SetCellType(int row, int col, const std::string& className);
    bool SetItem(const GridItem& item);
    bool SetItemText(int row, int col, const std::string& text);
    std::string GetItemText(int row, int col) const;
    bool SetItemData(int row, int col, std::intptr_t data);
    std::intptr_t GetItemData(int row, int col) const;
    // The column stands between the two row numbers. All three are ints, so the compiler accepts a
    // call with them in the wrong order.
    bool FillColumnText(int firstRow, int col, int endRow, const std::string& text);
    bool SetItemState(int row, int col, unsigned state);
    unsigned GetItemState(int row, int col) const;
    bool SetItemFormat(int row, int col, uint32_t format);
    uint32_t GetItemFormat(int row, int col) const;
    bool SetItemBkColour(int row, int col, uint32_t colour);
    bool SetItemFgColour(int row, int col, uint32_t colour);
    bool SetItemFont(int row, int col, const LogFont* font);
    const LogFont* GetItemFont(int row, int col) const;
    void ClearCells(int lastRow, int lastCol);
    void ClearCellRange(const CCellRange& range);
    // Cut and paste both write their text through here instead of through SetItemText. Paste
    // passes notify as true for each field; cut passes an empty text with notify false.
    std::intptr_t ValidateAndModifyCellContents(int row, int col, const std::string& text, bool notify);
    void SetModified(bool modified = true, int row = -1, int col = -1);
    bool GetModified(int row = -1, int col = -1) const;

    // Focus, selection and visibility.
    CCellID SetFocusCell(int row, int col);
    CCellID SetFocusCell(CCellID cell) { return SetFocusCell(cell.row, cell.col); }
    CCellID GetFocusCell() const { return focusCell_; }
    void SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, bool forceRepaint = false,
                          bool select = true);
    void SetSelectedRange(const CCellRange& range, bool forceRepaint = false, bool select = true);
    // Gives one rectangle even though the selected cells need not fill it, which is why
    // CopyTextFromGrid still asks each cell whether it is selected. Test the result with IsValid
    // before using its rows and columns.
    CCellRange GetSelectedCellRange() const;
    // The map has one entry per cell key, so this counts distinct cells and not rows: rows 2 to 4
    // selected across three columns give 9.
    int GetSelectedCount() const { return static_cast<int>(selectedCells_.size()); }
    void ResetSelectedRange();
    void SelectAllCells();
    bool IsCellSelected(int row, int col) const;
    bool IsValid(int row, int col) const;
    bool IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }
    bool IsValid(const CCellRange& range) const;
    CCellID GetCellFromPt(QPoint point, bool allowFixed = true) const;
    bool GetCellRect(int row, int col, QRect& rect) const;
    bool GetCellOrigin(int row, int col, QPoint& origin) const;
    void EnsureVisible(int row, int col);
    bool IsCellVisible(int row, int col) const;
    bool IsCellEditable(int row, int col) const;
    bool IsCellFixed(int row, int col) const;
    void Refresh();
    bool RedrawCell(int row, int col);
    void InvalidateCellRect(int row, int col);

    // Editing.
    virtual void OnEditCell(int row, int col, QPoint point, unsigned firstChar);
    virtual void OnEndEditCell(int row, int col, const std::string& text);
    virtual bool ValidateEdit(int row, int col, const std::string& text);
    virtual void EndEditing();
    bool IsItemEditing(int row, int col) const;
    // An in-place editor's end record (code GVN_ENDLABELEDIT).
    void OnEndInPlaceEdit(const GridDispInfo& info);

    // Sorting.
    static int CompareCellText(const CGridCellBase* first, const CGridCellBase* second, std::intptr_t);
    // Static because CompareFunction is a plain function pointer, which cannot carry an object.
    // The unnamed last parameter is there so that the signature fits that type.
    static int CompareCellNumbers(const CGridCellBase* first, const CGridCellBase* second, std::intptr_t);
    void SetCompareFunction(CompareFunction compare) { compare_ = compare; }
    bool SortItemsWith(int col, bool ascending, std::intptr_t data = 0);
    bool SortItems(CompareFunction compare, int col, bool ascending, std::intptr_t data = 0);
    void SetSortColumn(int col);
    int GetSortColumn() const { return sortColumn_; }
    bool GetSortAscending() const { return sortAscending_; }

    // Clipboard and editing commands.
    virtual void CutSelectedText();
    // The clipboard text of the range; none for a range that is not valid.
    virtual std::optional<std::string> CopyTextFromGrid(const CCellRange& range) const;
    virtual bool PasteTextToGrid(int row, int col, const std::string& text, bool selectPasted = true);
    virtual void OnEditCut(int mode = 0);
    virtual void OnEditCopy();
    virtual void OnEditPaste(int mode = 0);
    virtual void OnEditSelectAll();
    void OnCopyCommand();
    void DeleteCellsAtContextPoint();
    void SetInheritForSelection(bool inherit);
    void OnInsertRows();
    void OnDeleteRows();
    // The commands of the context menus and the edit menu, one member per
    // command id (the window routes the ids through its command table).
    void OnGridCut();
    void OnGridPaste();
    void OnGridDelete();
    void OnGridInherit();
    void OnGridNoInherit();
    void OnEditCutSelection();
    void OnEditPasteSelection();
    bool CanCopySelection() const;
    bool CanCutSelection() const;
    bool CanPasteAtFocus() const;
    QPoint GetContextPoint() const { return contextPoint_; }

    // Painting and scrolling.
    virtual void OnDraw(QPainter& painter, const QRect& clip);
    void ResetScrollBars();
    bool IsScrollBarShown(int bar) const;
    // Precondition: bar is SB_HORZ or SB_VERT, because it indexes a two-entry array directly.
    int GetScrollPos32(int bar) const { return scrollPos_[bar]; }
    void SetScrollPos32(int bar, int pos);
    int GetScrollMax(int bar) const { return scrollMax_[bar]; }
    int GetScrollPage(int bar) const;
    CCellID GetTopleftNonFixedCell() const;
    CCellRange GetVisibleNonFixedCellRange() const;
    void OnVScroll(int code, int trackPos = 0);
    void OnHScroll(int code, int trackPos = 0);
    void OnMouseWheel(int delta);

    // Input from the window.
    void OnKeyDown(unsigned key, KeyModifiers modifiers);
    void OnChar(unsigned character, KeyModifiers modifiers);
    void OnLButtonDown(QPoint point, KeyModifiers modifiers);
    void OnMouseMove(QPoint point, bool leftButtonDown, KeyModifiers modifiers);
    void OnLButtonUp(QPoint point);
    void OnLButtonDblClk(QPoint point, KeyModifiers modifiers);
    void OnRButtonDown(QPoint point);
    // Returns the command chosen from the context menu, 0 for none; the
    // window carries it out through the grid's command table.
    int OnRButtonUp(QPoint point);
    void OnTimer();
    void OnCaptureLost();
    virtual void OnFixedRowClick(const CCellID& cell);
    virtual void OnFixedColumnClick(const CCellID& cell);
    GridCursor CursorAt(QPoint point) const;
    int GetMouseMode() const { return mouseMode_; }
    // While a divider is dragged: the x (or y) of the sizing line, else -1.
    int SizingLine() const { return sizingLine_; }

    // What row and col carry depends on the code. For GVN_SELCHANGED they are a cell, for
    // GVN_CUTCELLS, GVN_COPYCELLS and GVN_PASTECELLS the first and last row, and for
    // GVN_INSERTROWS and GVN_DELETEROWS the first row and a number of rows. A handler has to look
    // at the code before it reads col.
    std::intptr_t SendMessageToParent(int row, int col, int code) const;

protected:
    // Override this together with DestroyCell, so that a cell is released in the way it was made.
    // A virtual call made while the CGridCtrl constructor or destructor runs reaches the version
    // of this class and not an override.
    virtual CGridCellBase* CreateCell(int row, int col);
    virtual void DestroyCell(int row, int col);

private:
    using Row = std::vector<CGridCellBase*>;
    using SelectionMap = std::unordered_map<uint64_t, CCellID>;
    // Packs a cell position into one map key; 64 bits have room for both 32-bit indexes, so
    // different cells can have different keys.
    static uint64_t CellKey(int row, int col);

    void SetupDefaultCells();
    void AppendRow();
    void RemoveRows(int count);
    void ApplyFixedRowState(int row, bool fixed);
    void ApplyFixedColumnState(int col, bool fixed);
    void RedrawFocusTrack(const CCellID& cell, const CCellID& other);
    void SelectBlock(const CCellRange& range, bool select);
    void DeselectOutside(const CCellRange& range);
    void RestorePreviousSelection();
    void RepaintCell(int row, int col);
    void SelectColumns(CCellID cell);
    void SelectRows(CCellID cell);
    void SelectCells(CCellID cell);
    void OnSelecting(const CCellID& cell, KeyModifiers modifiers = {});
    void SelectRowOfContext(int row, int col, int nonFixed, bool cellOnly);
    // The commands also use this count as the index of the last column. That fits a grid with
    // exactly one fixed column: 4 columns less 1 fixed gives 3, and column 3 is the last. With no
    // fixed column the same number would lie one past the end.
    int NonFixedColumnCount() const { return GetColumnCount() - fixedCols_; }
    void InvalidateAll();

    // Sizing helpers.
    int PixelsBeforeColumn(int col) const;
    int PixelsBeforeRow(int row) const;
    bool ExtentRange(int style, int& firstRow, int& lastRow) const;
    void ExpandToFit(bool columns);

    // Sorting helper.
    bool QuickSort(CompareFunction compare, int col, int low, int high, std::intptr_t data);
    void SwapRows(int first, int second);

    // Commands.
    bool IsInheritingRow(int row) const;
    void ClearSourceRow(int row, int nonFixed);
    void ApplyInherit(int row, int nonFixed, bool inherit);
    void NotifyEditorInherit(int row, int col, bool inherit);
    CCellID ContextCell() const;
    void AdjustQJCutRange(bool& wholeRow);
    void ClearSelectedCells(bool wholeRow);
    CCellID FirstPasteTarget() const;
    int CountFreeRowsAtEnd() const;

    // Painting helpers.
    void EraseBkgnd(QPainter& painter, const QRect& clip);
    void DrawBlock(QPainter& painter, const QRect& clip, const CCellRange& block, QPoint origin);
    QPoint VisibleDataEnd(const CCellRange& visible) const;
    void DrawGridLines(QPainter& painter, const CCellRange& visible) const;
    void DrawSizingLine(QPainter& painter) const;

    // Scrolling and keys.
    void ScrollBy(int bar, int code, int trackPos);
    int ScrollLineStep(int bar, bool forward) const;
    void ScrollLines(int bar, int code, int times);
    CCellID NextCellForKey(unsigned key, KeyModifiers modifiers, bool& handled);
    CCellID NextCellRight(CCellID next, bool& handled) const;
    CCellID NextCellLeft(CCellID next, bool toLastColumn, bool& handled) const;
    CCellID PageMove(bool down);
    CCellID EndOrHome(bool end, bool ctrl);
    void MoveFocusByKey(const CCellID& next, unsigned key, KeyModifiers modifiers);
    bool HandleShortcut(unsigned key, KeyModifiers modifiers);
    bool DividerHit(QPoint point, bool& column, int& index) const;
    void StartSizing(QPoint point, bool column);
    void FinishSizing(QPoint point);
    void StartMouseSelection(const CCellID& cell, KeyModifiers modifiers);
    bool HandleFocusCellPress(QPoint point, KeyModifiers modifiers);
    int ShowContextMenu(const CCellID& cell, QPoint point);
    int ColumnLeftOfDivider(QPoint point) const;
    int RowAboveDivider(QPoint point) const;

    // The owner, message target and view pointers all start as null, so a grid can exist before it
    // is connected, and code that uses them has to allow for that.
    IGridOwner* owner_ = nullptr;
    // Empty until a handler is set. Calling an empty std::function throws, so it has to be tested
    // before each call.
    std::function<void(int, int)> cellChanged_;
    IMessageTarget* messageTarget_ = nullptr;
    IGridView* view_ = nullptr;
    int controlId_ = 0;
    QSize clientSize_;
    int scrollBarExtent_ = 16;

    uint32_t gridBackColour_ = 0;
    // The three colour bytes are equal, so this is the same light grey whether the value is read
    // as RGB or BGR.
    uint32_t gridLineColour_ = 0xC0C0C0;
    uint32_t windowTextSnapshot_ = 0;
    uint32_t windowSnapshot_ = 0;
    uint32_t faceSnapshot_ = 0;
    uint32_t shadowSnapshot_ = 0;
    int gridLines_ = GVL_BOTH;
    bool editable_ = true;
    bool pasteAvailable_ = false;
    bool modified_ = false;
    bool listMode_ = false;
    bool singleRowSelection_ = false;
    bool singleColSelection_ = false;
    bool allowDraw_ = true;
    bool selectionEnabled_ = true;
    bool fixedRowSelection_ = true;
    bool fixedColumnSelection_ = true;
    bool sortOnHeaderClick_ = false;
    bool handleTabKey_ = true;
    bool doubleBuffer_ = true;
    int barsShown_ = 0;
    bool allowColumnUnhide_ = true;
    bool allowRowUnhide_ = true;
    bool allowColumnHide_ = true;
    bool allowRowHide_ = true;
    bool trackFocusCell_ = true;
    bool frameFocusCell_ = true;
    int autoSizeStyle_ = GVS_BOTH;
    // Fixed rows take the lowest indexes: with one fixed row, row 0 is the header and data starts
    // at row 1. CountFreeRowsAtEnd stops its upward search at this limit.
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    // The length of this vector is the row count, so it must grow and shrink in step with rows_. A
    // height of 0 marks a hidden row, which copy leaves out and paste steps over.
    std::vector<int> rowHeights_;
    // Works for columns as rowHeights_ does for rows: the length is the column count, and a width
    // of 0 marks a hidden column.
    std::vector<int> columnWidths_;
    // Entry 0 belongs to the horizontal bar and entry 1 to the vertical one, as SB_HORZ and
    // SB_VERT say.
    int scrollPos_[2] = {0, 0};
    int scrollMax_[2] = {0, 0};
    std::string cellClass_ = "CGridCell";
    // Four defaults cover the combinations of fixed or not fixed in row and column, which are the
    // two flags GetDefaultCell takes. A change meant for the whole grid has to reach all four.
    CGridDefaultCell defaultCell_;
    CGridDefaultCell defaultFixedColCell_;
    CGridDefaultCell defaultFixedRowCell_;
    CGridDefaultCell defaultFixedCell_;
    const std::vector<QImage>* imageList_ = nullptr;
    // Indexed by row first, then by column. The entries are raw pointers, so erasing one from a
    // vector does not free its cell; that has to be done separately.
    std::vector<Row> rows_;
    int mouseMode_ = MOUSE_NOTHING;
    bool leftButtonDown_ = false;
    bool rightButtonDown_ = false;
    QPoint leftClickDownPoint_;
    QPoint lastMousePoint_;
    // Kept as a point, not as a cell. ContextCell looks the cell up again at each use, so
    // scrolling or resizing between the click and the command can make the same point name another
    // cell.
    QPoint contextPoint_;
    CCellID leftClickDownCell_;
    CCellID selectionStartCell_;
    CCellID focusCell_;
    // Mutable so that const methods can refresh the cached value. Code that moves the scroll
    // position or changes sizes has to keep it in mind, since the top-left cell depends on both.
    mutable CCellID topLeftCache_;
    bool dragTimerRunning_ = false;
    bool allowRowResize_ = true;
    bool allowColumnResize_ = true;
    int rowsPerWheelNotch_ = 3;
    // An unordered map, so walking it gives the cells in no particular order. Code that needs them
    // row by row has to sort first, as ClearSelectedCells does.
    SelectionMap selectedCells_;
    SelectionMap previousSelectedCells_;
    bool sortAscending_ = true;
    // Column indexes start at 0, so -1 can stand for no sort column.
    int sortColumn_ = -1;
    CompareFunction compare_ = nullptr;
    // Here and in sizingLine_, -1 means that no divider is being dragged; 0 would be a real index
    // or position.
    int sizingIndex_ = -1;
    int sizingLine_ = -1;
    KeyModifiers lastModifiers_;
};
