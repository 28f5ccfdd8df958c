/*
 * Tests that table columns too narrow for their header text are widened, but only as far as the
 * list has room. HeaderTextFit is installed on an empty list, so it has to follow the columns,
 * widths and titles set afterwards. It also keeps the width each column was given, apart from the
 * one shown.
 */
#include "HeaderTextFit.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <array>

namespace
{

// A list of three columns in a list 300 pixels wide with a vertical scroll
// bar's room to spare: the columns as given, then the header texts.
struct HeaderCase
{
    const char* name;
    std::array<int, 3> widths;
    QStringList titles;
    std::array<bool, 3> widened;
};

// The widths add up to 240, 200 and 260 of the list's 300 pixels. The second row leaves about 100
// for its long title, and the third at most 40, less the frame and scroll bar.
const HeaderCase kHeaderCases[] = {
    {"headers that fit keep their widths", {80, 80, 80}, {"A", "B", "C"}, {false, false, false}},
    {"a cut header with room is widened", {80, 40, 80}, {"A", "A long title", "C"}, {false, true, false}},
    {"a cut header without room stays", {80, 80, 100}, {"A", "B", "A much longer column title"}, {false, false, false}},
};

} // namespace

TEST(HeaderTextFit, OnlyCutHeadersAreWidenedAndOnlyWhereTheListHasRoom)
{
    for (const HeaderCase& shown : kHeaderCases)
    {
        QTableWidget list;
        HeaderTextFit::Install(list);
        list.resize(300, 200);
        list.verticalHeader()->hide();
        list.setColumnCount(3);
        for (int column = 0; column < 3; ++column)
            list.setColumnWidth(column, shown.widths[static_cast<size_t>(column)]);
        list.setHorizontalHeaderLabels(shown.titles);
        list.show();
        for (int column = 0; column < 3; ++column)
        {
            const int given = shown.widths[static_cast<size_t>(column)];
            const bool widened = list.columnWidth(column) > given;
            EXPECT_EQ(widened, shown.widened[static_cast<size_t>(column)]) << shown.name << ", column " << column;
            // A widened column still reports the width it was set to, 40 for the one in the second
            // row.
            EXPECT_EQ(HeaderTextFit::GivenWidth(list, column), given) << shown.name << ", column " << column;
        }
        // Room for the vertical scroll bar is counted even when none shows, so its appearance
        // would not push the columns out of view.
        EXPECT_LE(list.horizontalHeader()->length() + list.verticalScrollBar()->sizeHint().width(),
                  list.width() - 2 * list.frameWidth())
            << shown.name;
    }
}
