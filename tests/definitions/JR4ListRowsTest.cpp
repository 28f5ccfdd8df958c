/*
 * Tests the conversion of router and level records into rows of text and back, and the upkeep that
 * follows when levels are deleted or added. The row tests edit lists of texts alone, while the
 * last test runs the upkeep on a model and checks tie pools and custom statuses. In both parts a
 * deleted level must disappear from whatever refers to it without renumbering the levels that
 * stay.
 */
#include "CJR4Editor.h"
#include "JR4LevelUpkeep.h"
#include "JR4ListRows.h"

#include <gtest/gtest.h>

namespace
{

// Builds level rows that differ in number and follow list alone; all of them name the router MAIN
// and have no disconnect input.
IndexedRows Levels(std::initializer_list<std::pair<int, const char*>> numberAndFollow)
{
    IndexedRows rows(JR4ListRows::kLevelColumns);
    for (const auto& [number, follow] : numberAndFollow)
        rows.Insert(rows.Count(), JR4ListRows::LevelRow(
                                      {number, "L" + std::to_string(number), "AES Audio", -1, "", follow, -1}, "MAIN"));
    return rows;
}

} // namespace

TEST(JR4ListRows, RouterRowsReadBackWithoutDisconnectValues)
{
    IndexedRows routers(JR4ListRows::kRouterColumns);
    routers.Insert(0, JR4ListRows::RouterRow({3, "MAIN", "HD Video", "Quorvale 400", 2, 1, 0, 77}));
    RouterConfigData read;
    ASSERT_TRUE(JR4ListRows::ReadRouterRow(routers, 0, read));
    EXPECT_EQ(read.index, 3);
    EXPECT_EQ(read.name, "MAIN");
    EXPECT_EQ(read.level, 2);
    EXPECT_EQ(read.simulate, 1);
    EXPECT_EQ(read.refresh, 0);
    // The 77 given as disconnect input does not survive the trip through the row, so reading gives
    // -1.
    EXPECT_EQ(read.discInput, -1);
    EXPECT_EQ(routers.Text(0, JR4ListRows::kRouterSimulate), "On");
}

TEST(JR4ListRows, MaxLevelsIsTheHighestRouterLevelPlusOne)
{
    IndexedRows routers(JR4ListRows::kRouterColumns);
    EXPECT_EQ(JR4ListRows::MaxLevels(routers), 0);
    routers.Insert(0, JR4ListRows::RouterRow({1, "A", "Data", "Quorvale 300", 0, 0, 1, -1}));
    routers.Insert(1, JR4ListRows::RouterRow({2, "B", "Data", "Quorvale 300", 2, 0, 1, -1}));
    // Router levels count from 0, so the highest level of 2 gives 3, although no router here uses
    // level 1.
    EXPECT_EQ(JR4ListRows::MaxLevels(routers), 3);
}

TEST(JR4ListRows, LevelRowsShowTrimmedFollowAndEmptyDisconnect)
{
    IndexedRows levels = Levels({{1, "  2,3"}});
    EXPECT_EQ(levels.Text(0, JR4ListRows::kLevelFollow), "2,3");
    // A disconnect input of -1 is shown as an empty cell, and an empty cell reads back as -1.
    EXPECT_EQ(levels.Text(0, JR4ListRows::kLevelDiscInput), "");
    LevelConfigData read;
    ASSERT_TRUE(JR4ListRows::ReadLevelRow(levels, 0, read));
    EXPECT_EQ(read.discInput, -1);
    EXPECT_EQ(read.router, "MAIN");
}

TEST(JR4ListRows, ADeletedLevelLeavesTheFollowLists)
{
    IndexedRows levels = Levels({{1, "1,2,3"}, {3, "2"}, {4, ""}});
    JR4ListRows::RemoveFollowedLevel(levels, 2);
    // Removing level 2 takes out its entry and one comma; the 3 keeps its number.
    EXPECT_EQ(levels.Text(0, JR4ListRows::kLevelFollow), "1,3");
    EXPECT_EQ(levels.Text(1, JR4ListRows::kLevelFollow), "");
    EXPECT_EQ(levels.Text(2, JR4ListRows::kLevelFollow), "");
}

