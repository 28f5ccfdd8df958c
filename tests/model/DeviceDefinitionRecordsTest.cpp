/*
 * Pins the start and reset values of machine control, device and tally definitions, and the link
 * between a control definition and the relay tables. A control definition keeps its words under
 * the numbers 1 to 33, and some of them hold relay numbers. Resetting or releasing therefore
 * changes the shared tables as well as the definition.
 */
#include "CDeviceDefine.h"
#include "CDeviceTallyDef.h"
#include "CMachineControlDefs.h"
#include "CVarcDocData.h"

#include <gtest/gtest.h>

namespace
{
class MachineControlDefs : public ::testing::Test
{
protected:
    // The relay tables live in global document data; without a fresh copy, relays set by one test
    // would still be active in the next.
    void SetUp() override { TheDocData() = CVarcDocData(); }
    CRelayTable& tableA() { return TheDocData().relayTableA; }
    CRelayTable& tableB() { return TheDocData().relayTableB; }
};
} // namespace

TEST_F(MachineControlDefs, ResetFreesTheRelaysOfBothTablesAndSetsTheUnsetTexts)
{
    CMachineControlDefs defs;
    defs.SetWord(11, 3);
    defs.SetWord(20, 21);
    defs.SetWord(12, 4); // an option, not a relay of either table
    defs.SetWord(24, 1);
    defs.SetWord(32, 5);
    // Relay 4 is held only by option word 12, so it must stay active, while relays 3 and 21 are
    // given up by words 11 and 20.
    for (int relay : {3, 4, 21})
        tableA().SetRelayActive(relay, 1);
    for (int relay : {1, 5})
        tableB().SetRelayActive(relay, 1);
    defs.textB = "RELAY";
    defs.wordAfterTextA = 9;

    defs.Reset();

    EXPECT_EQ(tableA().IsRelayActive(3), 0);
    EXPECT_EQ(tableA().IsRelayActive(21), 0);
    EXPECT_EQ(tableA().IsRelayActive(4), 1);
    EXPECT_EQ(tableB().IsRelayActive(1), 0);
    EXPECT_EQ(tableB().IsRelayActive(5), 0);
    for (int number = 1; number <= 33; ++number)
        EXPECT_EQ(defs.GetWord(number), number == 21 ? 0 : -1) << number;
    EXPECT_EQ(defs.wordAfterTextA, -1);
    // A reset text is the single byte 0xFF, so a check for an empty string does not recognise it.
    for (const std::string* text : {&defs.textA, &defs.textB, &defs.textC})
        EXPECT_EQ(*text, std::string(1, '\xFF'));
}

TEST_F(MachineControlDefs, ReleaseRelaysIgnoresNumbersOutsideTheTables)
{
    CMachineControlDefs defs;
    defs.SetWord(13, 99);
    defs.SetWord(25, -7);
    defs.ReleaseRelays();
    EXPECT_EQ(defs.GetWord(13), -1);
    EXPECT_EQ(defs.GetWord(25), -1);
}

TEST_F(MachineControlDefs, WordsOutsideOneToThirtyThreeAreNotAddressed)
{
    CMachineControlDefs defs;
    defs.SetWord(0, 5);
    defs.SetWord(34, 5);
    EXPECT_EQ(defs.GetWord(0), -1);
    EXPECT_EQ(defs.GetWord(34), -1);
}

TEST(DeviceDefine, StartsWithARelayControlDefinition)
{
    const CDeviceDefine define;
    EXPECT_EQ(define.machineControl.textB, "RELAY");
    EXPECT_EQ(define.machineControl.textA, "");
    EXPECT_EQ(define.machineControl.textC, "");
    EXPECT_EQ(define.machineControl.wordAfterTextA, 0);
    for (int number = 2; number <= 33; ++number)
    {
        // Three words start at 0 here, whereas Reset leaves only word 21 at 0.
        const bool zero = number == 21 || number == 22 || number == 33;
        EXPECT_EQ(define.machineControl.GetWord(number), zero ? 0 : -1) << number;
    }
    EXPECT_EQ(define.tally.number2, -1);
    EXPECT_EQ(define.levels[15], -1);
    EXPECT_EQ(define.wordA, 0);
}

TEST(DeviceTallyDef, ResetGivesMinusOneNumbersAndEmptyTexts)
{
    CDeviceTallyDef tally;
    tally.number3 = 4;
    tally.text1 = "T";
    tally.Reset();
    EXPECT_EQ(tally.number3, -1);
    EXPECT_EQ(tally.text1, "");
}
