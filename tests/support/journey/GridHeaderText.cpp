/*
 * Measures the titles in a grid's fixed rows against the space their cells give them and reports
 * those that cannot be read in full. Cut walks the fixed rows across the columns and asks Fault
 * about each cell; Fault compares Needed with Room, then checks the cell's place in the viewport.
 * Nothing in the grid is changed, and an empty result means no title is cut.
 */
#include "GridHeaderText.h"

#include "CGridCellBase.h"
#include "CGridCtrl.h"
#include "CGridWidget.h"

#include <QFontMetrics>

namespace GridHeaderText
{
namespace
{

// The room a header cell gives its text: the cell less its edges and its
// margins on either side.
QSize Room(const CGridCtrl& grid, const CGridCellBase& cell, int row, int column)
{
    const int margin = static_cast<int>(cell.GetMargin());
    // With a margin of 3, a column 80 wide leaves 80 - 1 - 6 = 73 pixels for text.
    return QSize(grid.GetColumnWidth(column) - 1 - 2 * margin, grid.GetRowHeight(row) - 1 - 2 * margin);
}

QSize Needed(const CGridCellBase& cell, const QSize& room)
{
    const QFontMetrics metrics(cell.GetFontObject());
    const QString text = QString::fromStdString(cell.GetText());
    const uint32_t format = cell.GetFormat();
    // Wrapped text grows downwards within the room's width, but a single word wider than the room
    // still makes the box wider, so both dimensions can fail.
    if ((format & DT_WORDBREAK) != 0 && (format & DT_SINGLELINE) == 0)
        return metrics.boundingRect(QRect(QPoint(0, 0), room), Qt::TextWordWrap, text).size();
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

std::string Fault(const CGridWidget& widget, int row, int column)
{
    const CGridCtrl& grid = widget.Grid();
    const CGridCellBase* cell = grid.GetCell(row, column);
    // A blank title has nothing to cut.
    if (cell == nullptr || QString::fromStdString(cell->GetText()).trimmed().isEmpty() ||
        grid.GetColumnWidth(column) == 0)
        return std::string();
    const QSize room = Room(grid, *cell, row, column);
    const QSize needed = Needed(*cell, room);
    const std::string title = "'" + cell->GetText() + "' ";
    // The first fault found is the one returned, so a title too wide is not also reported as too
    // high.
    if (needed.width() > room.width())
        return title + "needs " + std::to_string(needed.width()) + " px, has " + std::to_string(room.width());
    if (needed.height() > room.height())
        return title + "needs " + std::to_string(needed.height()) + " px high, has " + std::to_string(room.height());
    // Behind a horizontal scroll bar a column is scrolled to, not cut.
    QRect place;
    const bool scrolls = grid.IsScrollBarShown(CGridCtrl::SB_HORZ);
    // A column starting at 250 and 60 wide ends at 310, past a viewport of 300.
    if (!scrolls && (!grid.GetCellRect(row, column, place) ||
                     place.left() + grid.GetColumnWidth(column) > widget.viewport()->width()))
        return title + "runs past the edge of the grid";
    return std::string();
}

} // namespace

std::vector<std::string> Cut(const CGridWidget& widget)
{
    std::vector<std::string> cut;
    const CGridCtrl& grid = widget.Grid();
    for (int row = 0; row < grid.GetFixedRowCount(); ++row)
        for (int column = 0; column < grid.GetColumnCount(); ++column)
            if (const std::string fault = Fault(widget, row, column); !fault.empty())
                cut.push_back("CGridWidget " + fault);
    return cut;
}

} // namespace GridHeaderText
