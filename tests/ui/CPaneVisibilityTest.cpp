#include "CPaneVisibility.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using P = CPaneVisibility;

// "s" shown, "t" shown and raised, "-" hidden, per pane in creation order.
std::string Pattern(const std::string& mode, bool destinationList = false)
{
    std::string pattern;
    for (const P::PaneState& state : P::ForMode(mode, destinationList))
        pattern += state.raised ? 't' : state.shown ? 's' : '-';
    return pattern;
}

} // namespace

TEST(CPaneVisibility, EachModeShowsItsPanes)
{
    // Button functions, control functions, sources, destinations, active,
    // data store, source check boxes, destination check boxes.
    const std::pair<const char*, const char*> cases[] = {
        {"mainview", "----ts--"},       {"viewprogdev", "--------"}, {"viewdevicesinfo", "--------"},
        {"categoryeditor", "--------"}, {"bineditor", "--------"},   {"srcdesteditor", "--ts----"},
        {"ZEB-QJ32", "-t----tt"},       {"ZEB-QJ80", "-t----tt"},    {"ZEB-QJ16", "-t----tt"},
        {"ZEB-GPIO", "--tt----"},       {"ZEB-64", "t-tt----"},      {"JR4-REV-02", "t-tt----"},
    };
    for (const auto& [mode, pattern] : cases)
        EXPECT_EQ(Pattern(mode), pattern) << mode;
}

// The Destinations tab shares the view mode of the Sources tab; its own
// list's pane is the one in front. Other modes do not depend on the list.
TEST(CPaneVisibility, TheDestinationListBringsItsPaneToTheFront)
{
    EXPECT_EQ(Pattern("srcdesteditor", true), "--st----");
    EXPECT_EQ(Pattern("mainview", true), Pattern("mainview"));
    EXPECT_EQ(Pattern("ZEB-64", true), Pattern("ZEB-64"));
}
