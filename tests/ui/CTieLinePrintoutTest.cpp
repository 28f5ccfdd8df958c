/*
 * Checks how a list of tie lines or of pools is laid out and printed. Begin turns a paint device
 * and a list into a layout of row blocks and pages, and PrintTieLinePage then draws one page of
 * that layout. The tests read back the texts and lines the device recorded. The last argument of
 * Begin chooses the list: 0 for tie lines, 1 for pools.
 */
#include "CTieLinePrintout.h"
#include "FakePrintedList.h"
#include "RecordingPaintDevice.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace
{

const std::vector<std::string> kTieLineHeadings = {"No.", "Name", "From", "To", "Pool Name Here", "Status"};
const std::vector<std::string> kPoolHeadings = {"No.",   "Pool",  "Levels", "Max Tie Lines Used",
                                                "Alarm", "Count", "Hidden", "More"};

std::vector<int> Widths(size_t count)
{
    return std::vector<int>(count, 60);
}

void Print(RecordingPaintDevice& device, const CTieLinePrintout::Layout& layout, int page, const FakePrintedList& list)
{
    // Clearing first keeps the texts of an earlier page from being counted with those of this one.
    device.Clear();
    QPainter painter(&device);
    CTieLinePrintout::PrintTieLinePage(painter, layout, page, list, "Tielines List  DataStore:  /s", "now");
    painter.end();
}

} // namespace

TEST(CTieLinePrintout, RowsPerPageFollowThePrintedRowHeight)
{
    // 6200 pixels, a 17-pixel screen row printed at 600 dpi from 96: 106.
    EXPECT_EQ(CTieLinePrintout::RowsPerPage(6200, 17, 600, 96, false), 6200 / 106 - 10);
    // 6200 / 106 is 58 whole rows; the flag takes 11 of them away instead of 10, which leaves 47
    // rather than 48.
    EXPECT_EQ(CTieLinePrintout::RowsPerPage(6200, 17, 600, 96, true), 6200 / 106 - 11);
    EXPECT_GE(CTieLinePrintout::RowsPerPage(6200, 0, 0, 0, false), 1) << "no division by zero, never no rows";
}

TEST(CTieLinePrintout, ATieLineListOfExactlyAPagesRowsPrintsOneBlock)
{
    RecordingPaintDevice device(4800, 6200);
    // A list of one row is enough to learn how many rows the device holds, so the limits tested
    // below follow the layout instead of a fixed number.
    const FakePrintedList probe(kTieLineHeadings, Widths(6), 1);
    const int rows = CTieLinePrintout::Begin(device, probe, 0).rowsPerPage;
    const FakePrintedList exact(kTieLineHeadings, Widths(6), rows);
    EXPECT_EQ(CTieLinePrintout::Begin(device, exact, 0).blocks, 1);
    const FakePrintedList more(kTieLineHeadings, Widths(6), rows + 1);
    EXPECT_EQ(CTieLinePrintout::Begin(device, more, 0).blocks, 2);
    // No rows means no pages at all, not one page with only headings.
    const FakePrintedList empty(kTieLineHeadings, Widths(6), 0);
    EXPECT_EQ(CTieLinePrintout::Begin(device, empty, 0).PageCount(), 0);
}

TEST(CTieLinePrintout, EmptyTieLinesPrintAsDashesAndPairsAreRuledOff)
{
    RecordingPaintDevice device(4800, 6200);
    FakePrintedList list(kTieLineHeadings, Widths(6), 6);
    // The keys are row and column, both from 0. One or two underscores print as "---", while an
    // empty text is not drawn, so two dashes are expected from three changed cells.
    list.texts[{0, 0}] = "_";
    list.texts[{1, 2}] = "__";
    list.texts[{2, 3}] = "";
    const CTieLinePrintout::Layout layout = CTieLinePrintout::Begin(device, list, 0);
    ASSERT_EQ(layout.PageCount(), 1);
    Print(device, layout, 1, list);
    int dashes = 0;
    for (const auto& text : device.Texts())
        dashes += text.text == "---" ? 1 : 0;
    EXPECT_EQ(dashes, 2);
    EXPECT_EQ(device.Find(""), nullptr) << "empty cells print nothing";
    // Header and footer rules, plus one rule after rows 1, 3 and 5.
    EXPECT_EQ(device.LineCount(), 2 + 3);
    EXPECT_EQ(CTieLinePrintout::CellText("_", true), "_") << "only the tie-line list";
}

TEST(CTieLinePrintout, ThePoolListNeverPrintsColumnSixOrLater)
{
    RecordingPaintDevice device(4800, 6200);
    const FakePrintedList list(kPoolHeadings, Widths(8), 3);
    const CTieLinePrintout::Layout layout = CTieLinePrintout::Begin(device, list, 1);
    // Columns can be spread over several pages, so the hidden ones are looked for on each page and
    // not just on the first.
    for (int page = 1; page <= layout.PageCount(); ++page)
    {
        Print(device, layout, page, list);
        for (const char* hidden : {"r0c6", "r0c7", "Hidden", "More"})
            EXPECT_EQ(device.Find(hidden), nullptr) << hidden;
    }
    EXPECT_EQ(device.LineCount(), 2) << "pools are not ruled off";
}

TEST(CTieLinePrintout, HeadingLines)
{
    using Parts = CListPrintHeadings::Parts;
    struct Case
    {
        std::string heading;
        int column;
        int firstColumn;
        bool poolList;
        Parts expected;
    };
    // The same heading prints differently by position: "Destination Name" stays whole in column 1
    // when the page starts at column 0, but is cut to its first seven characters when column 1
    // itself starts the page. "Max Tie Lines Used" breaks into two lines and loses its last word.
    const Case cases[] = {
        {"Pool Name Here", 4, 0, false, {"Pool Name", "Here", ""}},
        {"Status", 5, 0, false, {"Status", "", ""}},
        {"Destination Name", 1, 0, false, {"Destination Name", "", ""}},
        {"Destination Name", 1, 1, false, {"Destina", "", ""}},
        {"Max Tie Lines Used", 3, 0, true, {"Max Tie", "Lines", ""}},
        {"Alarm", 4, 0, true, {"Alarm", "", ""}},
    };
    for (const Case& test : cases)
    {
        const Parts parts =
            CTieLinePrintout::PrintedHeading(test.heading, test.column, test.firstColumn, test.poolList);
        EXPECT_EQ(parts.first, test.expected.first) << test.heading;
        EXPECT_EQ(parts.second, test.expected.second) << test.heading;
        EXPECT_EQ(parts.third, test.expected.third) << test.heading;
    }
}
