// Sizes, scroll bars and scrolling of the grid. Scroll positions are
// pixels of the data area (rows and columns below and right of the fixed
// ones).
#include "CGridCtrl.h"

#include <algorithm>
#include <numeric>

// Returns -1 for a row outside the grid, which keeps it distinct from 0, the height of a hidden
// row. Code that adds up heights has to stay within the row count, or the -1 shifts the sum.
int CGridCtrl::GetRowHeight(int row) const
{
    if (row < 0 || row >= GetRowCount())
        return -1;
    return rowHeights_[static_cast<std::size_t>(row)];
}

int CGridCtrl::GetColumnWidth(int col) const
{
    if (col < 0 || col >= GetColumnCount())
        return -1;
    return columnWidths_[static_cast<std::size_t>(col)];
}

// A height of 0 is accepted and hides the row, since DrawBlock skips it. The scroll range depends
// on the sum of the heights, so it is recomputed at once.
bool CGridCtrl::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= GetRowCount() || height < 0)
        return false;
    rowHeights_[static_cast<std::size_t>(row)] = height;
    ResetScrollBars();
    return true;
}

bool CGridCtrl::SetColumnWidth(int col, int width)
{
    if (col < 0 || col >= GetColumnCount() || width < 0)
        return false;
    columnWidths_[static_cast<std::size_t>(col)] = width;
    ResetScrollBars();
    return true;
}

// Relies on fixedRows_ being no larger than the number of stored heights; otherwise the end
// iterator would lie past the vector.
int CGridCtrl::GetFixedRowHeight() const
{
    return std::accumulate(rowHeights_.begin(), rowHeights_.begin() + fixedRows_, 0);
}

int CGridCtrl::GetFixedColumnWidth() const
{
    return std::accumulate(columnWidths_.begin(), columnWidths_.begin() + fixedCols_, 0);
}

long long CGridCtrl::GetVirtualWidth() const
{
    // The 0LL start value makes accumulate add in long long. With a plain 0 the sum would be an
    // int and could overflow on a large grid.
    return std::accumulate(columnWidths_.begin(), columnWidths_.end(), 0LL);
}

long long CGridCtrl::GetVirtualHeight() const
{
    return std::accumulate(rowHeights_.begin(), rowHeights_.end(), 0LL);
}

// Bit 1 of barsShown_ stands for the horizontal bar and bit 2 for the vertical one, as
// ResetScrollBars stores them.
bool CGridCtrl::IsScrollBarShown(int bar) const
{
    return (barsShown_ & (bar == SB_HORZ ? 1 : 2)) != 0;
}

int CGridCtrl::GetScrollPage(int bar) const
{
    if (scrollMax_[bar] <= 0)
        return 0;
    return bar == SB_HORZ ? clientSize_.width() - GetFixedColumnWidth() : clientSize_.height() - GetFixedRowHeight();
}

// Limits the position so that the last page ends at the last data pixel. With 1000 pixels of data
// the maximum is 999, and a page of 300 allows positions up to 700.
void CGridCtrl::SetScrollPos32(int bar, int pos)
{
    const int page = GetScrollPage(bar);
    const int highest = std::max(0, scrollMax_[bar] - std::max(page - 1, 0));
    scrollPos_[bar] = std::clamp(pos, 0, highest);
    // The top left cell is derived from the scroll positions, so the cached one must go whenever a
    // position is set.
    topLeftCache_ = CCellID();
    if (view_)
        view_->ScrollBarsChanged();
}

void CGridCtrl::OnSize(QSize clientSize)
{
    // Ending the edit or updating the bars can lead to another resize. The flag drops such a
    // nested call.
    static bool alreadyInside = false;
    if (alreadyInside)
        return;
    alreadyInside = true;
    EndEditing();
    clientSize_ = clientSize;
    ResetScrollBars();
    alreadyInside = false;
}

