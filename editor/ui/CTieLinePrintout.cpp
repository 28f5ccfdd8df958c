/*
 * Prints a list as pages that split it into column groups across and blocks of rows down. Begin
 * measures the device and the list once and fills a Layout with column widths, group ends, rows
 * per page and block count. PrintTieLinePage then finds the group and block of one page and draws
 * its header, headings, rows and footer from that Layout, which must come from the same list and
 * device. Headings and rows step through the same widths from the same indent, which keeps them
 * aligned.
 */
#include "CTieLinePrintout.h"

#include "CListPrintout.h"
#include "CPrintPages.h"
#include "CVarcApp.h"
#include "DeviceLevelText.h"
#include "GridPaintHelpers.h"
#include "IPrintedList.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace
{
constexpr int kLeftIndentChars = CListPrintout::kLeftIndentChars;
constexpr int kTextFlags = Qt::TextSingleLine | Qt::AlignVCenter;
constexpr std::size_t kLongFirstPart = 13;

using Parts = CListPrintHeadings::Parts;

std::string JoinWithBlank(const std::string& left, const std::string& right)
{
    // With one side empty the other comes back alone, without a stray blank.
    if (left.empty() || right.empty())
        return left + right;
    return left + " " + right;
}

Parts Trimmed(Parts parts)
{
    parts.first = DeviceLevelText::Trim(parts.first);
    parts.second = DeviceLevelText::Trim(parts.second);
    parts.third = DeviceLevelText::Trim(parts.third);
    return parts;
}

// The width rule's merge, with one blank where two parts are joined.
Parts MergedWithBlanks(Parts parts)
{
    if (parts.first.size() >= kLongFirstPart)
    {
        // A first part of 13 or more characters keeps its own line; the other two share the second
        // line when they come to at most 11 characters, and otherwise stay apart.
        if (parts.second.size() + parts.third.size() < 12)
        {
            parts.second = JoinWithBlank(parts.second, parts.third);
            parts.third.clear();
        }
    }
    else if (parts.first.size() + parts.second.size() > 11)
    {
        parts.second.clear();
        parts.third.clear();
    }
    else
    {
        // Short parts move up a line: "CAM", "UNIT", "NO" (3 + 4 characters) become "CAM UNIT" and
        // "NO". The limit of 11 leaves out the added blank, so the joined line holds up to 12.
        parts.first = JoinWithBlank(parts.first, parts.second);
        parts.second = parts.third;
        parts.third.clear();
    }
    return parts;
}

int LastPrintedColumn(const CTieLinePrintout::Layout& layout, int groupEnd)
{
    // Group ends are inclusive, so a pool list stops at column 5: a group ending at 7 is cut to 5.
    return layout.poolList ? std::min(groupEnd, CTieLinePrintout::kPoolColumnEnd - 1) : groupEnd;
}
} // namespace

int CTieLinePrintout::RowsPerPage(int vertRes, int rowHeight, int printerDpiY, int screenDpiY, bool threeLines)
{
    // Converts the row height from screen to printer pixels: 16 at 96 dpi is 100 at 600 dpi. A
    // height of 6000 then holds 60 rows, less the reserve of 10, giving 50, or 49 with three
    // heading lines. The lower bounds of 1 prevent division by zero here and in Begin.
    const int printedRow = std::max(1, rowHeight * printerDpiY / std::max(1, screenDpiY));
    return std::max(1, vertRes / printedRow - kRowsReserve - (threeLines ? 1 : 0));
}

