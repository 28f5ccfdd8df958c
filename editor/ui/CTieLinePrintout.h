#pragma once

#include "CListPrintHeadings.h"
#include "CPrintPageFrame.h"

#include <QFont>

#include <string>
#include <vector>

class IPrintedList;
class QPainter;
class QPaintDevice;

// The tie-line list or the pool list of the controller's tie-line dialog
// printed: fixed column widths, column groups across the page, every row
// on one line, tie lines ruled off in pairs.
class CTieLinePrintout
{
public:
    static constexpr int kFontHeight = 10;
    static constexpr int kRowsReserve = 10;
    static constexpr int kPoolColumnEnd = 6;
    static constexpr int kRuleDrop = 14;
    static constexpr int kRuleLeftOverhang = 2;
    static constexpr int kRuleRightShort = 84;

    struct Layout
    {
        CPrintPageFrame::Geometry geometry;
        QFont font;
        bool poolList = false;
        int selection = 0;
        int cwS = 1;
        int rowHeight = 1;
        int headerHeight = 0;
        int spaceWidth = 1;
        int pageChars = 0;
        int rowsPerPage = 1;
        std::vector<int> widths;
        std::vector<int> groupEnds;
        int blocks = 0;
        CListPrintHeadings::ThreeLines threeLines = CListPrintHeadings::kUnknown;

        int PageCount() const { return static_cast<int>(groupEnds.size()) * blocks; }
    };

    // Selection 0 prints the tie-line list, 1 and 2 the pool list; the rule
    // under every second tie line spans the page's drawing width.
    static Layout Begin(QPaintDevice& device, const IPrintedList& list, int selection);
    static void PrintTieLinePage(QPainter& painter, const Layout& layout, int page, const IPrintedList& list,
                                 const std::string& title, const std::string& dateTime);
    // The heading lines printed over a column.
    static CListPrintHeadings::Parts PrintedHeading(const std::string& heading, int column, int firstColumn,
                                                    bool poolList);
    // "_" and "__" stand for no tie line and print as "---".
    static std::string CellText(const std::string& text, bool poolList);
    static int RowsPerPage(int vertRes, int rowHeight, int printerDpiY, int screenDpiY, bool threeLines);

private:
    static void PrintTieLineHeadings(QPainter& painter, const Layout& layout, int firstColumn, int lastColumn,
                                     const IPrintedList& list);
    static void PrintTieLineRow(QPainter& painter, const Layout& layout, const QRect& rowRect, int row, int firstColumn,
                                int lastColumn, const IPrintedList& list);
};
