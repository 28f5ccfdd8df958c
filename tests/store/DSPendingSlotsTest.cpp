#include "DSPendingSlots.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace
{

using Step = std::tuple<uint32_t, uint32_t, bool>; // first, count, cut

std::vector<Step> Steps(const std::vector<DSPendingSlots::Run>& runs)
{
    std::vector<Step> steps;
    for (const DSPendingSlots::Run& run : runs)
        steps.emplace_back(run.first, run.count, run.cut);
    return steps;
}

} // namespace

// Used records go out in runs of adjacent slots, the runs no file record
// can reach first; freed records in runs of their own.
TEST(DSPendingSlotsTest, RunsOfAdjacentSlotsWithTheFreshRunsFirst)
{
    DSPendingSlots slots;
    slots.Changed(6, true, false);
    slots.Changed(3, false, false);
    slots.Changed(5, true, false);
    slots.Changed(2, false, false);
    slots.Changed(4, false, true);

    EXPECT_EQ(Steps(slots.UsedRuns()), (std::vector<Step>{{5, 2, false}, {2, 2, false}}));
    EXPECT_EQ(Steps(slots.FreedRuns(10)), (std::vector<Step>{{4, 1, false}}));
    EXPECT_EQ(Steps(slots.FreedRuns(4)), std::vector<Step>{});
}

// A slot keeps what the file held before the batch through later changes
// of the same batch; once the batch is written the slot starts over.
TEST(DSPendingSlotsTest, ASlotIsReservedUntilTheBatchEnds)
{
    DSPendingSlots slots;
    slots.Changed(3, false, true);
    slots.Changed(3, true, true);
    EXPECT_TRUE(slots.IsReserved(3, 10, 10));
    EXPECT_FALSE(slots.IsReserved(4, 10, 10));
    EXPECT_TRUE(slots.IsReserved(8, 5, 10));
    EXPECT_FALSE(slots.IsReserved(12, 20, 10));

    slots.Clear();
    EXPECT_FALSE(slots.IsReserved(3, 10, 10));
    slots.Changed(3, true, true);
    EXPECT_FALSE(slots.IsReserved(3, 10, 10));
    EXPECT_EQ(Steps(slots.FreedRuns(10)), (std::vector<Step>{{3, 1, false}}));
}

// A cut forgets the slots after it; the change order keeps each slot at its
// last change and joins changes of adjacent slots that follow each other.
TEST(DSPendingSlotsTest, ACutDropsTheLaterSlotsAndKeepsItsPlaceInTheOrder)
{
    DSPendingSlots slots;
    slots.Changed(7, true, false);
    slots.Changed(8, true, false);
    slots.Changed(9, true, false);
    slots.Cut(8);
    slots.Changed(2, false, false);
    slots.Changed(3, false, false);
    slots.Changed(9, true, false);

    EXPECT_EQ(Steps(slots.ChangeOrder()),
              (std::vector<Step>{{7, 1, false}, {8, 0, true}, {2, 2, false}, {9, 1, false}}));
    EXPECT_EQ(Steps(slots.UsedRuns()), (std::vector<Step>{{7, 1, false}, {9, 1, false}, {2, 2, false}}));
}
