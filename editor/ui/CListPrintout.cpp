/*
 * Lays out a list for printing and draws it one page at a time. Begin measures font and page,
 * walks the columns to get widths and column groups, then cuts the rows into blocks; no state is
 * kept outside the resulting Layout. PrintListPage takes that Layout and a page number, looks up
 * one group and one block, and draws header, headings, rows and footer. It needs the same list and
 * rows that Begin saw, because the Layout holds their indices and not their contents.
 */
#include "CListPrintout.h"

#include "CPrintPages.h"
#include "CVarcApp.h"
#include "DeviceLevelText.h"
#include "GridPaintHelpers.h"
#include "IListPrintRows.h"
#include "IPrintedList.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace
{
constexpr int kPageCharsReserve = 9;
constexpr int kHeadingRowsAbove = 5;
constexpr double kThreeLineRowShift = 1.2;
constexpr int kTextFlags = Qt::TextSingleLine | Qt::AlignVCenter;

// Group ends are inclusive column numbers: with ends 3 and 6, group 0 starts at column 1 and group
// 1 at column 4.
int FirstColumnOfGroup(const CListPrintout::Layout& layout, int group)
{
    return group == 0 ? CListPrintout::kFirstPrintedColumn : layout.groupEnds[static_cast<size_t>(group - 1)] + 1;
}

void DrawLines(QPainter& painter, const QRect& cell, int inset, int alignment, const IListPrintRows::CellLines& lines,
               int lineHeight)
{
    // Only the left edge moves in, so right-aligned text still ends at the cell's right edge.
    const QRect text = cell.adjusted(inset, 0, 0, 0);
    painter.drawText(QRect(text.left(), text.top(), text.width(), lineHeight), kTextFlags | alignment,
                     ToQText(lines.first));
    if (!lines.second.empty() && cell.height() > lineHeight)
        painter.drawText(QRect(text.left(), text.top() + lineHeight, text.width(), lineHeight), kTextFlags | alignment,
                         ToQText(lines.second));
}
} // namespace

int CListPrintout::PageChars(int horzRes, int cwS, int printerDpiX, int screenDpiX)
{
    // With cwS 6, a 600 dpi printer and a 96 dpi screen the divisor is 7 * 600 / 96 = 43, so 4800
    // dots give 111 - 9 = 102 characters. Both lower bounds of 1 keep the divisions from dividing
    // by zero.
    const int divisor = std::max(1, (cwS + 1) * printerDpiX / std::max(1, screenDpiX));
    return horzRes / divisor - kPageCharsReserve;
}

std::vector<CListPrintout::Block> CListPrintout::CutBlocks(const IListPrintRows& rows, int rowCount, int rowsPerPage)
{
    std::vector<Block> blocks;
    int first = 0;
    int lines = 0;
    for (int row = 0; row < rowCount; ++row)
    {
        lines += rows.BlockLines(row);
        // The row that reaches the limit stays in its block: at 52 lines per page, a two-line row
        // after 51 lines closes a block of 53.
        if (lines >= rowsPerPage)
        {
            blocks.push_back({first, row + 1});
            first = row + 1;
            lines = 0;
        }
    }
    // Rows left over form a last, shorter block; when the last row itself closed a block, no empty
    // one is added.
    if (first < rowCount)
        blocks.push_back({first, rowCount});
    return blocks;
}

CListPrintout::Layout CListPrintout::Begin(QPaintDevice& device, const IPrintedList& list, const IListPrintRows& rows,
                                           const Options& options)
{
    Layout layout;
    layout.options = options;
    const int rowCount = list.RowCount();
    if (rowCount == 0)
        return layout;
    // Measure has to run first, since WalkColumns divides by cwS and fills up to pageChars.
    Measure(layout, device, list);
    WalkColumns(layout, list);
    const int perPage = options.landscape ? kLandscapeRowsPerPage : kRowsPerPage;
    // Without long names or destinations the cut is by row count alone, and BlockLines is not
    // asked: 120 rows at 52 per page give 0 to 52, 52 to 104 and 104 to 120.
    if (!options.longNames && !options.destinations)
        for (int first = 0; first < rowCount; first += perPage)
            layout.blocks.push_back({first, std::min(first + perPage, rowCount)});
    else
        layout.blocks = CutBlocks(rows, rowCount, perPage);
    return layout;
}

