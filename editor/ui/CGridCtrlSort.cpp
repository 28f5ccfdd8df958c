// Sorting the data rows by one column.
#include "CGridCtrl.h"

#include "CGridCellBase.h"

#include <cstdlib>
#include <cstring>
#include <utility>

// Compares byte by byte, so "10" comes before "9" and capitals before small letters. A missing
// cell counts as equal to any other.
int CGridCtrl::CompareCellText(const CGridCellBase* first, const CGridCellBase* second, std::intptr_t)
{
    if (!first || !second)
        return 0;
    return std::strcmp(first->GetText().c_str(), second->GetText().c_str());
}

// strtol reads the leading number, so "12abc" counts as 12 and text without one as 0. Comparing
// instead of subtracting avoids overflow.
int CGridCtrl::CompareCellNumbers(const CGridCellBase* first, const CGridCellBase* second, std::intptr_t)
{
    if (!first || !second)
        return 0;
    const long a = std::strtol(first->GetText().c_str(), nullptr, 10);
    const long b = std::strtol(second->GetText().c_str(), nullptr, 10);
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Both the old and the new header cell in row 0 are repainted. A negative column means that no
// column is sorted.
void CGridCtrl::SetSortColumn(int col)
{
    if (sortColumn_ >= 0)
        InvalidateCellRect(0, sortColumn_);
    sortColumn_ = col;
    if (col >= 0)
        InvalidateCellRect(0, col);
}

bool CGridCtrl::SortItemsWith(int col, bool ascending, std::intptr_t data)
{
    SetSortColumn(col);
    sortAscending_ = ascending;
    ResetSelectedRange();
    return SortItems(compare_ ? compare_ : CompareCellText, col, ascending, data);
}

bool CGridCtrl::SortItems(CompareFunction compare, int col, bool ascending, std::intptr_t data)
{
    SetSortColumn(col);
    // QuickSort reads the direction from this member, so it must be set before the sort. The
    // selection is dropped because it is stored by position and the rows are about to move.
    sortAscending_ = ascending;
    ResetSelectedRange();
    const bool sorted = QuickSort(compare, col, fixedRows_, GetRowCount() - 1, data);
    Refresh();
    return sorted;
}

void CGridCtrl::SwapRows(int first, int second)
{
    std::swap(rows_[static_cast<std::size_t>(first)], rows_[static_cast<std::size_t>(second)]);
    // The heights are kept apart from the rows and must move with them.
    std::swap(rowHeights_[static_cast<std::size_t>(first)], rowHeights_[static_cast<std::size_t>(second)]);
}

// Partitions around the middle row and recurses into both parts. Returns false when there are
// fewer than two rows to sort.
bool CGridCtrl::QuickSort(CompareFunction compare, int col, int low, int high, std::intptr_t data)
{
    if (col >= GetColumnCount() || low >= high)
        return false;
    const int sign = sortAscending_ ? 1 : -1;
    const auto cellAt = [this, col](int row)
    {
        return GetCell(row, col);
    };
    // The pivot is the cell object, which travels with its row.
    const CGridCellBase* pivot = cellAt((low + high) / 2);
    int lo = low;
    int hi = high;
    while (lo <= hi)
    {
        while (lo < high && sign * compare(cellAt(lo), pivot, data) < 0)
            ++lo;
        while (hi > low && sign * compare(cellAt(hi), pivot, data) > 0)
            --hi;
        if (lo <= hi)
        {
            // Equal cells stay in place, but both indexes still move on, or the loop would not
            // end.
            if (compare(cellAt(lo), cellAt(hi), data) != 0)
                SwapRows(lo, hi);
            ++lo;
            --hi;
        }
    }
    // After the loop hi lies below lo. For 3, 1, 2 the pivot 1 gives 1, 3, 2 with hi before the
    // first row, so just the right part is sorted further.
    if (low < hi)
        QuickSort(compare, col, low, hi, data);
    if (lo < high)
        QuickSort(compare, col, lo, high, data);
    return true;
}