TEST(JR4ListRows, LevelsOfAnUnknownRouterTakeTheLastEditedName)
{
    IndexedRows levels = Levels({{1, ""}, {2, ""}});
    // The second level has no router name at all, while the first names MAIN, which is not among
    // the known routers. Both count as unknown.
    levels.SetText(1, JR4ListRows::kLevelRouter, "");
    std::string lastEdited = "NEW";
    JR4ListRows::RepairRouterNames(levels, {"OTHER"}, lastEdited);
    EXPECT_EQ(levels.Text(0, JR4ListRows::kLevelRouter), "NEW");
    EXPECT_EQ(levels.Text(1, JR4ListRows::kLevelRouter), "NEW");
    // The edited name is used up by the repair, so it cannot be given to levels again by a later
    // call.
    EXPECT_EQ(lastEdited, "");
    JR4ListRows::RepairRouterNames(levels, {"NEW"}, lastEdited);
    EXPECT_EQ(levels.Text(0, JR4ListRows::kLevelRouter), "NEW");
    // With no routers and no edited name left there is nothing to fall back on, so the cell is
    // emptied.
    JR4ListRows::RepairRouterNames(levels, {}, lastEdited);
    EXPECT_EQ(levels.Text(0, JR4ListRows::kLevelRouter), "");
}

TEST(JR4LevelUpkeep, DeletingLevelTwoOfThree)
{
    CJR4Editor model;
    // Just the first pool gets a name. The second has the same source mask but no name, and its
    // mask is expected to stay as it is.
    model.TiePools().pools[0].name = "POOL";
    model.TiePools().pools[0].fromLevels = 0x7;
    model.TiePools().pools[0].toLevels = 0x6;
    model.TiePools().pools[1].fromLevels = 0x7;
    CustomStatus source;
    source.deviceIndex = 1;
    source.slotFlags.fill(1);
    source.texts8[1] = "LIVE";
    model.AddCustomStatus(source, CJR4Editor::kCustomStatusSources);
    CustomStatus destination;
    destination.deviceIndex = 1;
    model.AddCustomStatus(destination, CJR4Editor::kCustomStatusDestinations);

    // The list holds the numbers of the levels that remain, so the deleted one is the missing 2.
    JR4LevelUpkeep::AfterLevelDeleted(model, {1, 3});

    // Level n is bit n - 1 of the mask. Clearing bit 1 turns 0x7 into 0x5 and 0x6 into 0x4.
    EXPECT_EQ(model.TiePools().pools[0].fromLevels, 0x5);
    EXPECT_EQ(model.TiePools().pools[0].toLevels, 0x4);
    EXPECT_EQ(model.TiePools().pools[1].fromLevels, 0x7);
    const CustomStatus& sourceAfter = model.CustomStatusTable(CJR4Editor::kCustomStatusSources).Records()[0];
    EXPECT_EQ((std::vector<int>{sourceAfter.slotFlags[0], sourceAfter.slotFlags[1], sourceAfter.slotFlags[2]}),
              (std::vector<int>{1, -1, 1}));
    // Deleting the level switches off its flag but leaves its text; the text is cleared when the
    // level is added again below.
    EXPECT_EQ(sourceAfter.texts8[1], "LIVE");
    const CustomStatus& destAfter = model.CustomStatusTable(CJR4Editor::kCustomStatusDestinations).Records()[0];
    EXPECT_EQ((std::vector<int>{destAfter.slotFlags[0], destAfter.slotFlags[1], destAfter.slotFlags[2]}),
              (std::vector<int>{1, 1, -1}));

    // This continues with the model left by the deletion, so that the returning level 2 must lose
    // the old text and get its flag back.
    JR4LevelUpkeep::AfterLevelAdded(model, {1, 2, 3});
    const CustomStatus& readded = model.CustomStatusTable(CJR4Editor::kCustomStatusSources).Records()[0];
    EXPECT_EQ(readded.texts8[1], "");
    EXPECT_EQ(readded.slotFlags[1], 1);
}
