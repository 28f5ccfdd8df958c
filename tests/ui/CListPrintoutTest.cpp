/*
 * Lays out fake lists, paints single pages on a recording device and checks page cuts, column
 * groups and text positions. Begin turns the list, the row source and the settings into a Layout,
 * and PrintListPage draws one page of it, counted from 1. The tests look up drawn texts by their
 * string, which works because a cell text such as r0c2 names its row and column. A Layout reflects
 * the rows as they were when Begin ran, so a change to them calls for a new one.
 */
#include "CListPrintout.h"
#include "IListPrintRows.h"
#include "FakePrintedList.h"
#include "RecordingPaintDevice.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <map>
#include <string>
#include <vector>

namespace
{

// Rows with the list's texts; the rows listed take a second line.
class FakeRows : public IListPrintRows
{
public:
    // Only a reference is kept, so the list has to outlive the rows.
    explicit FakeRows(const FakePrintedList& list) : list_(list) {}
    int BlockLines(int row) const override { return twoLines.count(row) != 0 ? 2 : 1; }
    // Both line counts agree here, so the lines counted for the page cuts are also the lines
    // drawn.
    int DrawnLines(int row) const override { return BlockLines(row); }
    CellLines Cell(int row, int column) const override
    {
        CellLines lines{list_.ItemText(row, column), {}};
        if (twoLines.count(row) != 0)
            lines.second = "second" + std::to_string(row) + "c" + std::to_string(column);
        return lines;
    }
    std::string Heading(int column) const override
    {
        return column == CListPrintout::kLongNameColumn && longNames ? CListPrintout::kLongNameHeading
                                                                     : list_.ColumnHeading(column);
    }
    // Only the keys count: an entry mapped to false would still give its row two lines.
    std::map<int, bool> twoLines;
    bool longNames = false;

private:
    const FakePrintedList& list_;
};

const std::vector<std::string> kHeadings = {"Row  ", "Index     ", "8 Char Name", "4 Char Name", "Category", "Linked"};
// Runs parallel to kHeadings; the two must stay equally long.
const std::vector<int> kWidths = {40, 60, 90, 90, 90, 60};

// Where each text was drawn, by text.
std::map<std::string, QPointF> DrawnTexts(const RecordingPaintDevice& page)
{
    std::map<std::string, QPointF> texts;
    // emplace keeps the first position when a text is drawn twice, so a lookup gives the earliest
    // one.
    for (const auto& text : page.Texts())
        texts.emplace(text.text.toStdString(), text.position);
    return texts;
}

std::map<std::string, QPointF> PrintPage(const CListPrintout::Layout& layout, int page, const FakePrintedList& list,
                                         const FakeRows& rows, RecordingPaintDevice& device)
{
    device.Clear();
    QPainter painter(&device);
    CListPrintout::PrintListPage(painter, layout, page, list, rows, "Source List: /store", "12/13/26 10:00:00");
    // Ends painting before the recording is read; left to the destructor, it would end only after
    // the return value had been built.
    painter.end();
    return DrawnTexts(device);
}

} // namespace

TEST(CListPrintout, RowsAreCutIntoBlocksOfAPagesLines)
{
    RecordingPaintDevice device(4800, 6400);
    struct Case
    {
        int rows;
        bool landscape;
        bool destinations;
        std::map<int, bool> twoLines;
        // Half-open row ranges: {0, 52} holds rows 0 to 51, and the next block starts at 52.
        std::vector<std::pair<int, int>> blocks;
    };
    // A portrait page takes 52 lines and a landscape page 51. With row 51 doubled, rows 0 to 50
    // fill 51 lines, so row 51 is still taken and the block ends at 53 lines. With row 0 doubled,
    // rows 0 to 50 already make 52, so the block ends one row earlier.
    const Case cases[] = {
        {52, false, false, {}, {{0, 52}}},
        {53, false, false, {}, {{0, 52}, {52, 53}}},
        {52, true, false, {}, {{0, 51}, {51, 52}}},
        // A row with a second line counts twice; the block ends after the row
        // that reaches the page's lines, even one line beyond it.
        {60, false, true, {{0, true}}, {{0, 51}, {51, 60}}},
        {60, false, true, {{50, true}}, {{0, 51}, {51, 60}}},
        {60, false, true, {{51, true}}, {{0, 52}, {52, 60}}},
    };
    for (const Case& test : cases)
    {
        const FakePrintedList list(kHeadings, kWidths, test.rows);
        FakeRows rows(list);
        rows.twoLines = test.twoLines;
        const CListPrintout::Layout layout =
            CListPrintout::Begin(device, list, rows, {test.destinations, false, 10, test.landscape});
        std::vector<std::pair<int, int>> blocks;
        for (const auto& block : layout.blocks)
            blocks.emplace_back(block.first, block.end);
        EXPECT_EQ(blocks, test.blocks) << test.rows << " rows";
    }
}

