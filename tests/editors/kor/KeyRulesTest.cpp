/*
 * Checks the fixed key tables of three panel layouts and the reader for the unit field they share.
 * A layout turns a key index into a unit code, KeypadUnitField turns the code into a number, and
 * KeyOfUnit leads back to the key, with -1 for a unit no key has.
 */
#include "Kor2Keys.h"
#include "Kor32Layout.h"
#include "KorMxKeys.h"
#include "KeypadUnitField.h"

#include <gtest/gtest.h>

// A field is taken as hex if that gives at most 15, otherwise it is read again as decimal. "16" is
// 22 in hex, so it becomes 16; "1A" is 26 in hex, and the decimal reading stops at the letter and
// gives 1. "0A" and "10" therefore both mean 10.
TEST(KeypadUnitFieldTest, HexFirstThenDecimalAboveFifteen)
{
    const std::pair<const char*, int> cases[] = {{"00", 0},  {"0A", 10}, {"0F", 15}, {"10", 10}, {"16", 16},
                                                 {"19", 19}, {"1A", 1},  {"20", 20}, {"ZZ", -1}, {"", -1}};
    for (const auto& [field, unit] : cases)
        EXPECT_EQ(KeypadUnitField::Read(field), unit) << field;
}

TEST(KorMxKeysTest, UnitCodesMapBothWays)
{
    int numberKeys = 0;
    for (int index = 0; index < KorMxKeys::kKeyCount; ++index)
    {
        const std::string code = KorMxKeys::UnitCode(index);
        EXPECT_EQ(code.empty(), !KorMxKeys::IsNumberKey(index)) << index;
        if (!code.empty())
        {
            ++numberKeys;
            // Getting the same index back for every coded key also proves that no two keys share a
            // unit.
            EXPECT_EQ(KorMxKeys::KeyOfUnit(KeypadUnitField::Read(code)), index) << code;
        }
    }
    EXPECT_EQ(numberKeys, 20);
    EXPECT_EQ(KorMxKeys::UnitCode(4), "0A");
    EXPECT_EQ(KorMxKeys::UnitCode(23), "00");
    EXPECT_EQ(KorMxKeys::KeyOfUnit(20), -1);
}

TEST(KorMxKeysTest, DropsRunThroughTheNumberKeysInReadingOrder)
{
    std::vector<int> run{1};
    // The loop ends only when NextKey arrives at 27, after four runs of five keys; indexes such as
    // 6 and 7 between the runs are skipped.
    while (run.back() != 27)
        run.push_back(KorMxKeys::NextKey(run.back()));
    const std::vector<int> expected{1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 22, 23, 24, 25, 26, 27};
    EXPECT_EQ(run, expected);
}

TEST(Kor32LayoutTest, SourceKeysCarryKeyNumbersAndRoleCodes)
{
    // Source keys are indexes 3 to 17 and 22 to 38, which makes 32, numbered 26 to 57 without a
    // break across the gap. The role code is the key number plus 59.
    const std::tuple<int, int, int> cases[] = {{3, 26, 85},   {17, 40, 99}, {22, 41, 100},
                                               {38, 57, 116}, {21, -1, -1}, {18, -1, -1}};
    for (const auto& [index, number, role] : cases)
    {
        EXPECT_EQ(Kor32Layout::KeyNumber(index), number) << index;
        EXPECT_EQ(Kor32Layout::RoleCode(index), role) << index;
    }
    int sourceKeys = 0;
    for (int index = 0; index < Kor32Layout::kKeyCount; ++index)
        sourceKeys += Kor32Layout::IsSourceKey(index) ? 1 : 0;
    EXPECT_EQ(sourceKeys, 32);
    EXPECT_EQ(Kor32Layout::NextSourceKey(17), 22);
}

TEST(Kor32LayoutTest, KeysScaleWithTheWidthAndKeyEighteenIsDoubleWide)
{
    EXPECT_EQ(Kor32Layout::KeyRect(0, 0, 1000, 100), (ButtonRect{0, 100, 50, 150}));
    EXPECT_EQ(Kor32Layout::KeyRect(18, 0, 1000, 100), (ButtonRect{900, 100, 1000, 150}));
    EXPECT_EQ(Kor32Layout::KeyRect(19, 0, 1000, 100), (ButtonRect{0, 150, 50, 200}));
    // The width of 1009 is divided by 20 in whole numbers, giving 50. Key 38 is the twentieth of
    // the second row, so it starts at 10 + 19 * 50 = 960, and the 9 left over stay unused at the
    // right.
    EXPECT_EQ(Kor32Layout::KeyRect(38, 10, 1019, 100), (ButtonRect{960, 150, 1010, 200}));
}

TEST(Kor2KeysTest, KeypadUnitsAndTheirKeys)
{
    const std::pair<int, const char*> cases[] = {{30, "00"}, {7, "01"},  {26, "06"}, {12, "0A"},
                                                 {33, "0F"}, {15, "16"}, {35, "19"}, {18, ""}};
    for (const auto& [index, code] : cases)
        EXPECT_EQ(Kor2Keys::UnitCode(index), code) << index;
    EXPECT_EQ(Kor2Keys::KeyOfUnit(KeypadUnitField::Read("16")), 15);
    EXPECT_EQ(Kor2Keys::KeyOfUnit(KeypadUnitField::Read("19")), 35);
    EXPECT_EQ(Kor2Keys::KeyOfUnit(26), -1);
    // The step from 16 goes straight to 26, passing 17, which is no keypad key, and 21, which is a
    // direct key.
    EXPECT_EQ(Kor2Keys::NextKey(16), 26);
    EXPECT_TRUE(Kor2Keys::IsDirectKey(21));
    EXPECT_FALSE(Kor2Keys::IsKeypadKey(17));
}
