/*
 * Checks how column headings break into print lines and how wide the printed columns become, for
 * ordinary lists and for tie-line lists. The width calls take one flag by reference and may settle
 * it from the heading they are given, so the order of calls within a test matters.
 */
#include "CListPrintHeadings.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace
{
using Parts = CListPrintHeadings::Parts;

std::tuple<std::string, std::string, std::string> Lines(const Parts& parts)
{
    return {parts.first, parts.second, parts.third};
}

TEST(CListPrintHeadings, HeadingsSplitIntoUpToThreeLines)
{
    // Parts after the first keep their leading blank. A line holds no fourth word: "Very Long
    // Level Title" fills all three parts and loses "Title".
    const std::vector<std::tuple<std::string, int, std::tuple<std::string, std::string, std::string>>> cases = {
        {"8 Char Name", 2, {"8 Char", "", " Name"}},
        {"4 Char Name", 5, {"4 Char", "", " Name"}},
        {"Index", 3, {"Index", "", ""}},
        {"Tie Line Name", 0, {"Tie Lin", "e Name", ""}},
        {"Destination Level", 4, {"Destination", " Level", ""}},
        {"Very Long Level Title", 6, {"Very", " Long", " Level"}},
    };
    for (const auto& [heading, column, expected] : cases)
        EXPECT_EQ(Lines(CListPrintHeadings::SplitHeading(heading, column)), expected) << heading;
}

TEST(CListPrintHeadings, ListWidthsFollowTheScreenWithinTheirBounds)
{
    auto flag = CListPrintHeadings::kUnknown;
    // 50 is raised to 110 and 900 is cut to 500. Column 3 has a lower floor, as its 87 passes
    // below 110.
    EXPECT_EQ(CListPrintHeadings::GetPrintColumnWidth(0, "Index", 50, 7, flag), 110);
    EXPECT_EQ(CListPrintHeadings::GetPrintColumnWidth(1, "Name", 900, 7, flag), 500);
    EXPECT_EQ(CListPrintHeadings::GetPrintColumnWidth(3, "Destination Level", 40, 7, flag), 11 * 7 + 10)
        << "the longest heading line sets the least width";
    EXPECT_EQ(flag, CListPrintHeadings::kUnknown);
    CListPrintHeadings::GetPrintColumnWidth(2, "8 Char Name", 40, 7, flag);
    EXPECT_EQ(flag, CListPrintHeadings::kYes);
}

TEST(CListPrintHeadings, TieLineWidthsAreFixedPerColumnAndList)
{
    auto flag = CListPrintHeadings::kUnknown;
    const std::vector<std::tuple<int, bool, int, int>> cases = {
        {0, false, 0, 60},  {1, true, 1, 100}, {2, false, 0, 100}, {2, true, 1, 80},
        {3, false, 0, 160}, {3, true, 1, 90},  {4, true, 1, 120},  {5, true, 1, 120}};
    for (const auto& [column, pool, selection, width] : cases)
        EXPECT_EQ(CListPrintHeadings::GetTieLineColumnWidth(column, "Src", pool, selection, flag), width) << column;
    EXPECT_EQ(flag, CListPrintHeadings::kNo) << "decided by the first heading";
    flag = CListPrintHeadings::kUnknown;
    // The widths fit ten units per character of the longest line, 5 giving 50 and 11 giving 110,
    // while two characters give 30 rather than 20.
    EXPECT_EQ(CListPrintHeadings::GetTieLineColumnWidth(6, "AB", false, 0, flag), 30);
    EXPECT_EQ(CListPrintHeadings::GetTieLineColumnWidth(6, "Level", false, 0, flag), 50);
    EXPECT_EQ(CListPrintHeadings::GetTieLineColumnWidth(4, "Destination Level", false, 0, flag), 110);
}

} // namespace