TEST(CListPrintout, AnEmptyListPrintsNothing)
{
    RecordingPaintDevice device(4800, 6400);
    const FakePrintedList list(kHeadings, kWidths, 0);
    const FakeRows rows(list);
    const CListPrintout::Layout layout = CListPrintout::Begin(device, list, rows, {});
    EXPECT_EQ(layout.PageCount(), 0);
    // Asking for page 1 of a layout without pages is allowed and draws no text at all, not even
    // the title.
    EXPECT_TRUE(PrintPage(layout, 1, list, rows, device).empty());
}

TEST(CListPrintout, HeadingsSitOnThreeLinesAboveTheFirstRow)
{
    RecordingPaintDevice device(4800, 6400);
    const FakePrintedList list(kHeadings, kWidths, 3);
    const FakeRows rows(list);
    const CListPrintout::Layout layout = CListPrintout::Begin(device, list, rows, {});
    ASSERT_EQ(layout.PageCount(), 1);
    ASSERT_EQ(layout.threeLines, CListPrintHeadings::kYes);
    const auto texts = PrintPage(layout, 1, list, rows, device);
    // "8 Char Name": its first two words on the first line, the last word on
    // the third, one row height apart each.
    ASSERT_TRUE(texts.count("8 Char") && texts.count("Name") && texts.count("r0c2"));
    // The row height is measured from two neighbouring cells of one column, so the test does not
    // depend on the font of the device.
    const double row = texts.at("r1c2").y() - texts.at("r0c2").y();
    EXPECT_GT(row, 0);
    // The middle heading line is empty here but still takes its height, hence twice the row step.
    EXPECT_NEAR(texts.at("Name").y() - texts.at("8 Char").y(), 2 * row, 1.0);
    EXPECT_EQ(texts.count("r0c0"), 0u) << "the row-number column is not printed";
    EXPECT_GT(texts.at("r0c2").y(), texts.at("Name").y()) << "rows start below the headings";
    EXPECT_LT(texts.at("8 Char").x(), texts.at("r0c3").x());
}

TEST(CListPrintout, ATwoLineRowPushesTheFollowingRowsDown)
{
    RecordingPaintDevice device(4800, 6400);
    const FakePrintedList list(kHeadings, kWidths, 3);
    FakeRows rows(list);
    // The plain page is printed before any row is doubled, to serve as the reference for the
    // positions below.
    const CListPrintout::Layout plainLayout = CListPrintout::Begin(device, list, rows, {true, false, 10, false});
    const auto plain = PrintPage(plainLayout, 1, list, rows, device);
    rows.twoLines = {{0, true}};
    // The layout is built again because the block cuts depend on the line count of each row.
    const CListPrintout::Layout layout = CListPrintout::Begin(device, list, rows, {true, false, 10, false});
    const auto pushed = PrintPage(layout, 1, list, rows, device);
    const double rowStep = plain.at("r1c2").y() - plain.at("r0c2").y();
    EXPECT_NEAR(pushed.at("r1c2").y() - plain.at("r1c2").y(), rowStep, 1.0);
    // Column 0 is not printed, so the first printed cell is the one in column 1.
    EXPECT_EQ(pushed.count("second0c1"), 0u) << "the first cell's second line stays blank";
    EXPECT_EQ(pushed.count("second0c2"), 1u);
}

