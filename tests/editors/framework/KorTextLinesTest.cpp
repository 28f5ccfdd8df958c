/*
 * Pins the exact text of device, key and keypad lines. KorTextLines either builds a line as a
 * string ending in LF or writes it straight into a TextFileWriter; some tests compare the strings
 * with literals or with printf, others write the same lines both ways and compare the files.
 * MappedValues chooses which of a device's slots feeds a column.
 */
#include "CSrcDestDeviceDef.h"
#include "KorTextLines.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "TextFileWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace
{

// The listed slots get 100 + slot and the others -1, which marks a slot as unused. In a line a
// used slot shows the device's key, so a stored 100 printed by mistake would stand out against a
// key such as 7.
CSrcDestDeviceDef Device(int key, const char* name8, const char* name4, std::initializer_list<int> slots)
{
    CSrcDestDeviceDef device;
    device.key = key;
    device.longName = name8;
    device.shortName = name4;
    device.levels.fill(-1);
    for (const int slot : slots)
        device.levels[static_cast<size_t>(slot)] = 100 + slot;
    return device;
}

} // namespace

TEST(KorTextLinesTest, LevelColumnsRightOrLeftAligned)
{
    const CSrcDestDeviceDef device = Device(7, "CAM 7", "C7", {0, 2});
    EXPECT_EQ(KorTextLines::DeviceLine(device, false),
              "CAM 7   ,C7  ,   7,  -1,   7,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1\n");
    EXPECT_EQ(KorTextLines::DeviceLine(device, true),
              "CAM 7   ,C7  ,7   ,-1  ,7   ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  \n");
}

// The columns are written without printf: they must still read as "%4d"
// and "%-4d" for values of any width and sign.
TEST(KorTextLinesTest, LevelColumnsAreThoseOfPrintfForAnyValue)
{
    // The values lie on both sides of the column width: -999 and 9999 just fill 4 characters,
    // -1000 and 10000 widen the column. INT_MIN is a case of its own because its negation does not
    // fit an int.
    const std::array<int, 16> values = {0,     -1,   7,  -999, 9999,  -1000,  10000,   123456,
                                        -4096, 4095, 42, -42,  99999, -99999, INT_MAX, INT_MIN};
    for (const bool leftAligned : {false, true})
    {
        std::string expected = "CAM 7   ,C7  ";
        for (const int value : values)
        {
            char column[16] = {};
            std::snprintf(column, sizeof column, leftAligned ? ",%-4d" : ",%4d", value);
            expected += column;
        }
        EXPECT_EQ(expected + "\n", KorTextLines::DeviceLine(Device(7, "CAM 7", "C7", {}), values, leftAligned));
    }
}

// A device line made straight in the file's text, alone or in a list of
// them, comes out as the line written through Write: long, empty and odd
// names (an LF becomes CR LF), runs of any value, either alignment.
TEST(KorTextLinesTest, ALineWrittenInPlaceIsTheLineWrittenAsText)
{
    TestTempDir dir;
    std::vector<CSrcDestDeviceDef> devices = {Device(7, "CAM 7", "C7", {0, 2}),
                                              Device(3072, "", "", {}),
                                              Device(12345, "A LONGER NAME", "LONGER", {0, 1, 2, 15}),
                                              Device(-1, "LF\nIN", "\n", {5}),
                                              Device(42, "\r\n\n", "FOUR", {}),
                                              Device(9999, "EIGHTCHR", "ABCD", {3}),
                                              Device(0, "CAM 0", "C0", {})};
    devices[1].levels.fill(0);
    devices[4].levels.fill(7);
    // Holds pointers into devices, which must not grow from here on, as that could move its
    // elements.
    std::vector<const CSrcDestDeviceDef*> listed;
    for (const CSrcDestDeviceDef& device : devices)
        listed.push_back(&device);
    TextFileWriter asText;
    TextFileWriter inPlace;
    TextFileWriter asList;
    ASSERT_TRUE(asText.Open(dir.File("text.txt")));
    ASSERT_TRUE(inPlace.Open(dir.File("inplace.txt")));
    ASSERT_TRUE(asList.Open(dir.File("list.txt")));
    for (const bool leftAligned : {false, true})
    {
        for (const CSrcDestDeviceDef& device : devices)
        {
            // DeviceLine pads a name while its LF is still one character, and Write then makes it
            // CR LF. The in-place writer has to pad by the same count although it puts out two
            // bytes.
            asText.Write(KorTextLines::DeviceLine(device, leftAligned));
            KorTextLines::WriteDeviceLine(inPlace, device, leftAligned);
        }
        KorTextLines::WriteDeviceLines(asList, listed, leftAligned);
        // A list of one, matched by the single front line the other two files get below, so the
        // three files hold the same 8 device lines per alignment.
        KorTextLines::WriteDeviceLines(asList, std::span(listed).first(1), leftAligned);
        asText.Write(KorTextLines::DeviceLine(devices.front(), leftAligned));
        KorTextLines::WriteDeviceLine(inPlace, devices.front(), leftAligned);
    }
    // An empty list must add nothing, or list.txt would be longer than text.txt.
    KorTextLines::WriteDeviceLines(asList, {}, false);
    ASSERT_TRUE(asText.Close());
    ASSERT_TRUE(inPlace.Close());
    ASSERT_TRUE(asList.Close());
    EXPECT_EQ(ReadWholeFile(dir.File("inplace.txt")), ReadWholeFile(dir.File("text.txt")));
    EXPECT_EQ(ReadWholeFile(dir.File("list.txt")), ReadWholeFile(dir.File("text.txt")));
}

