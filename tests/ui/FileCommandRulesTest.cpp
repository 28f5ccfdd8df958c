/*
 * Checks the rules that turn a command id and a Context into a menu state: enabled, checked and
 * the reason for being greyed. StateOf returns an optional, and an empty one means that the rules
 * leave the command as it is. The view mode alone decides the first two tests, while the last one
 * switches the settings flags.
 */
#include "FileCommandRules.h"

#include <gtest/gtest.h>

namespace
{

// Sets only the mode and leaves the other Context fields at their defaults. An id without a rule
// is recorded as a failure, and a default State is returned so that the remaining cases still run.
FileCommandRules::State Rule(int id, const std::string& mode)
{
    FileCommandRules::Context context;
    context.mode = mode;
    const auto state = FileCommandRules::StateOf(id, context);
    EXPECT_TRUE(state.has_value()) << id;
    return state.value_or(FileCommandRules::State{});
}

} // namespace

TEST(FileCommandRulesTest, EnableStateByViewMode)
{
    struct Case
    {
        int id;
        const char* mode;
        bool enabled;
    };
    // The same id appears under several modes because its answer depends on them: 57607 is off in
    // mainview and DYM-40 but on in KOR-32. Neighbouring ids differ too, since JR4-REV-02 enables
    // 57607 and not 57609.
    const Case cases[] = {
        {57600, "srcdesteditor", false}, {57601, "srcdesteditor", false}, {57603, "srcdesteditor", false},
        {57604, "srcdesteditor", false}, {57600, "mainview", true},       {32780, "KOR-32", false},
        {32906, "srcdesteditor", true},  {32907, "srcdesteditor", true},  {32906, "mainview", false},
        {57607, "mainview", false},      {57607, "viewprogdev", false},   {57607, "DYM-40", false},
        {57607, "ZEB-UMD", false},       {57607, "KOR-32", true},         {57606, "DYM-1600", false},
        {57609, "JR4-REV-02", false},    {57607, "JR4-REV-02", true},     {57609, "KOR-32", true},
        {32877, "ZEB-QJ80", true},       {32878, "ZEB-QJ16", true},       {32889, "ZEB-64", false},
        {32818, "anything", true},       {32804, "mainview", true},       {32804, "srcdesteditor", false},
        {32804, "KOR-32", false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Rule(test.id, test.mode).enabled, test.enabled) << test.id << " in " << test.mode;
}

// A greyed Add Panel says where it works; enabled, it says nothing more.
TEST(FileCommandRulesTest, AddPanelSaysWhyItIsGreyed)
{
    EXPECT_EQ(Rule(32804, "ZEB-QJ32").whyDisabled, "Panels are added on the System tab.");
    EXPECT_EQ(Rule(32804, "mainview").whyDisabled, "");
}

TEST(FileCommandRulesTest, SettingsDriveEnableAndCheckMarks)
{
    FileCommandRules::Context context;
    context.mode = "mainview";
    // The arrow needs a value in the optional, so only ids that have a rule may be listed in these
    // loops.
    for (const int id : {32789, 32834, 32795, 32890})
        EXPECT_FALSE(FileCommandRules::StateOf(id, context)->enabled) << id;
    for (const int id : {32784, 32801, 32827, 333, 32867})
        EXPECT_EQ(FileCommandRules::StateOf(id, context)->checked, false) << id;

    // All flags are raised together, and the loops below repeat the ids from above, so the changed
    // result comes from the flags and not from the mode.
    context.backupFromMenu = context.clearTempFromMenu = context.exportFromMenu = context.controllerNamed = true;
    context.smallIcons = context.deviceTooltips = context.descriptionTooltips = true;
    context.newGroupMessage = context.restoreTieLines = true;
    for (const int id : {32789, 32834, 32795, 32890})
        EXPECT_TRUE(FileCommandRules::StateOf(id, context)->enabled) << id;
    for (const int id : {32784, 32801, 32827, 333, 32867})
    {
        EXPECT_EQ(FileCommandRules::StateOf(id, context)->checked, true) << id;
        EXPECT_TRUE(FileCommandRules::StateOf(id, context)->enabled) << id;
    }

    // A check mark does not depend on the command being available: 32777 is greyed and still
    // checked.
    const auto hex = FileCommandRules::StateOf(32777, context);
    EXPECT_FALSE(hex->enabled);
    EXPECT_EQ(hex->checked, true);
    EXPECT_FALSE(FileCommandRules::StateOf(32900, context).has_value()) << "left as it is";
    EXPECT_FALSE(FileCommandRules::StateOf(32812, context).has_value());
}