TEST(CListPrintout, LongNamesEndTheColumnsWithOneWideColumn)
{
    RecordingPaintDevice device(4800, 6400);
    const std::vector<std::string> headings = {"Row  ",    "Index     ", "8 Char Name", "4 Char Name",
                                               "Category", "Linked",     "LVL1",        "LVL2"};
    const FakePrintedList list(headings, {40, 60, 90, 90, 90, 60, 60, 60}, 2);
    FakeRows rows(list);
    rows.longNames = true;
    const CListPrintout::Layout layout = CListPrintout::Begin(device, list, rows, {false, true, 10, false});
    // groupEnds holds the last column of each group. A single end at the long name column means
    // that one group holds everything printed.
    ASSERT_EQ(layout.groupEnds, std::vector<int>{CListPrintout::kLongNameColumn});
    EXPECT_GE(layout.widths.back(), CListPrintout::kLongNameMinWidth);
    const auto texts = PrintPage(layout, 1, list, rows, device);
    EXPECT_EQ(texts.count("Long Name and Description"), 1u) << "not split";
    // Column 5 lies beyond the last group end, so its cells are left out, although the list still
    // has them.
    EXPECT_EQ(texts.count("r0c5"), 0u);
}

TEST(CListPrintout, WideLevelColumnsSplitIntoGroupsPrintedForEveryBlock)
{
    RecordingPaintDevice device(4800, 6400);
    std::vector<std::string> headings = kHeadings;
    std::vector<int> widths = kWidths;
    // Sixteen level columns of 60 add 960 to the 430 of the base columns, which is more than one
    // page width takes.
    for (int level = 1; level <= 16; ++level)
    {
        headings.push_back("LVL" + std::to_string(level));
        widths.push_back(60);
    }
    const FakePrintedList list(headings, widths, 60);
    const FakeRows rows(list);
    const CListPrintout::Layout layout = CListPrintout::Begin(device, list, rows, {true, false, 32, false});
    const int groups = static_cast<int>(layout.groupEnds.size());
    ASSERT_GE(groups, 2);
    // 60 rows at 52 lines a page give rows 0 to 51 and rows 52 to 59.
    ASSERT_EQ(layout.blocks.size(), 2u);
    // Pages run through all groups of one block before the next block starts. With two groups,
    // pages 1 and 2 show the first block and pages 3 and 4 the second.
    EXPECT_EQ(layout.PageCount(), 2 * groups);
    // Page groups + 1 is the first group of the second block.
    const auto texts = PrintPage(layout, groups + 1, list, rows, device);
    EXPECT_EQ(texts.count("r52c1"), 1u);
    EXPECT_EQ(texts.count("Page " + std::to_string(groups + 1) + " of " + std::to_string(2 * groups)), 1u);
    const auto second = PrintPage(layout, 2, list, rows, device);
    // A group starts right after the end of the one before it, and column 1 is not repeated on the
    // later page.
    const int firstColumn = layout.groupEnds[0] + 1;
    EXPECT_EQ(second.count("r0c" + std::to_string(firstColumn)), 1u);
    EXPECT_EQ(second.count("r0c1"), 0u);
}

TEST(CListPrintout, PageWidthInScreenCharactersNeverDividesByZero)
{
    // The divisor 50 equals 8 * 600 / 96, where 8 is one more than the 7 passed in, so the result
    // is 96 - 9 = 87. A zero in either resolution must still leave a divisor of at least 1: the
    // second call divides by 1, and the third divides by 8 * 600 = 4800 and yields -8.
    EXPECT_EQ(CListPrintout::PageChars(4800, 7, 600, 96), 4800 / 50 - 9);
    EXPECT_EQ(CListPrintout::PageChars(4800, 7, 0, 96), 4800 - 9);
    EXPECT_EQ(CListPrintout::PageChars(4800, 7, 600, 0), 4800 / 4800 - 9);
}
