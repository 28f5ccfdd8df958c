/*
 * Checks when import and export commands are available and when the guard holds a command back.
 * IsEnabled decides from the command id, the current view and the manual export flag, and
 * GuardStops from two values of its own.
 */
#include "ImportExportCommandRules.h"

#include <gtest/gtest.h>

namespace
{

using Rules = ImportExportCommandRules;

TEST(ImportExportCommandRules, EachCommandIsAvailableInItsView)
{
    // Each row holds the id, the view, the manual export flag and the expected answer. In KOR-32,
    // kExportList is expected with the flag set and kExportCsv with it clear.
    const std::tuple<int, const char*, bool, bool> cases[] = {
        {Rules::kImportControllerConf, "mainview", false, true},
        {Rules::kImportControllerConf, "srcdesteditor", true, false},
        {Rules::kLoadPdkList, "mainview", true, true},
        {Rules::kImportDatatek, "KOR-32", true, false},
        {Rules::kEditExcludes, "mainview", true, true},
        {Rules::kImportAllDevices, "viewprogdev", true, false},
        {Rules::kExportEditableList, "srcdesteditor", false, true},
        {Rules::kImportEditedList, "srcdesteditor", false, true},
        {Rules::kImportEditedList, "mainview", true, false},
        {Rules::kExportList, "KOR-32", true, true},
        {Rules::kExportList, "mainview", false, false},
        {Rules::kExportCsv, "KOR-32", false, true},
        {Rules::kShowSourceCrosspoints, "ZEB-QJ32", false, true},
    };
    for (const auto& [id, view, manualExport, enabled] : cases)
        EXPECT_EQ(Rules::IsEnabled(id, view, manualExport), enabled) << id << " in " << view;
}

TEST(ImportExportCommandRules, GuardStopsOnlyPendingEditsWhileNamesAreChecked)
{
    // The guard needs both conditions: a 0 in the first argument or false in the second lets the
    // command through.
    EXPECT_TRUE(Rules::GuardStops(1, true));
    EXPECT_FALSE(Rules::GuardStops(0, true));
    EXPECT_FALSE(Rules::GuardStops(1, false));
}

} // namespace
