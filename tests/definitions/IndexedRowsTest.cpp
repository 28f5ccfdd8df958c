/*
 * Tests a table of text rows whose first column holds an index: finding free indexes, sorting by
 * number and looking rows up.
 */
#include "IndexedRows.h"

#include <gtest/gtest.h>

namespace
{

// The second column holds R and the index, so each name tells which row it came from.
IndexedRows WithIndices(std::initializer_list<const char*> indices)
{
    IndexedRows rows(2);
    for (const char* index : indices)
        rows.Insert(rows.Count(), {index, std::string("R") + index});
    return rows;
}

} // namespace

TEST(IndexedRows, FreeIndexFillsTheFirstGap)
{
    const struct
    {
        std::initializer_list<const char*> indices;
        // Free indexes count from 1, so a table holding just 0 still answers 1.
        int free;
    } cases[] = {
        {{"1", "2", "4"}, 3}, {{"1", "2"}, 3}, {{}, 1}, {{"0"}, 1}, {{"2", "3"}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithIndices(c.indices).GetFreeIndex(), c.free);
}

TEST(IndexedRows, SortsByIndexAndFollowsTheRow)
{
    IndexedRows rows = WithIndices({"4", "2", "9", "1"});
    // Passed by reference: row 0 holds index 4, and after sorting the variable points to its new
    // place, row 2.
    int followed = 0;
    rows.SortByIndex(followed);
    EXPECT_EQ(rows.Text(0, 0), "1");
    EXPECT_EQ(rows.Text(1, 0), "2");
    EXPECT_EQ(rows.Text(2, 0), "4");
    EXPECT_EQ(rows.Text(3, 0), "9");
    EXPECT_EQ(followed, 2);
}

TEST(IndexedRows, EndRowAndNames)
{
    IndexedRows rows = WithIndices({"1", "", "3"});
    EXPECT_EQ(rows.FindEndRow(), 1);
    EXPECT_EQ(rows.FindByIndexText("3"), 2);
    EXPECT_TRUE(rows.NameUsedElsewhere(1, "R3", "1"));
    // The row whose own index is given does not count as another user of the name.
    EXPECT_FALSE(rows.NameUsedElsewhere(1, "R3", "3"));
    EXPECT_EQ(rows.Text(7, 0), "");
}
