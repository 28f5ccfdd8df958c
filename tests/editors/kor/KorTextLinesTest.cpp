/*
 * Checks the text lines made from a device definition, character by character: rows with 16 level
 * columns, key assignment lines and their blank forms. It also checks the layout of the panel face
 * for one size. The devices are built by a helper that fills in just the names, the number and the
 * levels in use.
 */
#include "CSrcDestDeviceDef.h"
#include "KorMxFace.h"
#include "KorTextLines.h"

#include <gtest/gtest.h>

namespace
{

// Slot n in use gets port 100 + n, a value unlike the device numbers in these tests, so a line
// that printed the port instead of the number would show it.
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
    // Slots 0 and 2 are in use, so the first and third columns show the device number 7 and the
    // others -1, each 4 wide.
    const CSrcDestDeviceDef device = Device(7, "CAM 7", "C7", {0, 2});
    const auto values = KorTextLines::SlotValues(device);
    EXPECT_EQ(KorTextLines::DeviceLine(device, values, false),
              "CAM 7   ,C7  ,   7,  -1,   7,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1,  -1\n");
    EXPECT_EQ(KorTextLines::DeviceLine(device, values, true),
              "CAM 7   ,C7  ,7   ,-1  ,7   ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  ,-1  \n");
}

TEST(KorTextLinesTest, LevelMapPicksThePhysicalSlotAndUnmappedLevelsGiveMinusOne)
{
    const CSrcDestDeviceDef device = Device(3, "VTR   01", "V 01", {4});
    std::array<int, 16> levelMap{};
    levelMap.fill(-1);
    // Level 2 looks at slot 4, which is in use, and gives the device number 3. Level 5 looks at
    // slot 0, which is empty, and level 4 has no mapping although slot 4 itself is in use; both
    // give -1.
    levelMap[2] = 4;
    levelMap[5] = 0;
    const auto values = KorTextLines::MappedValues(device, levelMap);
    EXPECT_EQ(values[2], 3);
    EXPECT_EQ(values[5], -1);
    EXPECT_EQ(values[4], -1);
}

TEST(KorTextLinesTest, KeyLinesAlignTheNumberAndRoleCodesTakeThreeDigits)
{
    // The number moves to the right end of its name field: "CAM 1" becomes "CAM    1" in 8 columns
    // and "C 1" becomes "C  1" in 4.
    EXPECT_EQ(KorTextLines::KeyLine(Device(1, "CAM 1", "C 1", {}), 26), "CAM    1,C  1,26,Y\n");
    EXPECT_EQ(KorTextLines::KeyLine(Device(1, "SAT    1", "S  1", {}), 116), "SAT    1,S  1,116,Y\n");
    EXPECT_EQ(KorTextLines::BlankKeyLine(), "        ,    ,  ,Y\n");
    EXPECT_EQ(KorTextLines::Placeholder(2), "        ,    ,    \n");
}

TEST(KorMxFaceTest, GeometryOfAThousandPixelView)
{
    const KorMxFace::Geometry face = KorMxFace::Compute(0, 1000, 50);
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(face.body, (ButtonRect{0, 50, 1000, 250}));
    EXPECT_EQ(face.keys[0], (ButtonRect{650, 50, 700, 100}));
    EXPECT_EQ(face.keys[27], (ButtonRect{950, 200, 1000, 250}));
    EXPECT_EQ(face.keys[28], (ButtonRect{25, 150, 75, 200}));
    EXPECT_EQ(face.keys[29], (ButtonRect{25, 200, 75, 250}));
    EXPECT_EQ(face.keys[30].left, 100);
    EXPECT_EQ(face.keys[31].left, 165);
    EXPECT_EQ(face.keys[32].left, 230);
    EXPECT_EQ(face.keys[37], (ButtonRect{555, 150, 605, 200}));
    EXPECT_EQ(face.surround, (ButtonRect{12, 62, 638, 138}));
    EXPECT_EQ(face.display, (ButtonRect{18, 68, 118, 93}));
    EXPECT_EQ(face.levelWindows[0], (ButtonRect{75, 107, 175, 132}));
    EXPECT_EQ(face.levelWindows[1], (ButtonRect{140, 68, 240, 93}));
    EXPECT_EQ(face.levelLines[1].x, 190);
    EXPECT_EQ(face.levelLines[1].fromY, 131);
    EXPECT_EQ(face.levelLines[1].toY, 96);
    EXPECT_EQ(face.levelLines[0].x, -1);
    EXPECT_EQ(face.modelLabel, (ButtonRect{525, 200, 625, 250}));
}