// A keypad line made straight in the file's text comes out as the line
// written through Write: names filled, never cut, an LF as CR LF.
TEST(KorTextLinesTest, AKeypadLineWrittenInPlaceIsTheLineWrittenAsText)
{
    const std::vector<std::array<std::string, 3>> lines = {{"CAM", "C", "01"},        {"", "", "19"},
                                                           {"EIGHTCHR", "FOUR", "A"}, {"A LONGER NAME", "LONGER", "10"},
                                                           {"LF\nIN", "\n", "03"},    {"\r\n", "", ""}};
    TestTempDir dir;
    TextFileWriter asText;
    TextFileWriter inPlace;
    ASSERT_TRUE(asText.Open(dir.File("text.txt")));
    ASSERT_TRUE(inPlace.Open(dir.File("inplace.txt")));
    for (const auto& [group, group4, unit] : lines)
    {
        asText.Write(KorTextLines::KeypadLine(group, group4, unit));
        KorTextLines::WriteKeypadLine(inPlace, group, group4, unit);
    }
    ASSERT_TRUE(asText.Close());
    ASSERT_TRUE(inPlace.Close());
    EXPECT_EQ(ReadWholeFile(dir.File("inplace.txt")), ReadWholeFile(dir.File("text.txt")));
    // Comparing the files shows that both ways agree; this literal fixes what they agree on.
    EXPECT_EQ(KorTextLines::KeypadLine("CAM", "C", "01"), "CAM     ,C   ,01\n");
}

TEST(KorTextLinesTest, LevelMapPicksThePhysicalSlotAndUnmappedLevelsGiveMinusOne)
{
    const CSrcDestDeviceDef device = Device(3, "VTR   01", "V 01", {4});
    std::array<int, 16> levelMap{};
    levelMap.fill(-1);
    // The index is the column and the value is the slot to read: column 2 reads slot 4, which is
    // in use, and gives the key, 3. Column 5 reads slot 0, which is unused. Column 4 is unmapped,
    // so it gives -1 although slot 4 is in use.
    levelMap[2] = 4;
    levelMap[5] = 0;
    const auto values = KorTextLines::MappedValues(device, levelMap);
    EXPECT_EQ(values[2], 3);
    EXPECT_EQ(values[5], -1);
    EXPECT_EQ(values[4], -1);
}

TEST(KorTextLinesTest, KeyLinesAlignTheNumberAndRoleCodesTakeThreeDigits)
{
    // The number goes to the end of the column: "CAM 1" becomes "CAM", four blanks and "1", 8
    // characters in all. "SAT    1" already fills the column and stays as it is.
    EXPECT_EQ(KorTextLines::KeyLine(Device(1, "CAM 1", "C 1", {}), 26), "CAM    1,C  1,26,Y\n");
    EXPECT_EQ(KorTextLines::KeyLine(Device(1, "SAT    1", "S  1", {}), 116), "SAT    1,S  1,116,Y\n");
    EXPECT_EQ(KorTextLines::BlankKeyLine(), "        ,    ,  ,Y\n");
    EXPECT_EQ(KorTextLines::Placeholder(2), "        ,    ,    \n");
}

TEST(KorTextLinesTest, KeySectionListsTheKeysWithDevicesOrItsBlankLine)
{
    const CSrcDestDeviceDef camera = Device(1, "CAM 1", "C 1", {});
    const std::string start = KorTextLines::KeySectionStart("[KEYS]");
    // A null device gives no line while another key has a device; when none has, one blank key
    // line stands in. Two empty lines close the section either way.
    EXPECT_EQ(KorTextLines::KeySection("[KEYS]", {{nullptr, 26}, {&camera, 27}}), start + "CAM    1,C  1,27,Y\n\n\n");
    EXPECT_EQ(KorTextLines::KeySection("[KEYS]", {{nullptr, 26}}), start + "        ,    ,  ,Y\n\n\n");
    EXPECT_EQ(KorTextLines::KeypadLine("CAM", "C", "0A"), "CAM     ,C   ,0A\n");
    EXPECT_EQ(KorTextLines::KeypadLine("CAMERAS 9", "CAMS", "16"), "CAMERAS 9,CAMS,16\n");
}
