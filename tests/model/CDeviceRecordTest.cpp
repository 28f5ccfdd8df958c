/*
 * Checks that resetting a record restores its defaults but leaves the node id, which comparison
 * ignores as well.
 */
#include "CDeviceRecord.h"

#include <gtest/gtest.h>

TEST(CDeviceRecord, ResetKeepsTheNodeIdAndEqualityIgnoresIt)
{
    CDeviceRecord record;
    record.nodeId = 7;
    record.type = 2;
    record.name = "P1";
    record.preDefined = 1;
    record.Reset();
    EXPECT_EQ(record.nodeId, 7);
    EXPECT_EQ(record.type, 0);
    EXPECT_EQ(record.name, "");
    EXPECT_EQ(record.configPort, -1);
    EXPECT_EQ(record.nameServicePort, -1);
    EXPECT_EQ(record.preDefined, 0);

    // The copy starts out equal, so each later result depends on the one field changed since.
    CDeviceRecord other = record;
    other.nodeId = 99;
    EXPECT_TRUE(record == other);
    other.model = "KOR-32";
    EXPECT_FALSE(record == other);
    other = record;
    other.kind = 2;
    EXPECT_FALSE(record == other);
}
