/*
 * Pins the exact text of device lines and keypad units. A device line is a name padded to eight
 * characters, a name padded to four, and level columns padded to four, on the left or on the right
 * depending on the method.
 */
#include "CSrcDestDeviceDef.h"
#include "ZebDeviceLine.h"
#include "ZebKeypadUnit.h"

#include <gtest/gtest.h>

namespace
{
CSrcDestDeviceDef Device(const std::string& name8, const std::string& name4, int key)
{
    CSrcDestDeviceDef device;
    device.longName = name8;
    device.shortName = name4;
    device.key = key;
    device.levels.fill(-1);
    device.levels[0] = 12;
    device.levels[2] = 1234;
    return device;
}
} // namespace

TEST(ZebDeviceLine, EachModelsLevelColumns)
{
    // A level in use shows the device's key, not its own value: 12 and 1234 both come out as 7,
    // while unset levels stay -1.
    const CSrcDestDeviceDef device = Device("CAM 1", "C1", 7);
    EXPECT_EQ(ZebDeviceLine::KeyLine(device),
              "CAM 1   ,C1  ,   7,  -1,   7,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1");
    EXPECT_EQ(ZebDeviceLine::LeftKeyLine(device),
              "CAM 1   ,C1  ,7   ,-1  ,7   ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ");
}

TEST(ZebDeviceLine, LongNamesAndWideNumbersAreWrittenWhole)
{
    // The widths are minimums, so nothing is cut and later columns shift.
    CSrcDestDeviceDef device = Device("VERYLONGNAME", "ABCDE", 12345);
    const std::string line = ZebDeviceLine::KeyLine(device);
    EXPECT_EQ(line.substr(0, 24), "VERYLONGNAME,ABCDE,12345");
    EXPECT_EQ(ZebDeviceLine::LeftKeyLine(device).substr(0, 24), "VERYLONGNAME,ABCDE,12345");
}

TEST(ZebDeviceLine, PlaceholderLines)
{
    // The length is 8 + 5 per further column: 8 + 5 * 16 = 88.
    EXPECT_EQ(ZebDeviceLine::BlankLine(16).size(), 88u);
    EXPECT_EQ(ZebDeviceLine::BlankLine(17).size(), 93u);
    EXPECT_EQ(ZebDeviceLine::BlankLine(2), "        ,    ,    ");
    EXPECT_EQ(ZebDeviceLine::EmptySlotLine(),
              "        ,    ,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1");
}

TEST(ZebKeypadUnit, TextsAndTheirReading)
{
    // 10 to 15 use a hex digit, but 16 to 19 are decimal, so "16" reads as 16, not 22.
    const std::pair<int, const char*> units[] = {{0, "00"},  {9, "09"},  {10, "0A"}, {15, "0F"},
                                                 {16, "16"}, {19, "19"}, {20, ""},   {-1, ""}};
    for (const auto& [unit, text] : units)
    {
        EXPECT_EQ(ZebKeypadUnit::Text(unit), text) << unit;
        if (*text != '\0')
        {
            EXPECT_EQ(ZebKeypadUnit::Parse(text), unit) << text;
        }
    }
    EXPECT_EQ(ZebKeypadUnit::Parse("zz"), -1);
    EXPECT_EQ(ZebKeypadUnit::Parse(""), -1);
}