void CListPrintout::Measure(Layout& layout, QPaintDevice& device, const IPrintedList& list)
{
    // The lower bound of 1 matters because WalkColumns divides by cwS.
    layout.cwS = std::max(1, list.AverageCharWidth());
    layout.rowHeight = std::max(1, list.RowHeight());
    layout.headerHeight = list.HeaderHeight();
    layout.font = QFont(QStringLiteral("Arial"));
    layout.font.setPixelSize(kFontHeight);
    layout.geometry = CPrintPageFrame::Measure(device, layout.font, CPrintPageFrame::kListExtraWidth);
    layout.spaceWidth = std::max(1, QFontMetrics(layout.font, &device).horizontalAdvance(QLatin1Char(' ')));
    layout.pageChars = PageChars(layout.geometry.horzRes, layout.cwS, device.logicalDpiX(), list.LogicalDpiX());
}

// Print widths of the columns; with long names the long-name column takes
// what is left of its page and ends the walk.
void CListPrintout::WalkColumns(Layout& layout, const IPrintedList& list)
{
    std::vector<int> characters;
    int charsSoFar = 0;
    for (int column = 0; column < list.ColumnCount(); ++column)
    {
        const bool longNameColumn = layout.options.longNames && column == kLongNameColumn;
        int width = 0;
        // With 102 page characters, 40 already used and cwS 6, the long-name column gets (102 - 40
        // - 1) * 6 = 366. With 60 used it would get 246, so the minimum of 343 applies.
        if (longNameColumn)
            width = std::max(kLongNameMinWidth, (layout.pageChars - charsSoFar - 1) * layout.cwS);
        else if (!layout.options.longNames && layout.options.destinations && column >= kLongNameColumn)
            width = layout.options.destColumnSize * layout.cwS;
        else
            width = CListPrintHeadings::GetPrintColumnWidth(
                column, list.ColumnHeading(column), list.ColumnScreenWidth(column), layout.cwS, layout.threeLines);
        // Column 0 gets an entry too, although printing starts at kFirstPrintedColumn, so that
        // widths can be indexed by column number.
        layout.widths.push_back(width);
        characters.push_back(width / layout.cwS);
        charsSoFar += characters.back();
        if (charsSoFar > layout.pageChars)
            charsSoFar = 0;
        if (longNameColumn)
            break;
    }
    layout.groupEnds = CPrintPages::GroupEnds(characters, layout.pageChars, false);
}

int CListPrintout::HeadingsTop(int rowHeight, int headerHeight)
{
    return kHeadingRowsAbove * rowHeight + headerHeight;
}

int CListPrintout::FirstRowTop(int rowHeight, int headerHeight, bool threeLines)
{
    // With rows of 16 and a header of 20 the headings' line is at 5 * 16 + 20 = 100; three heading
    // lines push the first row down by 19, to 119.
    const int top = HeadingsTop(rowHeight, headerHeight);
    return threeLines ? top + static_cast<int>(kThreeLineRowShift * rowHeight) : top;
}

void CListPrintout::DrawHeadingLines(QPainter& painter, const QRect& column, int headingsTop, int inset,
                                     const CListPrintHeadings::Parts& parts)
{
    const int rowHeight = column.height();
    const std::string* lines[] = {&parts.first, &parts.second, &parts.third};
    for (int line = 0; line < 3; ++line)
    {
        // For a headings' line at 100 and rows of 16 the lines are centred on 68, 84 and 100. Each
        // keeps its place even when another is empty, so short headings stay aligned across
        // columns.
        const int centre = headingsTop - (2 - line) * rowHeight;
        painter.drawText(QRect(column.left() + inset, centre - rowHeight / 2, column.width(), rowHeight),
                         kTextFlags | Qt::AlignLeft, ToQText(*lines[line]));
    }
}

