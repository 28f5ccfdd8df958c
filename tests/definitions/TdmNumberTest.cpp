/*
 * Checks the sums that turn slot, connector and signal, counted from 1, into a number counted from
 * 0, and a BNC number back into slot and connector.
 */
#include "TdmNumber.h"

#include <gtest/gtest.h>

TEST(TdmNumber, SlotConnectorAndSignalGiveTheNumber)
{
    const auto& embedded = TdmNumber::kCardTypes[0];
    const auto& madi = TdmNumber::kCardTypes[1];
    const auto& aes = TdmNumber::kCardTypes[2];
    EXPECT_EQ(TdmNumber::Compute(1, 1, 1, embedded.signalsPerConnector), 0);
    EXPECT_EQ(TdmNumber::Compute(1, 1, 16, embedded.signalsPerConnector), 15);
    EXPECT_EQ(TdmNumber::Compute(1, 2, 1, embedded.signalsPerConnector), 16);
    // A slot spans 256 numbers whatever the card: 256 for the first slot, 2 x 64 for two
    // connectors and 63 for the signal make 447.
    EXPECT_EQ(TdmNumber::Compute(2, 3, 64, madi.signalsPerConnector), 447);
    EXPECT_EQ(TdmNumber::Compute(16, 12, 2, aes.signalsPerConnector), 3863);
}

TEST(TdmNumber, BncNumbersNameSlotAndConnector)
{
    // A slot has 12 connectors: 25 is two full slots and one more, hence slot 3, connector 2. Slot
    // 0 marks a number out of range.
    EXPECT_EQ(TdmNumber::FromBnc(25).slot, 3);
    EXPECT_EQ(TdmNumber::FromBnc(25).connector, 2);
    EXPECT_EQ(TdmNumber::FromBnc(0).slot, 1);
    EXPECT_EQ(TdmNumber::FromBnc(191).slot, 16);
    EXPECT_EQ(TdmNumber::FromBnc(192).slot, 0) << "slot 17 does not exist";
}
