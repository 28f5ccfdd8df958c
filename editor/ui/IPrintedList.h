#pragma once

#include <string>

// What a list printout reads of the list shown on screen: its columns with
// their headings, screen widths and alignment, its rows' texts and the
// screen metrics the printed positions are taken from.
class IPrintedList
{
public:
    virtual ~IPrintedList() = default;
    virtual int ColumnCount() const = 0;
    virtual std::string ColumnHeading(int column) const = 0;
    virtual int ColumnScreenWidth(int column) const = 0;
    // Qt alignment flags of the column's texts (left, right or centred).
    virtual int ColumnAlignment(int column) const = 0;
    virtual int RowCount() const = 0;
    virtual std::string ItemText(int row, int column) const = 0;
    virtual int RowHeight() const = 0;
    virtual int HeaderHeight() const = 0;
    virtual int AverageCharWidth() const = 0;
    virtual int LogicalDpiX() const = 0;
    virtual int LogicalDpiY() const = 0;
};
