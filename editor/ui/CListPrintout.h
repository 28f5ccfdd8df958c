#pragma once

#include "CListPrintHeadings.h"
#include "CPrintPageFrame.h"

#include <QFont>

#include <string>
#include <vector>

class IListPrintRows;
class IPrintedList;
class QPainter;
class QRect;
class QPaintDevice;

// The source or destination list printed as it is laid out on screen: the
// columns cut into groups that fit the page width, the rows into blocks of
// a page's lines (a row with a second line counts twice), every group
// printed for every block.
class CListPrintout
{
public:
    static constexpr int kFontHeight = 11;
    static constexpr int kRowsPerPage = 52;
    static constexpr int kLandscapeRowsPerPage = 51;
    static constexpr int kLongNameColumn = 4;
    static constexpr int kLongNameMinWidth = 343;
    static constexpr int kFirstPrintedColumn = 1;
    static constexpr const char* kLongNameHeading = "Long Name and Description";
    // Columns start this many screen characters inside the page.
    static constexpr int kLeftIndentChars = 5;

    struct Options
    {
        bool destinations = false;
        bool longNames = false;
        // Characters of a destination level column.
        int destColumnSize = 10;
        bool landscape = false;
    };

    struct Block
    {
        int first;
        int end; // one past the last row
    };

    struct Layout
    {
        CPrintPageFrame::Geometry geometry;
        QFont font;
        Options options;
        int cwS = 1;
        int rowHeight = 1;
        int headerHeight = 0;
        int spaceWidth = 1;
        // Page width in screen characters.
        int pageChars = 0;
        std::vector<int> widths;
        std::vector<int> groupEnds;
        std::vector<Block> blocks;
        CListPrintHeadings::ThreeLines threeLines = CListPrintHeadings::kUnknown;

        int PageCount() const { return static_cast<int>(groupEnds.size() * blocks.size()); }
    };

    // An empty list gives a layout of no pages.
    static Layout Begin(QPaintDevice& device, const IPrintedList& list, const IListPrintRows& rows,
                        const Options& options);
    // Header band, headings, rows and footer of one page (from 1).
    static void PrintListPage(QPainter& painter, const Layout& layout, int page, const IPrintedList& list,
                              const IListPrintRows& rows, const std::string& title, const std::string& dateTime);
    // Screen characters across the printer's page.
    static int PageChars(int horzRes, int cwS, int printerDpiX, int screenDpiX);
    // Rows cut into blocks of at most rowsPerPage printed lines; a block
    // ends after the row that reaches the limit.
    static std::vector<Block> CutBlocks(const IListPrintRows& rows, int rowCount, int rowsPerPage);
    // Shared with the tie-line printout: the line the first row starts on
    // (lower with three heading lines), and one column's heading lines,
    // centred two rows above, one row above and on the headings' line.
    static int HeadingsTop(int rowHeight, int headerHeight);
    static int FirstRowTop(int rowHeight, int headerHeight, bool threeLines);
    static void DrawHeadingLines(QPainter& painter, const QRect& column, int headingsTop, int inset,
                                 const CListPrintHeadings::Parts& parts);

private:
    static void Measure(Layout& layout, QPaintDevice& device, const IPrintedList& list);
    static void WalkColumns(Layout& layout, const IPrintedList& list);
    static void PrintListHeadings(QPainter& painter, const Layout& layout, int firstColumn, int lastColumn,
                                  const IListPrintRows& rows);
    static void PrintListRow(QPainter& painter, const Layout& layout, QRect& rowRect, int row, int firstColumn,
                             int lastColumn, const IPrintedList& list, const IListPrintRows& rows);
};
