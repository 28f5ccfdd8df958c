// Auto-sizing and fitting of rows and columns.
#include "CGridCtrl.h"

#include "CGridCellBase.h"
#include "GridPaintHelpers.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>

// Turns the style flags into a row range; style 0 stands for the grid's own setting. With 2 fixed
// rows out of 10, GVS_FIXED gives 0 to 1, GVS_DATA 2 to 9 and both 0 to 9. An empty range has its
// last row below its first, so loops over it do not run.
bool CGridCtrl::ExtentRange(int style, int& firstRow, int& lastRow) const
{
    if (style == 0)
        style = autoSizeStyle_;
    firstRow = (style & GVS_FIXED) ? 0 : fixedRows_;
    lastRow = (style & GVS_DATA) ? GetRowCount() - 1 : fixedRows_ - 1;
    return firstRow <= lastRow;
}

// Sets the width to the widest cell extent in the chosen rows. A hidden column is refused and so
// stays hidden. Callers that size many columns pass false for resetScroll and recompute the bars
// once at the end.
bool CGridCtrl::AutoSizeColumn(int col, int style, bool resetScroll)
{
    if (col < 0 || col >= GetColumnCount() || GetColumnWidth(col) == 0)
        return false;
    int firstRow = 0;
    int lastRow = -1;
    ExtentRange(style, firstRow, lastRow);
    int width = 0;
    for (int row = firstRow; row <= lastRow; ++row)
        if (const CGridCellBase* cell = GetCell(row, col))
            width = std::max(width, cell->GetCellExtent().width());
    columnWidths_[static_cast<std::size_t>(col)] = width;
    if (resetScroll)
        ResetScrollBars();
    return true;
}

// Measures the cells of all columns, fixed ones included. As with columns, a hidden row stays
// hidden.
bool CGridCtrl::AutoSizeRow(int row, bool resetScroll)
{
    if (row < 0 || row >= GetRowCount() || GetRowHeight(row) == 0)
        return false;
    int height = 0;
    for (int col = 0; col < GetColumnCount(); ++col)
        if (const CGridCellBase* cell = GetCell(row, col))
            height = std::max(height, cell->GetCellExtent().height());
    rowHeights_[static_cast<std::size_t>(row)] = height;
    if (resetScroll)
        ResetScrollBars();
    return true;
}

void CGridCtrl::AutoSizeAllColumns(int style)
{
    for (int col = 0; col < GetColumnCount(); ++col)
        if (GetColumnWidth(col) > 0)
            AutoSizeColumn(col, style, false);
    ResetScrollBars();
}

void CGridCtrl::AutoSizeRows()
{
    for (int row = 0; row < GetRowCount(); ++row)
        if (GetRowHeight(row) > 0)
            AutoSizeRow(row, false);
    ResetScrollBars();
}

// Fits widths and heights in one pass: each cell can raise both its column's width and its row's
// height.
void CGridCtrl::AutoSizeColumns(int style)
{
    int firstRow = 0;
    int lastRow = -1;
    ExtentRange(style, firstRow, lastRow);
    for (int row = firstRow; row <= lastRow; ++row)
        if (GetRowHeight(row) > 0)
            rowHeights_[static_cast<std::size_t>(row)] = 1;
    for (int col = 0; col < GetColumnCount(); ++col)
    {
        if (GetColumnWidth(col) <= 0)
            continue;
        columnWidths_[static_cast<std::size_t>(col)] = 0;
        for (int row = firstRow; row <= lastRow; ++row)
        {
            const CGridCellBase* cell = GetCell(row, col);
            if (!cell || GetRowHeight(row) <= 0)
                continue;
            const QSize extent = cell->GetCellExtent();
            int& width = columnWidths_[static_cast<std::size_t>(col)];
            int& height = rowHeights_[static_cast<std::size_t>(row)];
            width = std::max(width, extent.width());
            height = std::max(height, extent.height());
        }
    }
    ResetScrollBars();
    Refresh();
}

// Spreads the difference between client size and total over all visible rows or columns, fixed
// ones included. Sizes 20, 30 and 40 in a client of 100 leave 10: each gets 3, the first one more,
// giving 24, 33 and 43. In a client of 80 they shrink to 16, 27 and 37.
void CGridCtrl::ExpandToFit(bool columns)
{
    std::vector<int>& sizes = columns ? columnWidths_ : rowHeights_;
    const int firstData = columns ? fixedCols_ : fixedRows_;
    if (static_cast<int>(sizes.size()) <= firstData)
        return;
    // With the bit cleared, ResetScrollBars no longer adds this bar's thickness to the client
    // size.
    barsShown_ &= columns ? ~1 : ~2;
    const int clientExtent = columns ? clientSize_.width() : clientSize_.height();
    int total = 0;
    int visible = 0;
    for (int size : sizes)
    {
        total += size;
        visible += size > 0 ? 1 : 0;
    }
    if (visible == 0)
        return;
    const int spare = clientExtent - total;
    int remainder = std::abs(spare) % visible;
    for (int& size : sizes)
    {
        if (size <= 0)
            continue;
        // Integer division rounds towards zero, so the remainder is handed out one pixel at a
        // time, with the same sign as spare.
        size += spare / visible;
        if (remainder > 0)
        {
            size += spare > 0 ? 1 : -1;
            --remainder;
        }
    }
    Refresh();
    ResetScrollBars();
}

void CGridCtrl::ExpandColumnsToFit(bool)
{
    ExpandToFit(true);
}

void CGridCtrl::ExpandRowsToFit(bool)
{
    ExpandToFit(false);
}

void CGridCtrl::AutoSize(bool includeFixed)
{
    ExpandColumnsToFit(includeFixed);
    ExpandRowsToFit(includeFixed);
    // Fits the columns again, using the client width in force after the rows were fitted and the
    // bars recomputed.
    ExpandColumnsToFit(includeFixed);
    Refresh();
}

void CGridCtrl::ExpandLastColumn()
{
    barsShown_ &= ~1;
    int last = GetColumnCount() - 1;
    // Passes over hidden columns at the end. The search stops at column 0, which is not stretched.
    while (last > 0 && GetColumnWidth(last) == 0)
        --last;
    if (last <= 0)
        return;
    const long long spare = clientSize_.width() - GetVirtualWidth();
    // Existing widths are not reduced: a client of 500 with columns totalling 420 adds 80 to the
    // last one, while a total above 500 changes nothing.
    if (spare > 0)
        columnWidths_[static_cast<std::size_t>(last)] += static_cast<int>(spare);
    ResetScrollBars();
}

// Adds the widths of all three texts in the grid's font to a fixed allowance and the width of five
// digits. An empty text adds nothing.
int CGridCtrl::FitWidthToTexts(const std::string& text1, const std::string& text2, const std::string& text3) const
{
    constexpr int kExtraWidth = 59;
    const QFontMetrics metrics(GetFont());
    int width = kExtraWidth + metrics.horizontalAdvance(QStringLiteral("99999"));
    for (const std::string* text : {&text1, &text2, &text3})
        width += metrics.horizontalAdvance(ToQText(*text));
    return width;
}
