/*
 * Tests the rules for device names and indexes as plain functions on texts and sizes. A name is a
 * group at the left and an extension at the right of a fixed width, so the group's length limits
 * the extension, and the extension's size has to lie between what is typed and the room left. The
 * last tests cover the texts accepted as an index and as a new device name.
 */
#include "DeviceNameRules.h"

#include <gtest/gtest.h>

using namespace DeviceNameRules;

TEST(DeviceNameRules, ComposeFillsTheWidthBetweenGroupAndExtension)
{
    EXPECT_EQ(ComposeDeviceName("SAT", "01", kWidth8), "SAT   01");
    EXPECT_EQ(ComposeDeviceName("AB", "1", kWidth4), "AB 1");
    EXPECT_EQ(ComposeDeviceName("ABCDEFGH", "", kWidth8), "ABCDEFGH");
    EXPECT_EQ(ComposeDeviceName("ABCDEF", "12", kWidth8), "ABCDEF12");
}

TEST(DeviceNameRules, MaximumValueShowsTheGroupAndNines)
{
    EXPECT_EQ(MaximumValue("SAT", "", kWidth8, 2), "SAT   99");
    EXPECT_EQ(MaximumValue("VT", "", kWidth4, 2), "VT99");
    // Three typed characters outweigh the size of 2, so three nines are shown.
    EXPECT_EQ(MaximumValue("SAT", "123", kWidth8, 2), "SAT  999");
    EXPECT_EQ(MaximumValue("SAT", "", kWidth8, 0), "SAT     ");
}

TEST(DeviceNameRules, ExtensionsAreCutToSizeAndWidth)
{
    // The arguments after the text are the extension size, the group length and the width. The
    // size cuts "0123" to two characters, while a group of seven leaves room for one in a width of
    // 8.
    EXPECT_EQ(FitExtension("0123", 2, 3, kWidth8), "01");
    EXPECT_EQ(FitExtension(" 12 ", 3, 3, kWidth8), "12");
    EXPECT_EQ(FitExtension("123", 7, 7, kWidth8), "1");
    EXPECT_EQ(StoredExtension("SAT   01", 3, 2), "01");
    // Taking the last two characters gives "23", even though three digits follow the group.
    EXPECT_EQ(StoredExtension("SAT  123", 3, 2), "23");
}

TEST(DeviceNameRules, ExtensionSizeStaysBetweenExtensionAndRoomLeft)
{
    // With two characters typed and a group of three, sizes from 2 to 8 - 3 = 5 are allowed.
    EXPECT_FALSE(ExtensionSizeAllowed(1, 2, 3, kWidth8));
    EXPECT_TRUE(ExtensionSizeAllowed(2, 2, 3, kWidth8));
    EXPECT_TRUE(ExtensionSizeAllowed(5, 2, 3, kWidth8));
    EXPECT_FALSE(ExtensionSizeAllowed(6, 2, 3, kWidth8));
    EXPECT_FALSE(ExtensionSizeAllowed(3, 0, 2, kWidth4));
}

TEST(DeviceNameRules, IndexTextsUpTo3072Pass)
{
    EXPECT_TRUE(IndexTextAllowed("0"));
    EXPECT_TRUE(IndexTextAllowed("3072"));
    EXPECT_FALSE(IndexTextAllowed("3073"));
    // This number does not fit a 32-bit int, so it must be refused and not wrap into the range.
    EXPECT_FALSE(IndexTextAllowed("99999999999"));
    EXPECT_FALSE(IndexTextAllowed(""));
}

TEST(DeviceNameRules, NewDeviceNamesRefuseBlanksAndPathCharacters)
{
    const std::string invalid =
        "Invalid character in the new name, do not use: space , & * ? [ ] ( ) { } < >  \" ' \\ ";
    const struct
    {
        const char* name;
        // Holds the message to show, or an empty string when the name is accepted.
        std::string answer;
    } cases[] = {
        {"   ", "Name cannot be blank"},
        {"", "Name cannot be blank"},
        {"A B", invalid},
        {"A/B", invalid},
        {"A:B", invalid},
        {".", invalid},
        {"..", invalid},
        {"A.B", ""},
        {"CAM1", ""},
        {"#P1", "The name cannot start with a number sign (#)."},
        {"[P1", invalid},
        {"P#1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckNewDeviceName(c.name), c.answer) << c.name;
}