CTieLinePrintout::Layout CTieLinePrintout::Begin(QPaintDevice& device, const IPrintedList& list, int selection)
{
    Layout layout;
    layout.selection = selection;
    layout.poolList = selection != 0;
    // An empty list leaves no groups and no blocks, so PageCount is 0 and nothing is printed.
    if (list.RowCount() == 0)
        return layout;
    layout.cwS = std::max(1, list.AverageCharWidth());
    layout.rowHeight = std::max(1, list.RowHeight());
    layout.headerHeight = list.HeaderHeight();
    layout.font = QFont(QStringLiteral("Arial"));
    layout.font.setPixelSize(kFontHeight);
    layout.geometry = CPrintPageFrame::Measure(device, layout.font, CPrintPageFrame::kTieLineExtraWidth);
    layout.spaceWidth = std::max(1, QFontMetrics(layout.font, &device).horizontalAdvance(QLatin1Char(' ')));
    layout.pageChars =
        CListPrintout::PageChars(layout.geometry.horzRes, layout.cwS, device.logicalDpiX(), list.LogicalDpiX());
    std::vector<int> characters;
    for (int column = 0; column < list.ColumnCount(); ++column)
    {
        // threeLines starts as kUnknown and goes through these calls column by column; RowsPerPage
        // needs it afterwards, so the widths must come first.
        layout.widths.push_back(CListPrintHeadings::GetTieLineColumnWidth(
            column, list.ColumnHeading(column), layout.poolList, selection, layout.threeLines));
        // Whole characters, rounded down, to match the unit of pageChars: 85 pixels at 8 per
        // character count as 10.
        characters.push_back(layout.widths.back() / layout.cwS);
    }
    layout.groupEnds = CPrintPages::GroupEnds(characters, layout.pageChars, true);
    layout.rowsPerPage = RowsPerPage(layout.geometry.vertRes, layout.rowHeight, device.logicalDpiY(),
                                     list.LogicalDpiY(), layout.threeLines == CListPrintHeadings::kYes);
    // Rounds up so that a partly filled last block gets its page: 101 rows at 50 per page make 3
    // blocks.
    layout.blocks = (list.RowCount() + layout.rowsPerPage - 1) / layout.rowsPerPage;
    return layout;
}

Parts CTieLinePrintout::PrintedHeading(const std::string& heading, int column, int firstColumn, bool poolList)
{
    Parts parts;
    // This test comes first, so a pool column from 3 to 5 that opens a later group is merged by
    // the width rule rather than folded below.
    if ((column == firstColumn && column != 0) || (!poolList && column >= 4))
        return MergedWithBlanks(Trimmed(CListPrintHeadings::SplitHeading(heading, column)));
    if (poolList && column >= 3 && column <= 5)
    {
        parts = CListPrintHeadings::SplitHeading(heading, column);
        if (!parts.third.empty())
        {
            // Folds three lines into two: "A", "B", "C" become "AB" and "C". Trimming follows the
            // join, so blanks where the two parts meet are kept.
            parts.first += parts.second;
            parts.second = parts.third;
            parts.third.clear();
        }
        return Trimmed(parts);
    }
    parts.first = heading;
    return parts;
}

std::string CTieLinePrintout::CellText(const std::string& text, bool poolList)
{
    // Pool lists keep their underscores as they are.
    if (!poolList && (text == "_" || text == "__"))
        return "---";
    return text;
}

