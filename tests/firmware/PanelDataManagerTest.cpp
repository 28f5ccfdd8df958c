/*
 * Checks two stores that keep entries per owner: pending preset takes and the list of chosen
 * destinations. Levels are bit masks, and a preset take is reported by its slot number, with -1
 * for none. The destination list also tracks a top, one past its highest used slot, which
 * additions and owner walks depend on. Both stores outlive a single call, so the fixture sets them
 * up afresh for each test, after the menu data they take their active levels from.
 */
#include "MenuDataFixture.h"

#include "panelDataManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// The stores with the active levels of a built configuration (0xFFFF).
class PanelDataManagerTest : public MenuDataTest
{
protected:
    void SetUp() override
    {
        MenuDataTest::SetUp();
        ASSERT_EQ(Build(BaseObjects()), 1);
        ASSERT_EQ(PnlDataManagerDataInit(), 0);
    }
    void TearDown() override
    {
        // Released in the reverse order of SetUp, while the menu data still exists.
        PnlDataManagerDataShutdown();
        MenuDataTest::TearDown();
    }
};

constexpr uint16_t kOwner = 10005;
constexpr uint16_t kOther = 10006;

} // namespace

TEST_F(PanelDataManagerTest, PresetTakesAreFoundByOwnerDestinationAndOverlappingLevels)
{
    ASSERT_EQ(PnlDataManagerPresetTakeAdd(kOwner, 5, 9, 0x3, 0), 0);
    ASSERT_EQ(PnlDataManagerPresetTakeAdd(kOther, 6, 9, 0x3, 0), 0);
    // Levels of 0 stand for the active levels, so this take is reported below with 0xFFFF.
    ASSERT_EQ(PnlDataManagerPresetTakeAdd(kOwner, 7, 9, 0, 4), 0);

    uint16_t source = 0;
    uint16_t type = 0;
    // levels goes in as the mask to match and comes back as the mask of the take found. 0x2
    // overlaps 0x3 in slot 0; 0x10 does not, so the next lookup goes on to slot 2.
    uint32_t levels = 0x2;
    EXPECT_EQ(PnlDataManagerPresetTakeGet(kOwner, &source, 9, &levels, &type), 0);
    EXPECT_EQ(source, 5);
    EXPECT_EQ(levels, 0x3u);
    levels = 0x10;
    EXPECT_EQ(PnlDataManagerPresetTakeGet(kOwner, &source, 9, &levels, &type), 2);
    EXPECT_EQ(source, 7);
    EXPECT_EQ(levels, 0xFFFFu);
    EXPECT_EQ(type, 4);
    levels = 0;
    EXPECT_EQ(PnlDataManagerPresetTakeGet(kOwner, &source, 8, &levels, &type), -1);
    EXPECT_EQ(source, 0xFFFF);

    uint16_t destination = 0;
    // The search starts at the given slot. From 1 it passes over the other owner's take and finds
    // slot 2; from 3 nothing is left.
    EXPECT_EQ(PnlDataManagerPresetTakeGetByUniQID(kOwner, &source, &destination, &levels, 1, &type), 2);
    EXPECT_EQ(PnlDataManagerPresetTakeGetByUniQID(kOwner, &source, &destination, &levels, 3, &type), -1);

    EXPECT_EQ(PnlDataManagerPresetTakeStart(kOwner, 8, 10, 0x1, 0), 0);
    EXPECT_EQ(PnlDataManagerPresetTakeClearAllByUniQID(kOwner), 1);
    // This call returns the number of takes removed, so the 1 is kOther's take and the owner's are
    // all gone.
    EXPECT_EQ(PnlDataManagerPresetTakeClearAll(), 1);
}

TEST_F(PanelDataManagerTest, ClearingLevelsKeepsATakeUntilItHasNoneLeft)
{
    ASSERT_EQ(PnlDataManagerPresetTakeAdd(kOwner, 5, 9, 0x3, 0), 0);
    // The source argument is 0 although the take has source 5, and the take is still matched.
    // Clearing bit 0 of 0x3 leaves 0x2, so a second attempt on bit 0 finds nothing to do.
    EXPECT_EQ(PnlDataManagerPresetTakeClear(kOwner, 0, 9, 0x1), 1);
    uint16_t source = 0;
    uint16_t type = 0;
    // A mask of 0 matches a take whatever its levels are.
    uint32_t levels = 0;
    EXPECT_EQ(PnlDataManagerPresetTakeGet(kOwner, &source, 9, &levels, &type), 0);
    EXPECT_EQ(levels, 0x2u);
    EXPECT_EQ(PnlDataManagerPresetTakeClear(kOwner, 0, 9, 0x1), 0);
    EXPECT_EQ(PnlDataManagerPresetTakeClear(kOwner, 0, 9, 0x2), 1);
    levels = 0;
    EXPECT_EQ(PnlDataManagerPresetTakeGet(kOwner, &source, 9, &levels, &type), -1);
}

TEST_F(PanelDataManagerTest, FullPresetStoreRefusesTheNextTake)
{
    for (int n = 0; n < PNLDM_PRESET_TAKE_MAX; n++)
        ASSERT_EQ(PnlDataManagerPresetTakeAdd(kOwner, 1, static_cast<uint16_t>(n), 1, 0), 0);
    EXPECT_EQ(PnlDataManagerPresetTakeAdd(kOther, 1, 1, 1, 0), -1);
    EXPECT_EQ(PnlDataManagerPresetTakeClearAll(), PNLDM_PRESET_TAKE_MAX);
    EXPECT_EQ(PnlDataManagerPresetTakeAdd(kOther, 1, 1, 1, 0), 0);
}

