#include "DymDialogRules.h"

#include <gtest/gtest.h>

TEST(DymDialogRulesTest, NameOfAnotherCataloguedDeviceIsRefused)
{
    const std::vector<std::string> others{"CTRL", "DYM 2"};
    EXPECT_EQ(DymDialogRules::CheckDeviceName("DYM 2", others), "Device name DYM 2 is already in use.");
    EXPECT_EQ(DymDialogRules::CheckDeviceName("DYM 3", others), "");
    // Names compare exactly, as the catalogue keeps them.
    EXPECT_EQ(DymDialogRules::CheckDeviceName("dym 2", others), "");
}

TEST(DymDialogRulesTest, PasscodeTakesDigitsOnly)
{
    for (const char* good : {"000", "7", "123456"})
        EXPECT_EQ(DymDialogRules::CheckPasscode(good), "") << good;
    for (const char* bad : {"", "12,3", "#12", "[1", " 12", "1a"})
        EXPECT_NE(DymDialogRules::CheckPasscode(bad), "") << bad;
}
