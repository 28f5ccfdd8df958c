#include "DymDialogRules.h"

#include <gtest/gtest.h>

// A new name renames the device: it may not be another catalogued
// device's, and it obeys the rename's rules; the current name is kept as is.
TEST(DymDialogRulesTest, ANewNameIsRefusedWhenTakenOrInvalid)
{
    const std::vector<std::string> others{"CTRL", "DYM_2"};
    const struct
    {
        const char* typed;
        const char* refusal;
    } cases[] = {
        {"DYM_2", "Device name DYM_2 is already in use."},
        {"DYM_3", ""},
        // Names compare exactly, as the catalogue keeps them.
        {"dym_2", ""},
        {"DYM 1", ""},
        {"", "New name is required."},
        {"DYM 3", "Invalid character in the new name, do not use: space , & * ? [ ] ( ) { } < >  \" ' \\ "},
        {"DYM_PANEL_NUMBER_3", "New name must not be longer than 16."},
    };
    for (const auto& test : cases)
        EXPECT_EQ(DymDialogRules::CheckDeviceName("DYM 1", test.typed, others), test.refusal) << test.typed;
}

TEST(DymDialogRulesTest, PasscodeTakesDigitsOnly)
{
    for (const char* good : {"000", "7", "123456"})
        EXPECT_EQ(DymDialogRules::CheckPasscode(good), "") << good;
    for (const char* bad : {"", "12,3", "#12", "[1", " 12", "1a"})
        EXPECT_NE(DymDialogRules::CheckPasscode(bad), "") << bad;
}
