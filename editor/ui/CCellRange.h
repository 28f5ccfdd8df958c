#pragma once

#include "CCellID.h"

// A block of cells by its first and last row and column; (-1, -1, -1, -1)
// is the empty range.
class CCellRange
{
public:
    CCellRange() = default;
    CCellRange(int minRow, int minCol, int maxRow, int maxCol)
        : minRow_(minRow), minCol_(minCol), maxRow_(maxRow), maxCol_(maxCol)
    {
    }

    // Complete and ordered; the grid adds its own bounds (CGridCtrl::IsValid).
    bool IsValid() const
    {
        return minRow_ >= 0 && minCol_ >= 0 && maxRow_ >= 0 && maxCol_ >= 0 && minRow_ <= maxRow_ && minCol_ <= maxCol_;
    }
    bool InRange(int row, int col) const
    {
        return row >= minRow_ && row <= maxRow_ && col >= minCol_ && col <= maxCol_;
    }
    bool InRange(const CCellID& cell) const { return InRange(cell.row, cell.col); }
    bool operator==(const CCellRange&) const = default;

    int GetMinRow() const { return minRow_; }
    int GetMinCol() const { return minCol_; }
    int GetMaxRow() const { return maxRow_; }
    int GetMaxCol() const { return maxCol_; }
    void SetMinRow(int row) { minRow_ = row; }
    void SetMinCol(int col) { minCol_ = col; }
    void SetMaxRow(int row) { maxRow_ = row; }
    void SetMaxCol(int col) { maxCol_ = col; }
    int Count() const { return (maxRow_ - minRow_ + 1) * (maxCol_ - minCol_ + 1); }

private:
    int minRow_ = -1;
    int minCol_ = -1;
    int maxRow_ = -1;
    int maxCol_ = -1;
};
