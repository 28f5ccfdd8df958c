/*
 * Checks sorting a grid by one column: numeric and text order, both directions, and what a sort
 * does to headings, selection and focus. Whole rows move, while the fixed heading row stays on
 * top. The compare function is either passed to SortItems or stored first with SetCompareFunction
 * for SortItemsWith.
 */
#include "CGridCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Includes the heading row, so each expected list starts with the text of row 0.
std::vector<std::string> Column(const CGridCtrl& grid, int col)
{
    std::vector<std::string> texts;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        texts.push_back(grid.GetItemText(row, col));
    return texts;
}

TEST(CGridCtrlSort, NumbersAndTextsSortDifferentlyAndRowsTravelWhole)
{
    CGridCtrl grid(4, 2, 1, 1);
    grid.SetItemText(0, 1, "head");
    const char* values[] = {"10", "9", "100"};
    for (int row = 1; row <= 3; ++row)
    {
        grid.SetItemText(row, 1, values[row - 1]);
        // Column 0 names the value its row started with, which shows after a sort that the rows
        // stayed together.
        grid.SetItemText(row, 0, std::string("row") + values[row - 1]);
    }
    // Selection and focus are set only so that the checks below can see the sort drop them.
    grid.SetSelectedRange(1, 1, 2, 1, true, true);
    grid.SetFocusCell(2, 1);

    EXPECT_TRUE(grid.SortItems(CGridCtrl::CompareCellNumbers, 1, true));
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"head", "9", "10", "100"}));
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"", "row9", "row10", "row100"}));
    EXPECT_EQ(grid.GetSelectedCount(), 0);
    EXPECT_FALSE(grid.GetFocusCell().IsValid());

    grid.SortItems(CGridCtrl::CompareCellText, 1, true);
    // As texts, "10" comes before "100" and both before "9", because the first character decides;
    // as numbers 9 comes first.
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"head", "10", "100", "9"}));
    grid.SortItems(CGridCtrl::CompareCellNumbers, 1, false);
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"head", "100", "10", "9"}));
    EXPECT_FALSE(grid.GetSortAscending());
}

TEST(CGridCtrlSort, SortWithUsesTheStoredCompareFunction)
{
    CGridCtrl grid(4, 2, 1, 1);
    const char* values[] = {"10", "9", "100"};
    for (int row = 1; row <= 3; ++row)
        grid.SetItemText(row, 1, values[row - 1]);
    // Must come before SortItemsWith, which takes no compare function of its own.
    grid.SetCompareFunction(CGridCtrl::CompareCellNumbers);
    grid.SortItemsWith(1, true);
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"", "9", "10", "100"}));
    EXPECT_EQ(grid.GetSortColumn(), 1);
    // Column 5 does not exist in a grid of two columns, so the sort is refused.
    EXPECT_FALSE(grid.SortItems(CGridCtrl::CompareCellText, 5, true));
}

TEST(CGridCtrlSort, NumbersReadTheLeadingDigitsOnly)
{
    CGridCtrl grid(1, 2);
    grid.SetItemText(0, 0, "12abc");
    grid.SetItemText(0, 1, "abc");
    // "12abc" counts as 12 and is greater than a text without digits. A missing cell compares as
    // equal instead of being read.
    EXPECT_EQ(CGridCtrl::CompareCellNumbers(grid.GetCell(0, 0), grid.GetCell(0, 1), 0), 1);
    EXPECT_EQ(CGridCtrl::CompareCellNumbers(grid.GetCell(0, 0), nullptr, 0), 0);
}

} // namespace
