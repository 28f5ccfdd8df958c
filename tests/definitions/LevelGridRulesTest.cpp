/*
 * Checks how the rows of a level grid become the stored numbers of a level and how the grid's
 * editing helpers behave. A small model with four levels and two pools is built afresh before a
 * test, and the conversion tests pass rows and model to ConvertLevelRows, which fills arrays
 * indexed by level number minus one. LevelCodes supplies the translation between cell texts and
 * codes that those rows rely on.
 */
#include "DefinitionModel.h"
#include "LevelCodes.h"
#include "LevelGridRules.h"

#include <gtest/gtest.h>

namespace
{

class LevelGridRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The level numbers jump from 3 to 12, so the tests can tell a slot found by level number
        // from one found by row position.
        DefinitionModel::AddLevel(model, 1, "Video", "Digital Video");
        DefinitionModel::AddLevel(model, 2, "Audio", "AES Audio");
        DefinitionModel::AddLevel(model, 3, "Data", "Data (Auto-disconnect)");
        DefinitionModel::AddLevel(model, 12, "Extra", "AES Audio");
        // Bit 0 of a mask stands for level 1, so 0b101 covers levels 1 and 3 and 0b010 covers
        // level 2. The third argument, 7 or 9, is the number that a converted row stores for the
        // pool.
        DefinitionModel::SetPool(model, 0, 7, "POOLA", 0b101);
        DefinitionModel::SetPool(model, 1, 9, "POOLB", 0b010);
    }

    CJR4Editor model;
};

} // namespace

TEST_F(LevelGridRulesTest, SourceOptionsReadAndSaveAsTheirCodes)
{
    const struct
    {
        const char* cell;
        const char* option;
        int value;
    } cases[] = {
        {"SALVOSV12", "Salvo Save # 12", 4236},
        {"SALVO12", "Salvo # 12", 4108},
        {"DISC", "Disconnect", 4095},
        {"TIE", "Tieline", 8224},
        {"12", "", -1},
        {"XYZ", "", -1},
    };
    for (const auto& c : cases)
    {
        const std::string option = LevelCodes::SourceOptionFromCell(c.cell);
        EXPECT_EQ(option, c.option) << c.cell;
        const LevelResults saved = LevelGridRules::ConvertLevelRows({{"Audio", "", option, ""}}, true, model);
        EXPECT_EQ(saved.values[1], c.value) << c.cell;
    }
}

TEST_F(LevelGridRulesTest, RowsConvertToTheirLevelSlots)
{
    const std::vector<LevelRow> rows = {
        {"Video", "12", "POOLA", "Rate 270"},
        {"Audio", LevelCodes::CopyEntry(12, "Extra"), "", "Mute"},
        {"Data", "Remove", "", "Auto Src Std"},
        {"Unknown", "5", "", ""},
        {"Extra", "", "Remove", ""},
    };
    // Level 12 lands in slot 11 although its row is the fifth.
    const LevelResults saved = LevelGridRules::ConvertLevelRows(rows, false, model);
    EXPECT_EQ(saved.values[0], 12);
    EXPECT_EQ(saved.pools[0], 7);
    EXPECT_EQ(saved.attributes[0], 12);
    EXPECT_EQ(saved.copySources[0], 0);
    EXPECT_EQ(saved.values[1], LevelCodes::kCopy);
    EXPECT_EQ(saved.copySources[1], 12);
    EXPECT_EQ(saved.attributes[1], 9);
    EXPECT_EQ(saved.values[2], LevelCodes::kRemoveDest);
    EXPECT_EQ(saved.attributes[2], 7);
    EXPECT_EQ(saved.values[11], -1);
    EXPECT_EQ(saved.pools[11], LevelCodes::kRemoveSource);
    // A row without a source entry holds its own level number here, while the plain number in the
    // Video row leaves 0 in slot 0.
    EXPECT_EQ(saved.copySources[11], 12);
    EXPECT_EQ(saved.values[3], -1) << "a level the model does not know is skipped";
}

