/*
 * Exercises the use counters that CIndexUseTable keeps for device indexes 0 to 3071: marking,
 * allocating the next free index, and releasing. Each case works on a fresh table, and refusals
 * are read from scripted message boxes.
 */
#include "CIndexUseTable.h"
#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

TEST(CIndexUseTable, MarkingUsedAcceptsTheRangeAndReportsOutside)
{
    struct Case
    {
        int index;
        bool report;
        bool accepted;
        std::vector<std::string> messages;
    };
    // The report flag silences only the upper limit: 3072 with false shows nothing, while -1 shows
    // its message even with false.
    const std::vector<Case> cases{
        {0, false, true, {}},
        {3071, true, true, {}},
        {3072, true, false, {"Device index cannot be greater then 3072"}},
        {3072, false, false, {}},
        {-1, false, false, {"Device index cannot be less then 0"}},
    };
    for (const Case& c : cases)
    {
        ScriptedMessageBoxResponder boxes;
        CIndexUseTable table;
        EXPECT_EQ(table.MarkUsed(c.index, c.report), c.accepted) << c.index;
        EXPECT_EQ(boxes.Texts(), c.messages) << c.index;
        EXPECT_EQ(table.Size(), 3072);
        EXPECT_EQ(table.Count(c.index), c.accepted ? 1 : 0);
    }
}

TEST(CIndexUseTable, ShortTableGrowsToTheMarkedIndex)
{
    CIndexUseTable table;
    table.Clear();
    EXPECT_TRUE(table.MarkUsed(10, true));
    EXPECT_EQ(table.Size(), 11);
    EXPECT_EQ(table.Count(10), 1);
    EXPECT_EQ(table.Allocate(0), 0);
    // The table holds 0 to 10 here, so starting at 11 means one past its end.
    EXPECT_EQ(table.Allocate(11), 11) << "a short table grows by one";
}

TEST(CIndexUseTable, AllocationWrapsBelowTheStartWhenFull)
{
    CIndexUseTable table;
    for (int index = 0; index < CIndexUseTable::kIndexCount; ++index)
        if (index != 7)
            table.AddUse(index, 1);
    // Nothing is free from 100 to the end, so the search goes on from the bottom and finds 7.
    EXPECT_EQ(table.Allocate(100), 7);
    EXPECT_EQ(table.Count(7), 1);
    EXPECT_EQ(table.Allocate(100), -1);
    EXPECT_EQ(table.Allocate(0), -1);
}

TEST(CIndexUseTable, CountersNeverGoBelowZero)
{
    CIndexUseTable table;
    table.ReleaseOne(5);
    table.ReleaseOne(-1);
    table.ReleaseOne(5000);
    EXPECT_EQ(table.Count(5), 0);
    table.AddUse(5, 2);
    // Release drops both uses at once, unlike ReleaseOne.
    table.Release(5);
    EXPECT_EQ(table.Count(5), 0);
}
