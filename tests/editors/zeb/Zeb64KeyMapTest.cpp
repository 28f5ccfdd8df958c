/*
 * Checks how the ZEB-64 key map converts between key numbers, list indexes, positions and display
 * numbers. Fixed cases pin single conversions in both directions, and a walk over the whole list
 * compares the display numbers with a second, range-based calculation. The last tests cover the
 * step from one position to the next and numbers that belong to no module.
 */
#include "Zeb64KeyMap.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// The display number as the list-index ranges describe it.
int DisplayNumberByRanges(int index)
{
    // Every band of 64 shifts the same ranges as the first.
    const int inBand = index % 64;
    // The two middle ranges trade places: index 16 shows 33 and index 32 shows 17.
    if (inBand >= 16 && inBand < 32)
    {
        return index + 17;
    }
    if (inBand >= 32 && inBand < 48)
    {
        return index - 15;
    }
    return index + 1;
}
} // namespace

TEST(Zeb64KeyMap, KeyNumbersListIndexesPositionsAndDisplayNumbers)
{
    struct Case
    {
        int keyNumber;
        int listIndex;
        int position;
    };
    // A key number is the module times 100 plus a key from 0 to 15. 1108 is key 8 of module 11:
    // its band starts at 128 and the lower row of the band's fourth module at 56, giving index
    // 184.
    const Case cases[] = {
        {0, 0, 0},     {7, 7, 7},     {8, 16, 32},      {15, 23, 39},     {100, 8, 8},      {107, 15, 15},
        {108, 24, 40}, {115, 31, 47}, {200, 32, 16},    {207, 39, 23},    {208, 48, 48},    {300, 40, 24},
        {315, 63, 63}, {400, 64, 64}, {1000, 160, 144}, {1108, 184, 184}, {1115, 191, 191},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.keyNumber);
        EXPECT_EQ(Zeb64KeyMap::ListIndexOfKeyNumber(c.keyNumber), c.listIndex);
        EXPECT_EQ(Zeb64KeyMap::KeyNumberOfListIndex(c.listIndex), c.keyNumber);
        EXPECT_EQ(Zeb64KeyMap::KeyNumberToPosition(c.keyNumber), c.position);
        EXPECT_EQ(Zeb64KeyMap::GetKeyDisplayNumber(c.listIndex), c.position + 1);
    }
}

TEST(Zeb64KeyMap, DisplayNumbersFollowTheListRangesAndCoverEveryPositionOnce)
{
    std::set<int> seen;
    for (int index = 0; index < Zeb64KeyMap::kMaxKeys; ++index)
    {
        SCOPED_TRACE(index);
        const int display = Zeb64KeyMap::GetKeyDisplayNumber(index);
        EXPECT_EQ(display, DisplayNumberByRanges(index));
        seen.insert(display);
    }
    // 192 different numbers between 1 and 192 leave no gap and no repeat.
    EXPECT_EQ(seen.size(), 192u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 192);
}

TEST(Zeb64KeyMap, PositionSuccessorWalksPositionOrder)
{
    // Both numbers are list indexes. Index 15 has position 15 and position 16 belongs to index 32,
    // hence 15 to 32.
    const std::pair<int, int> jumps[] = {{15, 32},   {31, 48},   {47, 16},   {79, 96}, {95, 112}, {111, 80},
                                         {143, 160}, {159, 176}, {175, 144}, {0, 1},   {63, 64},  {191, 192}};
    for (const auto& [from, to] : jumps)
    {
        EXPECT_EQ(Zeb64KeyMap::PositionSuccessor(from), to) << from;
    }
}

TEST(Zeb64KeyMap, NumbersOutsideTheModules)
{
    // Keys end at 15 and modules at 11, so 16 and 1200 name no key.
    EXPECT_EQ(Zeb64KeyMap::ListIndexOfKeyNumber(16), -1);
    EXPECT_EQ(Zeb64KeyMap::ListIndexOfKeyNumber(1200), -1);
    EXPECT_EQ(Zeb64KeyMap::ListIndexOfKeyNumber(-1), -1);
    EXPECT_EQ(Zeb64KeyMap::KeyNumberOfListIndex(192), -1);
    // A number without a position comes back unchanged, not as -1.
    EXPECT_EQ(Zeb64KeyMap::KeyNumberToPosition(1205), 1205);
    EXPECT_EQ(Zeb64KeyMap::ModuleOfListIndex(40), 3);
    EXPECT_EQ(Zeb64KeyMap::ModuleOfListIndex(16), 0);
}
