/*
 * Packs one value in each byte order and checks single bytes as well as the read-back, because a
 * Put and a Get that shared the same wrong order would still agree.
 */
#include "ByteOrder.h"

#include <gtest/gtest.h>

TEST(ByteOrder, PacksBothOrdersAndReadsThemBack)
{
    uint8_t be[4];
    uint8_t le[4];
    ByteOrder::PutBE32(be, 0xCAFEBEEFu);
    ByteOrder::PutLE32(le, 0xCAFEBEEFu);
    EXPECT_EQ(be[0], 0xCA);
    EXPECT_EQ(be[3], 0xEF);
    EXPECT_EQ(le[0], 0xEF);
    EXPECT_EQ(le[3], 0xCA);
    EXPECT_EQ(ByteOrder::GetBE32(be), 0xCAFEBEEFu);
    EXPECT_EQ(ByteOrder::GetLE32(le), 0xCAFEBEEFu);

    uint8_t b16[2];
    ByteOrder::PutBE16(b16, 0x1234);
    EXPECT_EQ(b16[0], 0x12);
    EXPECT_EQ(ByteOrder::GetBE16(b16), 0x1234);
    ByteOrder::PutLE16(b16, 0x1234);
    EXPECT_EQ(b16[0], 0x34);
    EXPECT_EQ(ByteOrder::GetLE16(b16), 0x1234);
}
