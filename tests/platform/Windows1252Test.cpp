/*
 * Checks the conversion between Windows-1252 bytes and UTF-16 in both directions.
 */
#include "Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, EveryByteRoundTripsAndTheHighRangeUsesTheCodePage)
{
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(Windows1252::FromUnicode(Windows1252::ToUnicode(uint8_t(byte))), byte) << byte;

    EXPECT_EQ(Windows1252::ToUnicode(0x80), u'\u20AC');
    EXPECT_EQ(Windows1252::ToUnicode(0x9F), u'\u0178');
    EXPECT_EQ(Windows1252::ToUnicode(0xE9), u'\u00E9');
    EXPECT_EQ(Windows1252::FromUnicode(u'\u0100'), -1);
}

TEST(Windows1252, EncodeReplacesWhatTheCodePageLacks)
{
    // The last character is a surrogate pair, two UTF-16 units, yet gives one question mark, not
    // two.
    EXPECT_EQ(Windows1252::Encode(u"A\u20AC\u4E2D\U0001F600"), std::string("A\x80??"));
    EXPECT_EQ(Windows1252::Decode("\x80\xE9"), std::u16string(u"\u20AC\u00E9"));
}