void CListPrintout::PrintListPage(QPainter& painter, const Layout& layout, int page, const IPrintedList& list,
                                  const IListPrintRows& rows, const std::string& title, const std::string& dateTime)
{
    // Returns before the lookups below, which index groupEnds and blocks and need at least one of
    // each.
    if (list.RowCount() == 0 || layout.PageCount() == 0)
        return;
    const CPrintPages::Position position = CPrintPages::Locate(page, static_cast<int>(layout.groupEnds.size()));
    const int firstColumn = FirstColumnOfGroup(layout, position.group);
    const int lastColumn = layout.groupEnds[static_cast<size_t>(position.group)];
    const Block& block = layout.blocks[static_cast<size_t>(position.block)];
    painter.save();
    painter.setFont(layout.font);
    CPrintPageFrame::PrintPageHeader(painter, layout.geometry, layout.font, -CPrintPageFrame::kLeftMargin, title,
                                     CVarcApp::kTitle);
    CPrintPageFrame::MapPage(painter, layout.geometry, 0, 0);
    PrintListHeadings(painter, layout, firstColumn, lastColumn, rows);
    int top = FirstRowTop(layout.rowHeight, layout.headerHeight, layout.threeLines == CListPrintHeadings::kYes);
    for (int row = block.first; row < block.end; ++row)
    {
        // The rectangle starts without a width; PrintListRow sets its right edge and leaves the
        // height alone, so the height can advance top afterwards.
        QRect rowRect(kLeftIndentChars * layout.cwS, top, 0, layout.rowHeight * rows.DrawnLines(row));
        PrintListRow(painter, layout, rowRect, row, firstColumn, lastColumn, list, rows);
        top += rowRect.height();
    }
    CPrintPageFrame::PrintPageFooter(painter, layout.geometry, layout.font, page, layout.PageCount(), dateTime);
    painter.restore();
}

void CListPrintout::PrintListHeadings(QPainter& painter, const Layout& layout, int firstColumn, int lastColumn,
                                      const IListPrintRows& rows)
{
    const int headingsTop = HeadingsTop(layout.rowHeight, layout.headerHeight);
    painter.setPen(Qt::black);
    int left = kLeftIndentChars * layout.cwS;
    for (int column = firstColumn; column <= lastColumn; ++column)
    {
        const int width = layout.widths[static_cast<size_t>(column)];
        const std::string heading = rows.Heading(column);
        CListPrintHeadings::Parts parts;
        // The long-name heading stays on one line: split at its blanks, a text such as
        // kLongNameHeading would lose its fourth word.
        if (layout.options.longNames && column == kLongNameColumn)
            parts.first = heading;
        else
            parts = CListPrintHeadings::SplitHeading(heading, column);
        // SplitHeading leaves a blank at the front of continued lines, which would set them
        // further right than the first line.
        const CListPrintHeadings::Parts trimmed{DeviceLevelText::Trim(parts.first), DeviceLevelText::Trim(parts.second),
                                                DeviceLevelText::Trim(parts.third)};
        DrawHeadingLines(painter, QRect(left, 0, width, layout.rowHeight), headingsTop, layout.spaceWidth, trimmed);
        left += width;
    }
}

void CListPrintout::PrintListRow(QPainter& painter, const Layout& layout, QRect& rowRect, int row, int firstColumn,
                                 int lastColumn, const IPrintedList& list, const IListPrintRows& rows)
{
    painter.save();
    painter.setPen(Qt::black);
    int left = rowRect.left();
    for (int column = firstColumn; column <= lastColumn; ++column)
    {
        const QRect cell(left, rowRect.top(), layout.widths[static_cast<size_t>(column)], rowRect.height());
        const int alignment = column == firstColumn ? static_cast<int>(Qt::AlignLeft) : list.ColumnAlignment(column);
        if (column == firstColumn)
            painter.fillRect(cell, Qt::white);
        IListPrintRows::CellLines lines = rows.Cell(row, column);
        // The first column of each group shows one line even in a two-line row, unless it is the
        // long-name column.
        if (column == firstColumn && !(layout.options.longNames && column == kLongNameColumn))
            lines.second.clear();
        DrawLines(painter, cell, layout.spaceWidth, alignment, lines, layout.rowHeight);
        // QRect::right() is left + width - 1, so adding 1 makes the next cell start directly
        // beside this one.
        left = cell.right() + 1;
    }
    rowRect.setRight(left - 1);
    painter.restore();
}