void CTieLinePrintout::PrintTieLinePage(QPainter& painter, const Layout& layout, int page, const IPrintedList& list,
                                        const std::string& title, const std::string& dateTime)
{
    // Also keeps the lookups below from indexing an empty groupEnds.
    if (list.RowCount() == 0 || layout.PageCount() == 0)
        return;
    const CPrintPages::Position position = CPrintPages::Locate(page, static_cast<int>(layout.groupEnds.size()));
    // A group starts one past the end of the group before it: with ends 3 and 7, group 1 covers
    // columns 4 to 7.
    const int firstColumn = position.group == 0 ? 0 : layout.groupEnds[static_cast<size_t>(position.group - 1)] + 1;
    const int lastColumn = LastPrintedColumn(layout, layout.groupEnds[static_cast<size_t>(position.group)]);
    painter.save();
    painter.setFont(layout.font);
    CPrintPageFrame::PrintPageHeader(painter, layout.geometry, layout.font, -CPrintPageFrame::kLeftMargin, title,
                                     CVarcApp::kTitle);
    CPrintPageFrame::MapPage(painter, layout.geometry, 0, 0);
    PrintTieLineHeadings(painter, layout, firstColumn, lastColumn, list);
    int top = CListPrintout::FirstRowTop(layout.rowHeight, layout.headerHeight,
                                         layout.threeLines == CListPrintHeadings::kYes);
    // Block 2 at 50 rows per page starts at row 100; with 120 rows in the list it ends before row
    // 120.
    const int first = position.block * layout.rowsPerPage;
    const int end = std::min(first + layout.rowsPerPage, list.RowCount());
    // The rectangle's width stays 0 because PrintTieLineRow takes cell widths from the layout.
    for (int row = first; row < end; ++row, top += layout.rowHeight)
        PrintTieLineRow(painter, layout, QRect(kLeftIndentChars * layout.cwS, top, 0, layout.rowHeight), row,
                        firstColumn, lastColumn, list);
    CPrintPageFrame::PrintPageFooter(painter, layout.geometry, layout.font, page, layout.PageCount(), dateTime);
    painter.restore();
}

void CTieLinePrintout::PrintTieLineHeadings(QPainter& painter, const Layout& layout, int firstColumn, int lastColumn,
                                            const IPrintedList& list)
{
    const int headingsTop = CListPrintout::HeadingsTop(layout.rowHeight, layout.headerHeight);
    painter.setPen(Qt::black);
    int left = kLeftIndentChars * layout.cwS;
    for (int column = firstColumn; column <= lastColumn; ++column)
    {
        const int width = layout.widths[static_cast<size_t>(column)];
        const Parts parts = PrintedHeading(list.ColumnHeading(column), column, firstColumn, layout.poolList);
        CListPrintout::DrawHeadingLines(painter, QRect(left, 0, width, layout.rowHeight), headingsTop,
                                        layout.spaceWidth, parts);
        left += width;
    }
}

void CTieLinePrintout::PrintTieLineRow(QPainter& painter, const Layout& layout, const QRect& rowRect, int row,
                                       int firstColumn, int lastColumn, const IPrintedList& list)
{
    painter.save();
    painter.setPen(Qt::black);
    const QFontMetrics metrics(painter.font(), painter.device());
    int left = rowRect.left();
    for (int column = firstColumn; column <= lastColumn; ++column)
    {
        const int width = layout.widths[static_cast<size_t>(column)];
        const QRect cell(left, rowRect.top(), width, rowRect.height());
        // Advanced before the empty-text check, so that an empty cell still takes up its width.
        left += width;
        const std::string text = CellText(list.ItemText(row, column), layout.poolList);
        if (column == firstColumn)
        {
            // The white ground behind the first column reaches one space past the text but not
            // beyond the cell.
            const int reach = metrics.horizontalAdvance(ToQText(text)) + layout.spaceWidth;
            painter.fillRect(QRect(cell.left(), cell.top(), std::min(reach, width), cell.height()), Qt::white);
        }
        if (text.empty())
            continue;
        // The first column prints left-aligned whatever alignment the list gives it.
        const int alignment = column == firstColumn ? static_cast<int>(Qt::AlignLeft) : list.ColumnAlignment(column);
        painter.drawText(cell.adjusted(layout.spaceWidth, 0, 0, 0), kTextFlags | alignment, ToQText(text));
    }
    // Rows count from 0 through the whole list, so the rule falls under rows 1, 3, 5 and so on;
    // the pairs stay the same wherever a page breaks.
    if (!layout.poolList && row % 2 == 1)
    {
        const int y = rowRect.top() + kRuleDrop;
        painter.drawLine(-kRuleLeftOverhang, y, CPrintPageFrame::BandWidth(layout.geometry) - kRuleRightShort, y);
    }
    painter.restore();
}
