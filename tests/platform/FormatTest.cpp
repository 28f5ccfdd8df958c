/*
 * Compares formatted strings with the printf results expected for numbers, padding, bytes above
 * 0x7F and long text.
 */
#include "Format.h"

#include <gtest/gtest.h>

TEST(Format, FormatsNumbersAndTextsLikePrintf)
{
    EXPECT_EQ(Format("%s=%d;%04X", "Port", -12, 0xBEEFu), "Port=-12;BEEF");
    EXPECT_EQ(Format("%-5s|%5.2f", "ab", 3.14159), "ab   | 3.14");
    EXPECT_EQ(Format("no arguments"), "no arguments");
    EXPECT_EQ(Format("%s", ""), "");
}

TEST(Format, KeepsHighBytesAndEmbeddedLengthsExactly)
{
    const std::string text = "caf\xE9 \xFF";
    EXPECT_EQ(Format("[%s]", text.c_str()), "[caf\xE9 \xFF]");
    // Long enough to show that the result is not cut to a small fixed buffer.
    const std::string longText(5000, 'x');
    EXPECT_EQ(Format("%s!", longText.c_str()), longText + "!");
}