TEST_F(LevelGridRulesTest, AttributeTextsFollowTheSignalType)
{
    // The same code needs the signal type to be read: 9 is Mute for AES audio but has no text for
    // digital video. The way back, AttributeCode, works from the text alone.
    EXPECT_EQ(LevelCodes::AttributeText(9, "AES Audio"), "Mute");
    EXPECT_EQ(LevelCodes::AttributeText(12, "Digital Video"), "Rate 270");
    EXPECT_EQ(LevelCodes::AttributeText(0, "Data (Manual-disconnect)"), "Tributary NonStd");
    EXPECT_EQ(LevelCodes::AttributeText(9, "Digital Video"), "");
    EXPECT_EQ(LevelCodes::AttributeText(-1, "AES Audio"), "");
    EXPECT_EQ(LevelCodes::AttributeCode("Tributary Std"), 4);
    EXPECT_EQ(LevelCodes::AttributeChoices("Data (Auto-disconnect)").front(), "Tributary Std");
    EXPECT_TRUE(LevelCodes::AttributeChoices("Time Code").empty());
}

TEST_F(LevelGridRulesTest, APoolFillsEveryLevelOfItsMaskAndLeavesTheOthers)
{
    std::vector<LevelRow> rows = {{"Video", "", "POOLB", ""}, {"Audio", "", "POOLB", ""}, {"Data", "", "", ""}};
    // The edited row already holds its new pool when ApplyPoolChoice runs, and the call names the
    // pool it held before. Level 3 is then filled because POOLA covers it, and the Audio row loses
    // POOLB.
    rows[0].options = "POOLA";
    LevelGridRules::ApplyPoolChoice(rows, 0, "POOLB", model);
    EXPECT_EQ(rows[0].options, "POOLA");
    EXPECT_EQ(rows[1].options, "");
    EXPECT_EQ(rows[2].options, "POOLA");
    EXPECT_EQ(LevelGridRules::PoolChoices(model, 3), std::vector<std::string>{"POOLA"});
    EXPECT_EQ(LevelGridRules::PoolChoices(model, 2), std::vector<std::string>{"POOLB"});
}

TEST_F(LevelGridRulesTest, LevelTools)
{
    std::vector<std::string> increment = {"10", "", "7"};
    // The first cell is the seed and later cells are overwritten, so the 7 becomes 12. An empty
    // seed stays empty and counts as 0, which makes the next cells 1 and 2.
    LevelGridRules::AutoIncrement(increment);
    EXPECT_EQ(increment, (std::vector<std::string>{"10", "11", "12"}));
    std::vector<std::string> fromEmpty = {"", "5", "5"};
    LevelGridRules::AutoIncrement(fromEmpty);
    EXPECT_EQ(fromEmpty, (std::vector<std::string>{"", "1", "2"}));
    std::vector<std::string> fill = {"33", "", "1"};
    LevelGridRules::AutoFill(fill);
    EXPECT_EQ(fill, (std::vector<std::string>{"33", "33", "33"}));

    // The result is the next multiple of 256 strictly above the input, so 255 gives 256 but 256
    // gives 512.
    EXPECT_EQ(LevelGridRules::NextCard(0), 256);
    EXPECT_EQ(LevelGridRules::NextCard(255), 256);
    EXPECT_EQ(LevelGridRules::NextCard(256), 512);
    EXPECT_FALSE(LevelGridRules::NextCard(3840)) << "4096 would read back as a salvo";

    EXPECT_EQ(LevelGridRules::CycleValues(3, {40, 41}), (std::vector<std::string>{"40", "41", "40"}));
    EXPECT_TRUE(LevelGridRules::NumberAccepted("4094"));
    // 4095 is the code for a disconnect, so the highest number a user may type is 4094.
    EXPECT_FALSE(LevelGridRules::NumberAccepted("4095"));
    EXPECT_TRUE(LevelGridRules::NumberAccepted(""));
}