// Decides which bars are needed, stores their ranges, then sets both positions again so that they
// are clamped to the new ranges. Must run after any change of sizes or client area.
void CGridCtrl::ResetScrollBars()
{
    topLeftCache_ = CCellID();
    if (!allowDraw_ || clientSize_.isEmpty())
        return;
    // The client size excludes bars already shown, so their thickness is added back. The decision
    // then starts from the full area and does not depend on the previous state.
    int width = clientSize_.width() + (IsScrollBarShown(SB_VERT) ? scrollBarExtent_ : 0);
    int height = clientSize_.height() + (IsScrollBarShown(SB_HORZ) ? scrollBarExtent_ : 0);
    int visibleWidth = width - GetFixedColumnWidth();
    int visibleHeight = height - GetFixedRowHeight();
    const long long dataHeight = GetVirtualHeight() - GetFixedRowHeight();
    const long long dataWidth = GetVirtualWidth() - GetFixedColumnWidth();
    if (visibleWidth <= 0 || visibleHeight <= 0)
    {
        scrollMax_[SB_HORZ] = scrollMax_[SB_VERT] = 0;
    }
    else
    {
        // Each bar takes room from the other direction. With a full area of 400 by 400, a bar of
        // 17 and data 395 wide and 500 high, the vertical bar leaves a width of 383, so a
        // horizontal bar is needed too. The vertical test below then uses the reduced height.
        if (dataHeight > visibleHeight)
            visibleWidth -= scrollBarExtent_;
        if (dataWidth > visibleWidth)
            visibleHeight -= scrollBarExtent_;
        // The maximum is the last data pixel, hence the minus one. A maximum of 0 means that no
        // bar is needed.
        scrollMax_[SB_VERT] = dataHeight > visibleHeight ? static_cast<int>(dataHeight - 1) : 0;
        scrollMax_[SB_HORZ] = dataWidth > visibleWidth ? static_cast<int>(dataWidth - 1) : 0;
    }
    barsShown_ = (scrollMax_[SB_HORZ] > 0 ? 1 : 0) | (scrollMax_[SB_VERT] > 0 ? 2 : 0);
    SetScrollPos32(SB_HORZ, scrollPos_[SB_HORZ]);
    SetScrollPos32(SB_VERT, scrollPos_[SB_VERT]);
}

// Converts the pixel positions into a cell and caches it until a position or size changes. A
// partly scrolled cell is passed over: with data rows of 20 and a position of 30, the sum goes 20,
// 40 and the result is the third data row.
CCellID CGridCtrl::GetTopleftNonFixedCell() const
{
    if (topLeftCache_.IsValid())
        return topLeftCache_;
    CCellID topLeft(fixedRows_, fixedCols_);
    int bottom = 0;
    // Stopping before the last row keeps the result inside the grid even if the position is larger
    // than the heights add up to.
    while (bottom < scrollPos_[SB_VERT] && topLeft.row < GetRowCount() - 1)
        bottom += GetRowHeight(topLeft.row++);
    int right = 0;
    while (right < scrollPos_[SB_HORZ] && topLeft.col < GetColumnCount() - 1)
        right += GetColumnWidth(topLeft.col++);
    topLeftCache_ = topLeft;
    return topLeft;
}

// Includes the row and column that reach the client edge, even when cut off. With a client height
// of 100, a fixed height of 20 and rows of 30, the bottom goes 50, 80, 110, so the third row is
// the last one.
CCellRange CGridCtrl::GetVisibleNonFixedCellRange() const
{
    const CCellID topLeft = GetTopleftNonFixedCell();
    int bottom = GetFixedRowHeight();
    int row = topLeft.row;
    for (; row < GetRowCount(); ++row)
    {
        bottom += GetRowHeight(row);
        if (bottom >= clientSize_.height())
            break;
    }
    int right = GetFixedColumnWidth();
    int col = topLeft.col;
    for (; col < GetColumnCount(); ++col)
    {
        right += GetColumnWidth(col);
        if (right >= clientSize_.width())
            break;
    }
    // When the cells end before the client edge the loops run one past the last index, which the
    // min takes back.
    return CCellRange(topLeft.row, topLeft.col, std::min(row, GetRowCount() - 1), std::min(col, GetColumnCount() - 1));
}

