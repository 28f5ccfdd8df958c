/*
 * Checks program-wide state at two points: a freshly constructed settings object against its
 * expected defaults, and the accessors against the promise of one shared instance. The second test
 * writes through the reference that CurrentEditorName returns, so the name stays set for whatever
 * runs later in the same process.
 */
#include "CVarcAppData.h"
#include "CVarcDocData.h"
#include "CVarcSettings.h"
#include "CurrentEditorName.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ProgramWideValues, SettingsStartWithTheirDefaults)
{
    const CVarcSettings settings;
    EXPECT_EQ(settings.backupDirectory, "c:\\qvl\\temp\\varcdatastore\\Backup");
    EXPECT_EQ(settings.exportDirectory, "c:\\qvl\\temp\\varcdatastore\\Export");
    EXPECT_EQ(settings.backupEvents[0].label, "On Select from Menu");
    EXPECT_EQ(settings.backupEvents[0].active, "1");
    EXPECT_EQ(settings.backupEvents[3].label, "On Close");
    EXPECT_EQ(settings.backupEvents[3].active, "0");
    EXPECT_EQ(settings.exportEvents[1].label, "Automatic (On Every change in the Src/Dest List)");
    EXPECT_EQ(settings.tempFileEvents[1].label, "Automatic (On Varc startup)");
    EXPECT_EQ(settings.allowRenameBackup, 0);
    EXPECT_EQ(settings.printDestinationColumnSize, 10);
    EXPECT_EQ(settings.enableAddNewGroupMsg, 1);
    EXPECT_EQ(settings.filterByAbs, 1);
    EXPECT_TRUE(std::all_of(settings.hotKeyEnables.begin(), settings.hotKeyEnables.end(),
                            [](int enabled) { return enabled == 1; }));
    // Entries 99 and 0 are sampled, so the defaults have to reach far into the table and not just
    // its start.
    EXPECT_EQ(settings.preConfiguredControllers[99].category, -1);
    EXPECT_TRUE(settings.preConfiguredControllers[0].name.empty());
    EXPECT_EQ(settings.snmpReadCommunity, "wombat");
    EXPECT_EQ(settings.snmpWriteCommunity, "lantern");
}

TEST(ProgramWideValues, AccessorsReturnOneInstanceEach)
{
    CurrentEditorName() = "KOR-2";
    EXPECT_EQ(CurrentEditorName(), "KOR-2");
    // Addresses are compared, not values: two equal copies would pass a comparison by value.
    EXPECT_EQ(&TheSettings(), &TheSettings());
    EXPECT_EQ(&TheAppData(), &TheAppData());
    EXPECT_EQ(&TheDocData(), &TheDocData());
    EXPECT_EQ(TheAppData().labelTable.size(), 800u);
    EXPECT_TRUE(TheAppData().expanderControllers[7].name.empty());
}
