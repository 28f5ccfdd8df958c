/*
 * Checks the tie line array and the pool array directly, with no dialog or stored data involved.
 * The tie line tests write level slots through SetLevel and read them back through GetLevel, while
 * a scripted responder records message boxes, so a refusal that shows a box can be told from a
 * silent one. The pool tests read the fields of plain entries after construction, after a reset
 * and after an alarm is set.
 */
#include "CTieLineDef.h"
#include "CTieLinePoolDef.h"
#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
CTieLineDef TieLines(int count)
{
    CTieLineDef lines;
    lines.lines.resize(static_cast<std::size_t>(count));
    return lines;
}
} // namespace

TEST(TieLineDef, LevelSlotsZeroToSixteenAreAddressed)
{
    ScriptedMessageBoxResponder boxes;
    CTieLineDef lines = TieLines(1);
    // The first argument picks one of two separate level arrays, the second the slot, the third
    // the value and the last the zero-based array position.
    EXPECT_EQ(lines.SetLevel(1, 16, 5, 0), 1);
    EXPECT_EQ(lines.GetLevel(1, 16, 0), 5);
    EXPECT_EQ(lines.SetLevel(2, 0, 7, 0), 1);
    EXPECT_EQ(lines.GetLevel(2, 0, 0), 7);
    // Slot 0 was written only in the second array, so the first still gives -1, the value of a
    // slot never set.
    EXPECT_EQ(lines.GetLevel(1, 0, 0), -1);
    EXPECT_TRUE(boxes.Calls().empty());

    // Slots just outside 0 to 16 are refused with a return of 0 and one message box each.
    EXPECT_EQ(lines.SetLevel(1, 17, 5, 0), 0);
    EXPECT_EQ(lines.SetLevel(2, -1, 5, 0), 0);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].text, "aja");
    EXPECT_EQ(boxes.Calls()[0].type, MB_OK);

    // An array number other than 1 or 2 is refused without a box, and so is reading a bad slot, so
    // the call count stays at 2.
    EXPECT_EQ(lines.SetLevel(3, 1, 5, 0), 0);
    EXPECT_EQ(lines.GetLevel(3, 1, 0), -1);
    EXPECT_EQ(lines.GetLevel(1, 17, 0), -1);
    EXPECT_EQ(boxes.Calls().size(), 2u);
}

TEST(TieLineDef, PositionsOutsideTheArrayAreRefused)
{
    ScriptedMessageBoxResponder boxes;
    CTieLineDef lines = TieLines(2);
    // With two tie lines the valid positions are 0 and 1, so 2 is the first one past the end.
    EXPECT_EQ(lines.SetLevel(1, 3, 5, 2), 0);
    EXPECT_EQ(lines.SetLevel(1, 3, 5, -1), 0);
    EXPECT_EQ(lines.GetLevel(1, 3, 2), -1);
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST(TieLineDef, ResetKeepsSlotSixteenAndTheArraySize)
{
    ScriptedMessageBoxResponder boxes;
    CTieLineDef lines = TieLines(3);
    for (int position = 0; position < 3; ++position)
    {
        tieline& line = lines.lines[static_cast<std::size_t>(position)];
        line.index = position + 1;
        // Only the middle tie line belongs to pool 4; its neighbours must survive the clearing of
        // that pool.
        line.pool = position == 1 ? 4 : 2;
        line.name = "TL" + std::to_string(position + 1);
        line.levelCount = 8;
        lines.SetLevel(1, 16, 50 + position, position);
        lines.SetLevel(2, 15, 60 + position, position);
    }

    lines.ClearPool(4);
    EXPECT_EQ(lines.lines.size(), 3u);
    EXPECT_EQ(lines.lines[1].name, "");
    EXPECT_EQ(lines.lines[1].index, -1);
    EXPECT_EQ(lines.lines[1].pool, -1);
    EXPECT_EQ(lines.GetLevel(2, 15, 1), -1);
    // Slot 16 keeps its 51 although slot 15 beside it went back to -1: a reset covers the slots
    // below 16 only.
    EXPECT_EQ(lines.GetLevel(1, 16, 1), 51);
    EXPECT_EQ(lines.lines[1].levelCount, 16);
    EXPECT_EQ(lines.lines[0].name, "TL1");
    EXPECT_EQ(lines.GetLevel(2, 15, 2), 62);

    lines.ResetAll();
    EXPECT_EQ(lines.lines.size(), 3u);
    for (int position = 0; position < 3; ++position)
    {
        EXPECT_EQ(lines.lines[static_cast<std::size_t>(position)].name, "");
        EXPECT_EQ(lines.GetLevel(2, 15, position), -1);
        EXPECT_EQ(lines.GetLevel(1, 16, position), 50 + position);
        EXPECT_EQ(lines.lines[static_cast<std::size_t>(position)].levelCount, 16);
    }
}

TEST(TieLinePoolDef, StartsWithThirtyTwoResetPools)
{
    CTieLinePoolDef pools;
    EXPECT_EQ(pools.poolCount, 32);
    ASSERT_EQ(pools.pools.size(), 32u);
    const poolentry& pool = pools.pools[31];
    EXPECT_EQ(pool.index, 0);
    EXPECT_EQ(pool.fromLevels, -1);
    EXPECT_EQ(pool.toLevels, -1);
    EXPECT_EQ(pool.alarmThreshold, 0);
    EXPECT_EQ(pool.capacity, 0);
    EXPECT_EQ(pool.name, "");
    EXPECT_EQ(pool.alarmPercent, -1);

    pools.pools[3].name = "POOL4";
    pools.ResetAll();
    EXPECT_EQ(pools.pools.size(), 32u);
    EXPECT_EQ(pools.pools[3].name, "");
}

TEST(TieLinePoolDef, AlarmPercentagesAreKeptAsCountsToo)
{
    struct Case
    {
        int capacity;
        int percent;
        int threshold;
    };
    // Fractions are dropped: 50% of 7 is 3.5 and gives 3, 1% of 1 gives 0, and 99% of 3 is 2.97
    // and gives 2.
    const Case cases[] = {{50, 10, 5}, {7, 50, 3}, {500, 100, 500}, {1, 1, 0}, {3, 99, 2}};
    for (const Case& c : cases)
    {
        poolentry pool;
        pool.capacity = c.capacity;
        pool.SetAlarmPercent(c.percent);
        EXPECT_EQ(pool.alarmThreshold, c.threshold) << c.capacity << " " << c.percent;
        EXPECT_EQ(pool.alarmPercent, c.percent);
    }
    poolentry pool;
    pool.capacity = 50;
    pool.SetAlarmPercent(10);
    // Setting a plain count drops the percentage to -1, so an entry never shows a percentage that
    // disagrees with its threshold.
    pool.SetAlarmCount(12);
    EXPECT_EQ(pool.alarmThreshold, 12);
    EXPECT_EQ(pool.alarmPercent, -1);
}
