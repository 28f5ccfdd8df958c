/*
 * Tests how device names are put together from a group and an extension within a fixed width, how
 * typed parts are cut to fit, and how level option texts convert to numbers and back.
 */
#include "DeviceNameParts.h"
#include "LevelOptionText.h"

#include <gtest/gtest.h>

TEST(DeviceNameParts, ComposedNamesEndWithTheExtension)
{
    EXPECT_EQ(DeviceNameParts::ComposeName("CAM", "1", 8), "CAM    1");
    EXPECT_EQ(DeviceNameParts::ComposeName("VT", "1", 4), "VT 1");
    // Composing does not cut: six and three characters give nine, although the width is 8. Fitting
    // the parts is a separate step.
    EXPECT_EQ(DeviceNameParts::ComposeName("CAMERA", "123", 8), "CAMERA123");
    EXPECT_EQ(DeviceNameParts::MaximumValue("CAM", "", 8, 2), "CAM   99");
    // The longer of extension and size sets the number of nines, here four.
    EXPECT_EQ(DeviceNameParts::MaximumValue("CAM", "1234", 8, 2), "CAM 9999");
}

TEST(DeviceNameParts, TypedGroupExtensionAndSizeStayInTheWidth)
{
    const DeviceNameParts::TypedGroup ab = DeviceNameParts::ApplyTypedNewGroup("AB", "12345", 8);
    EXPECT_EQ(ab.group, "AB");
    EXPECT_EQ(ab.size, 3);
    // The size of 3 grows to 5 because the extension already has five characters.
    EXPECT_EQ(DeviceNameParts::FitSize("AB", "12345", ab.size, 8), 5);
    EXPECT_EQ(DeviceNameParts::ApplyTypedNewGroup("ABCDEFG", "12", 8).group, "ABCDEF");
    EXPECT_EQ(DeviceNameParts::FitExtension("CAMERA", "123", 8), "12");
    EXPECT_EQ(DeviceNameParts::FitSize("CAMERA", "", 5, 8), 2);
}

TEST(LevelOptionText, OptionsAndValuesRoundTrip)
{
    EXPECT_EQ(LevelOptionText::Value("Salvo # 17"), 4113);
    EXPECT_EQ(LevelOptionText::Value("Salvo Save # 3"), 4227);
    EXPECT_EQ(LevelOptionText::Value("Disconnect"), 4095);
    EXPECT_EQ(LevelOptionText::Value("Tieline"), 8224);
    EXPECT_EQ(LevelOptionText::Value(""), 0);
    // Salvo texts count from 4096 and Salvo Save texts from 4224, so 4223 and 4224 test the border
    // between the two.
    for (int value : {4095, 8224, 4096, 4223, 4224, 4351})
        EXPECT_EQ(LevelOptionText::Value(LevelOptionText::Text(value)), value) << value;
}
