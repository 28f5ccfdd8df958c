/*
 * Answers the printouts' questions straight from a live table widget and keeps no copy, so each
 * call sees the table as it is at that moment. Text leaves in Windows-1252. A table widget may
 * have no item for a heading or cell, and such gaps read as empty text.
 */
#include "CPrintedTable.h"

#include "HeaderTextFit.h"
#include "Win1252.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

namespace
{
constexpr int kDefaultRowHeight = 17;
}

int CPrintedTable::ColumnCount() const
{
    return table_.columnCount();
}

std::string CPrintedTable::ColumnHeading(int column) const
{
    const QTableWidgetItem* item = table_.horizontalHeaderItem(column);
    return item != nullptr ? ToWin1252(item->text()) : std::string();
}

int CPrintedTable::ColumnScreenWidth(int column) const
{
    return HeaderTextFit::GivenWidth(table_, column);
}

int CPrintedTable::ColumnAlignment(int column) const
{
    const QTableWidgetItem* item = table_.horizontalHeaderItem(column);
    // The mask drops the vertical bits, so AlignCenter counts as AlignHCenter. No item or no
    // horizontal bit leaves 0, which becomes left.
    const int alignment = item != nullptr ? item->textAlignment() & Qt::AlignHorizontal_Mask : 0;
    return alignment != 0 ? alignment : static_cast<int>(Qt::AlignLeft);
}

int CPrintedTable::RowCount() const
{
    return table_.rowCount();
}

std::string CPrintedTable::ItemText(int row, int column) const
{
    const QTableWidgetItem* item = table_.item(row, column);
    return item != nullptr ? ToWin1252(item->text()) : std::string();
}

int CPrintedTable::RowHeight() const
{
    // The first row's height stands for every row.
    return table_.rowCount() > 0 ? table_.rowHeight(0) : kDefaultRowHeight;
}

int CPrintedTable::HeaderHeight() const
{
    return table_.horizontalHeader()->height();
}

int CPrintedTable::AverageCharWidth() const
{
    return QFontMetrics(table_.font()).averageCharWidth();
}

int CPrintedTable::LogicalDpiX() const
{
    return table_.logicalDpiX();
}

int CPrintedTable::LogicalDpiY() const
{
    return table_.logicalDpiY();
}