// Gives the pixels that move the view by one cell: the size of the current first cell when going
// forward, of the one before it when going back.
int CGridCtrl::ScrollLineStep(int bar, bool forward) const
{
    const CCellID topLeft = GetTopleftNonFixedCell();
    const bool vertical = bar == SB_VERT;
    const int count = vertical ? GetRowCount() : GetColumnCount();
    const int firstData = vertical ? fixedRows_ : fixedCols_;
    int index = vertical ? topLeft.row : topLeft.col;
    const auto sizeOf = [&](int i)
    {
        return vertical ? GetRowHeight(i) : GetColumnWidth(i);
    };
    if (forward)
    {
        // A hidden cell would give a step of 0 and scrolling would stick there, so the search goes
        // on to one with a size.
        while (index < count - 1 && sizeOf(index) == 0)
            ++index;
        // Without data cells the index lies outside the grid and the size is -1, which must not
        // turn into a backward step.
        return std::max(sizeOf(index), 0);
    }
    if (index <= firstData)
        return 0;
    --index;
    while (index > firstData && sizeOf(index) == 0)
        --index;
    return std::max(sizeOf(index), 0);
}

void CGridCtrl::ScrollBy(int bar, int code, int trackPos)
{
    EndEditing();
    const int pos = scrollPos_[bar];
    const int page =
        bar == SB_VERT ? clientSize_.height() - GetFixedRowHeight() : clientSize_.width() - GetFixedColumnWidth();
    const CCellID topLeft = GetTopleftNonFixedCell();
    switch (code)
    {
    case SB_LINEDOWN:
        if (pos < scrollMax_[bar])
            SetScrollPos32(bar, pos + ScrollLineStep(bar, true));
        break;
    case SB_LINEUP:
        if (pos > 0)
            SetScrollPos32(bar, std::max(0, pos - ScrollLineStep(bar, false)));
        break;
    case SB_PAGEDOWN:
        SetScrollPos32(bar, std::min(scrollMax_[bar], pos + std::max(page, 0)));
        break;
    case SB_PAGEUP:
        SetScrollPos32(bar, std::max(0, pos - std::max(page, 0)));
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        SetScrollPos32(bar, trackPos);
        // The thumb moves by pixels but the view by cells. While the first cell stays the same the
        // picture does too, so no repaint is needed.
        if (GetTopleftNonFixedCell() == topLeft)
            return;
        break;
    case SB_TOP:
        SetScrollPos32(bar, 0);
        break;
    case SB_BOTTOM:
        // SetScrollPos32 lowers this to the start of the last page.
        SetScrollPos32(bar, scrollMax_[bar]);
        break;
    default:
        return;
    }
    if (scrollPos_[bar] != pos)
        InvalidateAll();
}

void CGridCtrl::OnVScroll(int code, int trackPos)
{
    ScrollBy(SB_VERT, code, trackPos);
}

void CGridCtrl::OnHScroll(int code, int trackPos)
{
    ScrollBy(SB_HORZ, code, trackPos);
}

// A zero or negative count does nothing, and EnsureVisible depends on that.
void CGridCtrl::ScrollLines(int bar, int code, int times)
{
    for (int i = 0; i < times; ++i)
        ScrollBy(bar, code, 0);
}

// A positive delta scrolls up. A setting of -1 row per notch means a page per notch, and there
// parts of a notch are dropped.
void CGridCtrl::OnMouseWheel(int delta)
{
    constexpr int kWheelDelta = 120;
    if (rowsPerWheelNotch_ == -1)
    {
        ScrollLines(SB_VERT, delta > 0 ? SB_PAGEUP : SB_PAGEDOWN, std::abs(delta) / kWheelDelta);
        return;
    }
    // A delta of -120 with 3 rows per notch gives -3, so three lines down. A delta of 30 gives 90
    // / 120, which is 0, and nothing moves.
    const int lines = delta * rowsPerWheelNotch_ / kWheelDelta;
    ScrollLines(SB_VERT, lines > 0 ? SB_LINEUP : SB_LINEDOWN, std::abs(lines));
}
