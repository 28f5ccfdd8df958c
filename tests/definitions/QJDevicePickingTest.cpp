/*
 * Checks the lists offered when a device is picked, by group or by a typed filter, and the
 * smallest size of the dragged window. The list functions read a fake set of tables and return
 * entries, which Texts reduces to what the user sees.
 */
#include "FakeQJDeviceTables.h"
#include "QJDevicePicking.h"

#include <gtest/gtest.h>

using QJDevicePicking::Entry;

namespace
{
std::vector<std::string> Texts(const std::vector<Entry>& entries)
{
    std::vector<std::string> texts;
    for (const Entry& entry : entries)
        texts.push_back(entry.text);
    return texts;
}
} // namespace

TEST(QJDevicePicking, GroupsStartWithBlankAndDevicesHideUnusedEntries)
{
    const FakeQJDeviceTables tables;
    std::string chosen;
    EXPECT_EQ(Texts(QJDevicePicking::GroupEntries(tables, 5, 1, chosen)),
              (std::vector<std::string>{"<BLANK>", "CAM", "MIC", "VTR"}));
    // The chosen text follows the group number and not the position in the list: group 1 is VTR
    // although VTR is shown last. A number without a group, such as 9, empties the text instead of
    // keeping the old one.
    EXPECT_EQ(chosen, "VTR");
    QJDevicePicking::GroupEntries(tables, 5, 9, chosen);
    EXPECT_EQ(chosen, "");
    EXPECT_EQ(Texts(QJDevicePicking::DevicesOfGroup(tables, 5, 0)), (std::vector<std::string>{"cam   01", "CAM   02"}));
    // Group -1 is the blank choice and gives a single placeholder entry.
    EXPECT_EQ(Texts(QJDevicePicking::DevicesOfGroup(tables, 5, -1)), std::vector<std::string>{"<Blank>"});
}

TEST(QJDevicePicking, FiltersMatchAnywhereOrAtTheStart)
{
    const FakeQJDeviceTables tables;
    // The last argument selects the match: 0 finds the text anywhere, so MICCAM is included, and 1
    // only at the start. Upper and lower case are alike, and another value such as 2 finds
    // nothing, even with an empty filter.
    EXPECT_EQ(Texts(QJDevicePicking::FilterDevices(tables, 5, "cam", 0)),
              (std::vector<std::string>{"cam   01", "CAM   02", "MICCAM  "}));
    EXPECT_EQ(Texts(QJDevicePicking::FilterDevices(tables, 5, "cam", 1)),
              (std::vector<std::string>{"cam   01", "CAM   02"}));
    EXPECT_EQ(QJDevicePicking::FilterDevices(tables, 5, "", 1).size(), 4u);
    EXPECT_TRUE(QJDevicePicking::FilterDevices(tables, 5, "", 2).empty());
    EXPECT_EQ(Texts(QJDevicePicking::FilterDevices(tables, 6, "", 0)), std::vector<std::string>{"MON   01"});
}

TEST(QJDevicePicking, DraggedEdgesStopAtThreeHundredPixels)
{
    using QJDevicePicking::Edge;
    const QRect small(100, 100, 200, 150);
    EXPECT_EQ(QJDevicePicking::KeepMinimumSize(small, Edge::Right), QRect(100, 100, 300, 300));
    // The side opposite the dragged edge stays in place. The rectangle ends at x 300 and y 250, so
    // growing to 300 by 300 moves its corner to 0 and -50.
    EXPECT_EQ(QJDevicePicking::KeepMinimumSize(small, Edge::TopLeft), QRect(0, -50, 300, 300));
    EXPECT_EQ(QJDevicePicking::KeepMinimumSize(QRect(0, 0, 400, 400), Edge::Left), QRect(0, 0, 400, 400));
}
