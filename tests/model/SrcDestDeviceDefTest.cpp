/*
 * Checks the ways to empty or copy a device record, which differ in the fields they touch: Reset,
 * OnNewDocument, ResetToNew, Assign and CopyTo. FilledDevice supplies the values that are then
 * seen to survive or to go. The tests that look at relays first replace the global TheDocData,
 * because it outlives a test and a relay taken earlier could still be marked there.
 */
#include "CSrcDestDeviceDef.h"
#include "CVarcDocData.h"
#include "DeviceRecordFields.h"

#include <gtest/gtest.h>

namespace
{
// The values lie away from the defaults checked in the first test, so a field that was skipped can
// be told from one that was reset.
CSrcDestDeviceDef FilledDevice()
{
    CSrcDestDeviceDef device;
    device.key = 12;
    device.inUse = 1;
    device.longName = "VTR 12";
    device.shortName = "V12";
    device.levels[15] = 40;
    device.group = 2;
    device.optionD = 3;
    device.category = "Decks";
    device.linkA = 11;
    device.linkB = 1;
    device.extraText = "alias";
    device.state = 2;
    device.optionE = 5;
    device.sync = 6;
    device.tally.number1 = 8;
    // Word 11 names relay 4, the one the relay tests mark as taken in relayTableA.
    device.machineControl.SetWord(11, 4);
    return device;
}
} // namespace

TEST(SrcDestDeviceDef, StartsWithItsDefaults)
{
    const CSrcDestDeviceDef device;
    EXPECT_EQ(device.key, -1);
    EXPECT_EQ(device.inUse, 0);
    EXPECT_EQ(device.levels[0], -1);
    EXPECT_EQ(device.levels[15], -1);
    EXPECT_EQ(device.group, -1);
    EXPECT_EQ(device.shortGroup, -1);
    EXPECT_EQ(device.optionD, -1);
    EXPECT_EQ(device.linkA, -1);
    EXPECT_EQ(device.linkB, -1);
    EXPECT_EQ(device.tally.number1, -1);
    EXPECT_EQ(device.machineControl.GetWord(21), 0);
}

TEST(SrcDestDeviceDef, ResetKeepsTallyMachineControlOptionEAndSync)
{
    CSrcDestDeviceDef device = FilledDevice();
    device.Reset();
    EXPECT_EQ(device.key, -1);
    EXPECT_EQ(device.longName, "");
    EXPECT_EQ(device.levels[15], -1);
    EXPECT_EQ(device.category, "");
    // From here on the values are still those of FilledDevice, so code that reuses a record after
    // Reset inherits them. ResetToNew is the call that clears them too.
    EXPECT_EQ(device.tally.number1, 8);
    EXPECT_EQ(device.machineControl.GetWord(11), 4);
    EXPECT_EQ(device.optionE, 5);
    EXPECT_EQ(device.sync, 6);
}

TEST(SrcDestDeviceDef, NewDocumentResetAlsoFreesTheRelays)
{
    TheDocData() = CVarcDocData();
    TheDocData().relayTableA.SetRelayActive(4, 1);
    CSrcDestDeviceDef device = FilledDevice();
    device.OnNewDocument();
    EXPECT_EQ(device.tally.number1, -1);
    // OnNewDocument overwrites the word with -1, where Reset leaves it at 4, and gives the relay
    // back.
    EXPECT_EQ(device.machineControl.GetWord(11), -1);
    EXPECT_EQ(TheDocData().relayTableA.IsRelayActive(4), 0);
}

// A record made new in place holds what a newly made one holds, every member,
// and the relays its machine-control words named stay taken, as when a
// record is dropped.
TEST(SrcDestDeviceDef, ResetToNewGivesANewRecordAndKeepsTheRelaysTaken)
{
    TheDocData() = CVarcDocData();
    TheDocData().relayTableA.SetRelayActive(4, 1);
    CSrcDestDeviceDef device = FilledDevice();
    // Fills further members that FilledDevice leaves alone, so that one forgotten by ResetToNew
    // shows up when the field lists are compared.
    device.shortGroup = 3;
    device.levels.fill(7);
    device.optionA = 1;
    device.optionB = 2;
    device.optionC = 16;
    device.linkText = "VTR 11";
    device.description = "a description longer than any short text";
    device.tally.number2 = 1;
    device.tally.text3 = "green";
    // Word numbers start at 1 and include kWordCount.
    for (int number = 1; number <= CMachineControlDefs::kWordCount; ++number)
        device.machineControl.SetWord(number, number + 100);
    device.machineControl.wordAfterTextA = 9;
    device.machineControl.textA = "deck";
    device.machineControl.textC.clear();

    device.ResetToNew();

    EXPECT_EQ(AllFieldsOf(device), AllFieldsOf(CSrcDestDeviceDef()));
    EXPECT_EQ(TheDocData().relayTableA.IsRelayActive(4), 1);
}

TEST(SrcDestDeviceDef, AssignLeavesOptionEAndSyncWhileCopyToTakesThem)
{
    const CSrcDestDeviceDef source = FilledDevice();

    CSrcDestDeviceDef assigned;
    // The two calls run in opposite directions: Assign changes the object it is called on, CopyTo
    // changes its argument.
    assigned.Assign(source);
    EXPECT_EQ(assigned.longName, "VTR 12");
    EXPECT_EQ(assigned.linkA, 11);
    EXPECT_EQ(assigned.tally.number1, 8);
    EXPECT_EQ(assigned.optionE, 0);
    EXPECT_EQ(assigned.sync, 0);

    CSrcDestDeviceDef copied;
    source.CopyTo(copied);
    EXPECT_EQ(copied.longName, "VTR 12");
    EXPECT_EQ(copied.state, 2);
    EXPECT_EQ(copied.optionE, 5);
    EXPECT_EQ(copied.sync, 6);
}
