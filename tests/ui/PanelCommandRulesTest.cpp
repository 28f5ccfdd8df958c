/*
 * Checks the availability of the panel commands, which depends on whether a QJ mode is active and
 * on an array of hot key enable flags. For combines both into a State, and IsQJMode tells from the
 * mode name which case applies.
 */
#include "PanelCommandRules.h"

#include <gtest/gtest.h>

namespace
{

// With all flags at 1, a command found disabled outside QJ mode is disabled by the mode and not by
// its flag.
std::array<int, PanelCommandRules::kShortcutCount> AllEnabled()
{
    std::array<int, PanelCommandRules::kShortcutCount> enables{};
    enables.fill(1);
    return enables;
}

TEST(PanelCommandRulesTest, OutsideQJModeOnlyTheColoursAndHotKeyDialogsStayAvailable)
{
    for (const int command : PanelCommandRules::kShortcuts)
    {
        const PanelCommandRules::State state = PanelCommandRules::For(command, false, AllEnabled());
        EXPECT_FALSE(state.enabled) << command;
        EXPECT_FALSE(state.changesCheck) << command;
    }
    for (const int command : {32889, 32877, 32878})
        EXPECT_FALSE(PanelCommandRules::For(command, false, AllEnabled()).enabled) << command;
    for (const int command : {32874, 32875})
        EXPECT_TRUE(PanelCommandRules::For(command, false, AllEnabled()).enabled) << command;
}

TEST(PanelCommandRulesTest, InQJModeAShortcutFollowsItsHotKeysEnableFlag)
{
    auto enables = AllEnabled();
    // Index 1 is the flag of 32888. At 0 it greys the command and removes its check mark, while
    // changesCheck stays true so that the mark is really updated. 32887 has another flag and keeps
    // both.
    enables[1] = 0;
    const PanelCommandRules::State altM = PanelCommandRules::For(32888, true, enables);
    EXPECT_FALSE(altM.enabled);
    EXPECT_TRUE(altM.changesCheck);
    EXPECT_FALSE(altM.checked);
    const PanelCommandRules::State altB = PanelCommandRules::For(32887, true, enables);
    EXPECT_TRUE(altB.enabled);
    EXPECT_TRUE(altB.checked);
    EXPECT_TRUE(PanelCommandRules::For(32889, true, enables).enabled);
}

TEST(PanelCommandRulesTest, QJModesAreTheThreePanelModels)
{
    for (const char* mode : {"ZEB-QJ32", "ZEB-QJ80", "ZEB-QJ16"})
        EXPECT_TRUE(PanelCommandRules::IsQJMode(mode)) << mode;
    // ZEB-48 shows that the ZEB prefix alone does not make a QJ mode.
    for (const char* mode : {"mainview", "ZEB-48", ""})
        EXPECT_FALSE(PanelCommandRules::IsQJMode(mode)) << mode;
}

} // namespace
