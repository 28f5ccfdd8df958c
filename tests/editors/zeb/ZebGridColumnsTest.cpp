/*
 * Checks how ZebGridColumns::Fit turns natural and least column widths into widths for a given
 * space. Columns that fit are kept, or the last one is widened; columns that do not fit shrink by
 * their spare width, and below the least widths they are scaled.
 */
#include "ZebGridColumns.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace
{
struct FitCase
{
    const char* what;
    std::vector<int> natural;
    std::vector<int> least;
    int available;
    bool fillLast;
    std::vector<int> expected;
};
} // namespace

TEST(ZebGridColumnsTest, ColumnsEndInsideTheWidthTheyAreGiven)
{
    // In the scaled case the least widths add up to 160 for 80 pixels, so each is halved: 30, 25,
    // 25.
    const FitCase cases[] = {
        {"fitting, kept", {100, 80, 80}, {60, 50, 50}, 300, false, {100, 80, 80}},
        {"fitting, the last fills", {100, 80, 80}, {60, 50, 50}, 300, true, {100, 80, 120}},
        {"a least width above the asked one wins", {40, 80}, {60, 50}, 300, false, {60, 80}},
        // 30 too wide; the spare widths 40, 30, 30 give up 12, 9 and 9.
        {"narrowed by what each can give", {100, 80, 80}, {60, 50, 50}, 230, true, {88, 71, 71}},
        {"a column at its least gives nothing", {100, 50, 80}, {60, 50, 50}, 200, false, {83, 50, 67}},
        {"too narrow even for the least, scaled", {100, 80, 80}, {60, 50, 50}, 80, false, {30, 25, 25}},
        {"nothing to fit in, unchanged", {100, 80}, {60, 50}, 0, true, {100, 80}},
    };
    for (const FitCase& fit : cases)
    {
        const std::vector<int> widths = ZebGridColumns::Fit(fit.natural, fit.least, fit.available, fit.fillLast);
        EXPECT_EQ(widths, fit.expected) << fit.what;
    }
}

TEST(ZebGridColumnsTest, NarrowedWidthsAddUpToTheWidthGiven)
{
    const std::vector<int> natural = {151, 97, 97};
    const std::vector<int> least = {143, 58, 58};
    // The least widths add up to 259 and the natural ones to 345, so each step needs narrowing
    // without going below the least. Rounding must not lose or add a pixel.
    for (int available = 260; available < 345; available += 7)
    {
        const std::vector<int> widths = ZebGridColumns::Fit(natural, least, available, true);
        EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), available) << available;
        EXPECT_GE(widths.front(), least.front()) << available;
    }
}
