/*
 * Exercises a list of custom status pairs against an editor model: device names are dropped onto
 * it, and pairs are saved to the model's tables and loaded back. The fixture supplies the levels
 * and sources, while the tests write the pairs straight into the object. Message boxes go to a
 * scripted responder, so that their texts can be compared.
 */
#include "CJR4Editor.h"
#include "CustomStatusModel.h"
#include "CustomStatusPairs.h"
#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

namespace
{

class CustomStatusPairsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Level 3 is absent, so a level's number and its place in the list differ: LVL4 comes
        // third but its texts belong in slot 3, not slot 2.
        CustomStatusModel::AddLevels(model, {{1, "LVL1"}, {2, "LVL2"}, {4, "LVL4"}});
        // The sources get keys 10, 11 and 12. Their names have leading blanks, yet dropping "CAM
        // 1" must find key 10.
        CustomStatusModel::AddSources(model, {"   CAM 1", "   CAM 2", "   VTR 1"}, 10);
    }

    static CustomStatusPair Pair(const std::string& index, const std::string& name, int key)
    {
        return {index, name, key, {"", ""}, {"", ""}};
    }

    CJR4Editor model;
};

TEST_F(CustomStatusPairsTest, DroppedNamesFillTheTargetPairAndAppendWithTheLowestFreeIndex)
{
    ScriptedMessageBoxResponder boxes;
    CustomStatusPairs pairs(7, 2);
    pairs.Pairs() = {Pair("0", "CAM 2", 11), Pair("1", "VTR 1", 12), Pair("3", "OLD", 99)};
    pairs.Pairs()[2].texts8[0] = "ON AIR";
    bool modified = false;
    // The numbers fit two rows to a pair: row 5 lies in pair 2, and the 6 returned is the first
    // row after it. CAM 2 and VTR 1 are held by pairs 0 and 1, so each only brings up a box.
    const int next = pairs.AddNames({"CAM 2", "CAM 1", "NONE", "VTR 1"}, 5, model.Sources(), modified);
    EXPECT_TRUE(modified);
    ASSERT_EQ(pairs.Pairs().size(), 3u) << "the last pair takes the device; no pair for an unknown name";
    EXPECT_EQ(pairs.Pairs()[2].name, "CAM 1");
    EXPECT_EQ(pairs.Pairs()[2].key, 10);
    EXPECT_EQ(pairs.Pairs()[2].index, "3") << "an existing pair keeps its index and texts";
    EXPECT_EQ(pairs.Pairs()[2].texts8[0], "ON AIR");
    EXPECT_EQ(next, 6);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"The Device: CAM 2 is already in the List",
                                                       "The Device: VTR 1 is already in the List"}));

    pairs.Pairs().pop_back();
    // Row 4 again means pair 2, which is now gone, so CAM 1 is appended.
    EXPECT_EQ(pairs.AddNames({"CAM 1"}, 4, model.Sources(), modified), 6);
    EXPECT_EQ(pairs.Pairs().back().index, "2") << "indexes 0, 1 and the missing 2";
}

TEST_F(CustomStatusPairsTest, ADeviceDroppedOnItsOwnPairAddsNothingAndSaysNothing)
{
    ScriptedMessageBoxResponder boxes;
    CustomStatusPairs pairs(7, 2);
    pairs.Pairs() = {Pair("0", "CAM 2", 11)};
    bool modified = false;
    pairs.AddNames({"CAM 2"}, 0, model.Sources(), modified);
    EXPECT_FALSE(modified);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(pairs.AddNames({"CAM 1"}, 0, CSrcDestDeviceList(), modified), 0) << "no device of that name";
}

TEST_F(CustomStatusPairsTest, SavedSourcePairsLoadBackByLevelAndUntitledColumnsStoreNothing)
{
    CustomStatusPairs pairs(7, 3);
    CustomStatusPair first{"4", "CAM 1", 10, {"LIVE", "GONE", "REC"}, {"LV", "GN", "RC"}};
    CustomStatusPair second{"5", "CAM 2", 11, {"", "", "OFF"}, {"", "", "OF"}};
    pairs.Pairs() = {first, second};
    // Titles pick the slots: LVL1 goes to slot 0 and LVL4 to slot 3. NOWHERE matches no level, so
    // GONE is not stored.
    pairs.Save(model, {"LVL1", "NOWHERE", "LVL4"});
    const std::vector<CustomStatus>& records = model.CustomStatusTable(CJR4Editor::kCustomStatusSources).Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].index, 4);
    EXPECT_EQ(records[0].deviceIndex, 10);
    EXPECT_EQ(records[0].texts8[0], "LIVE");
    EXPECT_EQ(records[0].texts4[3], "RC");
    EXPECT_EQ(records[0].slotFlags[1], -1) << "level 2 has no column";
    EXPECT_EQ(records[1].texts8[0], "") << "no text carried over from the pair before";

    CustomStatusPairs loaded(7, 3);
    loaded.Load(model);
    ASSERT_EQ(loaded.Pairs().size(), 2u);
    EXPECT_EQ(loaded.Pairs()[0].name, "   CAM 1");
    // Used slots come back packed to the left: REC was saved from the third column and returns in
    // the second.
    EXPECT_EQ(loaded.Pairs()[0].texts8, (std::vector<std::string>{"LIVE", "REC", ""}));
    EXPECT_EQ(loaded.Pairs()[1].index, "5");
}

TEST_F(CustomStatusPairsTest, ADestinationKeepsItsTextsInTheFirstSlot)
{
    CustomStatusPairs pairs(8, 1);
    pairs.Pairs() = {{"0", "MON 1", 3, {"TALLY"}, {"TL"}}};
    // "Level" is the name of no level in the model, yet the text is stored: a destination does not
    // depend on level titles as a source does.
    pairs.Save(model, {"Level"});
    const CustomStatus& record = model.CustomStatusTable(CJR4Editor::kCustomStatusDestinations).Records().at(0);
    EXPECT_EQ(record.texts8[0], "TALLY");
    EXPECT_EQ(record.slotFlags[0], 1);
    EXPECT_TRUE(model.CustomStatusTable(CJR4Editor::kCustomStatusSources).Records().empty());
}

} // namespace
