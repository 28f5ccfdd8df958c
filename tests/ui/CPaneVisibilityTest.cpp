#include "CPaneVisibility.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using P = CPaneVisibility;

// "s" shown, "t" shown and raised, "-" hidden, per pane in creation order.
std::string Pattern(const std::string& mode)
{
    std::string pattern;
    for (const P::PaneState& state : P::ForMode(mode))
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