TEST_F(PanelDataManagerTest, DestinationListKeepsOnePairAndLowersItsTopPastFreeSlots)
{
    EXPECT_EQ(PnlDataManagerDestListAdd(kOwner, 9), 1);
    EXPECT_EQ(PnlDataManagerDestListAdd(kOwner, 9), 1);
    EXPECT_EQ(PnlDataManagerDestListEntryMaxGet(), 1);
    for (uint16_t dest = 10; dest < 15; dest++)
        ASSERT_EQ(PnlDataManagerDestListAdd(kOwner, dest), 1);
    // Destinations 9 to 14 fill slots 0 to 5. Freeing slots 3 and 4 leaves the top at 6, because
    // slot 5 is still used; freeing that one drops the top past all three, to 3.
    EXPECT_EQ(PnlDataManagerDestListRemove(kOwner, 12), 1);
    EXPECT_EQ(PnlDataManagerDestListRemove(kOwner, 13), 1);
    EXPECT_EQ(PnlDataManagerDestListEntryMaxGet(), 6);
    EXPECT_EQ(PnlDataManagerDestListRemove(kOwner, 14), 1);
    EXPECT_EQ(PnlDataManagerDestListEntryMaxGet(), 3);
    EXPECT_EQ(PnlDataManagerDestListRemove(kOwner, 14), 0);
    EXPECT_EQ(PnlDataManagerDestListFind(kOwner, 11), 1);
    EXPECT_EQ(PnlDataManagerDestListFind(kOther, 11), 0);
}

TEST_F(PanelDataManagerTest, DestinationListRefusesWhileItsTopSlotIsInUse)
{
    for (uint16_t n = 0; n < PNLDM_DEST_LIST_MAX; n++)
        ASSERT_EQ(PnlDataManagerDestListAdd(kOwner, n), 1);
    // This frees slot 3, yet the next addition is refused because the last slot is still taken.
    // Destination 127 sits in that last slot, so the number goes with PNLDM_DEST_LIST_MAX.
    EXPECT_EQ(PnlDataManagerDestListFindAndRemove(kOwner, 3), 1);
    EXPECT_EQ(PnlDataManagerDestListAdd(kOther, 500), -1);
    EXPECT_EQ(PnlDataManagerDestListRemove(kOwner, 127), 1);
    EXPECT_EQ(PnlDataManagerDestListAdd(kOther, 500), 1);
    EXPECT_EQ(PnlDataManagerDestListRemoveAll(), 1);
    EXPECT_EQ(PnlDataManagerDestListRemoveAll(), 0);
}

TEST_F(PanelDataManagerTest, OwnerWalksFindTheirEntriesInBothDirections)
{
    PnlDataManagerDestListAdd(kOwner, 20);
    PnlDataManagerDestListAdd(kOther, 21);
    PnlDataManagerDestListAdd(kOwner, 22);
    PnlDataManagerDestListAdd(kOwner, 23);

    std::vector<uint16_t> walked;
    uint16_t destination = 0;
    // A position of -1 starts at the top, and each call leaves the position from which the next
    // one goes on downwards.
    int position = -1;
    while (PnlDataManagerDestListGetLastByUniQID(kOwner, &destination, &position) == 1)
        walked.push_back(destination);
    EXPECT_EQ(walked, (std::vector<uint16_t>{23, 22, 20}));

    position = -1;
    EXPECT_EQ(PnlDataManagerDestListFindByUniQID(kOwner, &destination, &position), 1);
    EXPECT_EQ(destination, 23);
    EXPECT_EQ(position, 3);
    // Continuing from slot 3 finds nothing, although slots 2 and 0 belong to the owner: this
    // search does not go on downwards. Position 7 lies beyond the top of 4 and is an error, while
    // -5 acts like -1.
    EXPECT_EQ(PnlDataManagerDestListFindByUniQID(kOwner, &destination, &position), 0);
    position = 7;
    EXPECT_EQ(PnlDataManagerDestListFindByUniQID(kOwner, &destination, &position), -1);
    position = -5;
    EXPECT_EQ(PnlDataManagerDestListFindByUniQID(kOwner, &destination, &position), 1);
    EXPECT_EQ(position, 3);
    position = 300;
    EXPECT_EQ(PnlDataManagerDestListGetLastByUniQID(kOwner, &destination, &position), 1);
    EXPECT_EQ(destination, 23);
    position = -1;
    EXPECT_EQ(PnlDataManagerDestListFindByUniQIDAndNotThisDest(kOwner, 23, &position, &destination), 1);
    EXPECT_EQ(destination, 22);
    position = -1;
    EXPECT_EQ(PnlDataManagerDestListFindByUniQIDAndNotThisDest(kOther, 21, &position, nullptr), 0);

    EXPECT_EQ(PnlDataManagerDestListGetAndRemoveByuniQID(kOwner, &destination), 1);
    EXPECT_EQ(destination, 23);
    EXPECT_EQ(PnlDataManagerDestListEntryMaxGet(), 3);
    EXPECT_EQ(PnlDataManagerDestListRemoveAllByUniQID(kOwner), 1);
    // The other owner's entry in slot 1 holds the top at 2.
    EXPECT_EQ(PnlDataManagerDestListEntryMaxGet(), 2);
    EXPECT_EQ(PnlDataManagerDestListGetAndRemoveByuniQID(kOwner, &destination), 0);
}
