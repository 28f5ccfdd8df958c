/*
 * Checks a list of tab captions that puts the newest first. Each test starts from the seven fixed
 * tabs, so the counts that adding and removing return are 7 plus or minus the test's own tabs, and
 * -1 means that nothing changed.
 */
#include "CTabList.h"

#include <gtest/gtest.h>

namespace
{

constexpr const char* kFixedTabs[] = {"System",       "Program",    "Sources", "Destinations",
                                      "Devices Info", "Categories", "Bins"};

CTabList ResetList()
{
    CTabList tabs;
    for (const char* caption : kFixedTabs)
        tabs.AddTab(caption);
    return tabs;
}

} // namespace

TEST(CTabList, NewestTabComesFirstAndTheFixedTabsLast)
{
    CTabList tabs = ResetList();
    EXPECT_EQ(tabs.AddTab("A"), 8);
    EXPECT_EQ(tabs.AddTab("B"), 9);
    EXPECT_EQ(tabs.GetTabName(0), "B");
    EXPECT_EQ(tabs.GetTabName(1), "A");
    // System was added first, so it has moved to the last of the nine places, index 8.
    EXPECT_EQ(tabs.GetTabName(8), "System");
    EXPECT_EQ(tabs.GetTabName(9), "") << "past the end";
    EXPECT_EQ(tabs.GetTabName(-1), "");
}

TEST(CTabList, ADuplicateCaptionIsRefusedAndExactCaseCounts)
{
    CTabList tabs = ResetList();
    ASSERT_EQ(tabs.AddTab("Panel 1"), 8);
    EXPECT_EQ(tabs.AddTab("Panel 1"), -1);
    EXPECT_EQ(tabs.GetCount(), 8);
    // The refused duplicate took no place, so this caption, different only in case, makes nine.
    EXPECT_EQ(tabs.AddTab("panel 1"), 9);
}

TEST(CTabList, RemoveFindAndRemoveAll)
{
    CTabList tabs = ResetList();
    tabs.AddTab("A");
    EXPECT_NE(tabs.FindTab("A"), nullptr);
    EXPECT_EQ(tabs.RemoveTab("A"), 7);
    EXPECT_EQ(tabs.FindTab("A"), nullptr);
    EXPECT_EQ(tabs.RemoveTab("A"), -1);
    tabs.RemoveAll();
    EXPECT_EQ(tabs.GetCount(), 0);
}
