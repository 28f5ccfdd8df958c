/*
 * Lets code written against IPrintedList read a Qt table widget through a const reference, without
 * depending on the widget itself.
 */
#pragma once

#include "IPrintedList.h"

class QTableWidget;

// A table on screen as the list printouts read it.
class CPrintedTable : public IPrintedList
{
public:
    // Only the reference is kept, so the table must outlive this object.
    explicit CPrintedTable(const QTableWidget& table) : table_(table) {}

    int ColumnCount() const override;
    std::string ColumnHeading(int column) const override;
    int ColumnScreenWidth(int column) const override;
    int ColumnAlignment(int column) const override;
    int RowCount() const override;
    std::string ItemText(int row, int column) const override;
    int RowHeight() const override;
    int HeaderHeight() const override;
    int AverageCharWidth() const override;
    int LogicalDpiX() const override;
    int LogicalDpiY() const override;

private:
    const QTableWidget& table_;
};
