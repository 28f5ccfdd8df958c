/*
 * Checks that the relay table and the relay record answer 0 to an out-of-range value and keep what
 * they held.
 */
#include "CRelay.h"
#include "CRelayTable.h"

#include <gtest/gtest.h>

TEST(RelayTable, ClaimsOnlyRelaysOneToTwentyOne)
{
    CRelayTable table;
    EXPECT_EQ(table.GetRelayCount(), 21);
    EXPECT_EQ(table.GetFirstRelay(), 1);
    for (int relay : {0, 22, -1})
    {
        EXPECT_EQ(table.SetRelayActive(relay, 1), 0) << relay;
        EXPECT_EQ(table.IsRelayActive(relay), 0) << relay;
    }
    // The 7 is read back as 1. The return value tells whether the relay number was accepted, so
    // freeing with 0 also returns 1.
    EXPECT_EQ(table.SetRelayActive(21, 7), 1);
    EXPECT_EQ(table.IsRelayActive(21), 1);
    EXPECT_EQ(table.SetRelayActive(21, 0), 1);
    EXPECT_EQ(table.IsRelayActive(21), 0);
}

TEST(Relay, SettersRefuseValuesOutsideTheirRange)
{
    CRelay relay;
    EXPECT_EQ(relay.SetNumber(21), 0);
    EXPECT_EQ(relay.GetNumber(), -1);
    // The record's numbers end at 20, where the table's end at 21, and -1 is the one negative
    // number taken.
    EXPECT_EQ(relay.SetNumber(20), 1);
    EXPECT_EQ(relay.SetNumber(-2), 0);
    EXPECT_EQ(relay.SetNumber(-1), 1);
    EXPECT_EQ(relay.GetNumber(), -1);

    EXPECT_EQ(relay.SetKind(3), 0);
    EXPECT_EQ(relay.SetKind(2), 1);
    EXPECT_EQ(relay.GetKind(), 2);

    relay.SetFlag(1);
    relay.SetFlag(5);
    EXPECT_EQ(relay.GetFlag(), 1);

    relay.SetActive(-3);
    EXPECT_EQ(relay.IsActive(), 1);
    relay.Reset();
    EXPECT_EQ(relay.IsActive(), 0);
    EXPECT_EQ(relay.GetKind(), 0);
    EXPECT_EQ(relay.GetFlag(), 0);
}
