/*
 * Checks the rectangles that the face geometry classes compute from a view's width and a top edge
 * or free area, without painting anything. Integer division gives a whole-pixel key size, and keys
 * are laid out in rows from it. The cases cover narrow and wide views, the gaps between panels or
 * modules, and the areas around the keys.
 */
#include "Zeb1FaceGeometry.h"
#include "Zeb36FaceGeometry.h"
#include "Zeb48FaceGeometry.h"
#include "Zeb64FaceGeometry.h"

#include <gtest/gtest.h>

namespace
{
ButtonRect Client(int width)
{
    return {0, 0, width, 700};
}
} // namespace

TEST(Zeb1FaceGeometry, TwoRowsOfTwentyTwoUnitsAtTwoWidths)
{
    // 660: S = 30 - 0; 1100: S = 50 - 1.
    for (const auto& [width, unit] : {std::pair{660, 30}, std::pair{1100, 49}})
    {
        SCOPED_TRACE(width);
        // With true, both rows open with a key three units wide and go on with 19 single ones: 20
        // keys in 22 units.
        const std::vector<ButtonRect> zeb1 = Zeb1FaceGeometry::KeyRects(width, 100, true);
        ASSERT_EQ(zeb1.size(), 40u);
        EXPECT_EQ(zeb1[0], (ButtonRect{0, 100, 3 * unit, 100 + unit}));
        EXPECT_EQ(zeb1[1], (ButtonRect{3 * unit, 100, 4 * unit, 100 + unit}));
        EXPECT_EQ(zeb1[19].right, 22 * unit);
        EXPECT_EQ(zeb1[20], (ButtonRect{0, 100 + unit, 3 * unit, 100 + 2 * unit}));
        EXPECT_EQ(zeb1[39].right, 22 * unit);

        // With false the lower row holds 22 single keys instead, so 20 + 22 = 42.
        const std::vector<ButtonRect> zeb2 = Zeb1FaceGeometry::KeyRects(width, 100, false);
        ASSERT_EQ(zeb2.size(), 42u);
        EXPECT_EQ(zeb2[20], (ButtonRect{0, 100 + unit, unit, 100 + 2 * unit}));
        EXPECT_EQ(zeb2[41].right, 22 * unit);
    }
    // Integer division gives 30 / 4 = 7 and 7 / 3 = 2. The left edge stays at 0; the other three
    // move out by 2.
    const int margin = (30 / 4) / 3;
    EXPECT_EQ(Zeb1FaceGeometry::Frame(660, 100), (ButtonRect{0, 100 - margin, 660 + margin, 160 + margin}));
}

TEST(Zeb1FaceGeometry, ANarrowViewGivesEmptyKeys)
{
    // 21 pixels are fewer than the 22 units of a row, so the unit must come out as 0 and not
    // negative.
    for (const ButtonRect& rect : Zeb1FaceGeometry::KeyRects(21, 10, true))
    {
        EXPECT_EQ(rect.left, rect.right);
    }
}

TEST(Zeb48FaceGeometry, TwoRowsOfEightSquares)
{
    for (const int width : {400, 1000})
    {
        const int unit = width / 20;
        const std::vector<ButtonRect> keys = Zeb48FaceGeometry::KeyRects(Client(width), 90);
        ASSERT_EQ(keys.size(), 16u);
        EXPECT_EQ(keys[0], (ButtonRect{10, 90, 10 + unit, 90 + unit}));
        EXPECT_EQ(keys[7], (ButtonRect{10 + 7 * unit, 90, 10 + 8 * unit, 90 + unit}));
        EXPECT_EQ(keys[8], (ButtonRect{10, 90 + unit, 10 + unit, 90 + 2 * unit}));
        EXPECT_EQ(Zeb48FaceGeometry::KeyArea(Client(width), 90), (ButtonRect{0, 90, 20 * unit, 90 + 2 * unit}));
    }
    // The grid keeps 20 pixels from both sides and from the 130 above it; the 65 is taken off the
    // height, 700 - 65 = 635.
    EXPECT_EQ(Zeb48FaceGeometry::GridRoom(Client(400), 130, 65), (ButtonRect{20, 150, 380, 635}));
}

TEST(Zeb36FaceGeometry, TwoOrFourRowsWithAGapBetweenThePanels)
{
    const int unit = 880 / 22;
    const std::vector<ButtonRect> zeb36 = Zeb36FaceGeometry::KeyRects(Client(880), 60, 2);
    ASSERT_EQ(zeb36.size(), 44u);
    EXPECT_EQ(zeb36[0], (ButtonRect{0, 110, unit, 110 + unit}));
    EXPECT_EQ(zeb36[22], (ButtonRect{0, 110 + unit, unit, 110 + 2 * unit}));
    const std::vector<ButtonRect> zeb362 = Zeb36FaceGeometry::KeyRects(Client(440), 60, 4);
    ASSERT_EQ(zeb362.size(), 88u);
    // One row's height stays free between the panels, so the third key row starts at step 3: 110 +
    // 60 = 170.
    EXPECT_EQ(zeb362[44].top, 110 + 3 * 20);
    EXPECT_EQ(zeb362[87], (ButtonRect{21 * 20, 110 + 4 * 20, 22 * 20, 110 + 5 * 20}));
}

TEST(Zeb64FaceGeometry, NarrowViewShowsTwoModulesPerRowPair)
{
    const ButtonRect free{0, 0, 640, 80};
    const std::vector<ButtonRect> keys = Zeb64FaceGeometry::KeyRects(Client(640), free, 4);
    ASSERT_EQ(keys.size(), 64u);
    // The keys start 5 pixels below the free area, which ends at 80.
    EXPECT_EQ(keys[0], (ButtonRect{0, 85, 40, 125}));
    EXPECT_EQ(keys[15], (ButtonRect{600, 85, 640, 125}));
    EXPECT_EQ(keys[16].top, 125);
    // A two-pixel gap after each module pair.
    EXPECT_EQ(keys[32].top, 85 + 80 + 2);
    EXPECT_EQ(keys[63], (ButtonRect{600, 167 + 40, 640, 167 + 80}));
}

TEST(Zeb64FaceGeometry, WideViewsMoveTheThirdAndFourthModules)
{
    const ButtonRect free{0, 0, 1300, 80};
    const std::vector<ButtonRect> wide = Zeb64FaceGeometry::KeyRects(Client(1300), free, 4);
    EXPECT_EQ(wide[0].top, 150);
    // A module is eight keys of 40 wide, so the third starts at 640 and the fourth at 960, ending
    // at 1280.
    EXPECT_EQ(wide[32], (ButtonRect{640, 150, 680, 190}));
    EXPECT_EQ(wide[40], (ButtonRect{960, 150, 1000, 190}));
    EXPECT_EQ(wide[63], (ButtonRect{1240, 190, 1280, 230}));

    // Between 960 and 1280 only the third module moves; the fourth starts rows 2 and 3.
    const std::vector<ButtonRect> middle = Zeb64FaceGeometry::KeyRects(Client(1000), {0, 0, 1000, 80}, 8);
    EXPECT_EQ(middle[0].top, 85);
    EXPECT_EQ(middle[32], (ButtonRect{640, 85, 680, 125}));
    EXPECT_EQ(middle[40], (ButtonRect{0, 167, 40, 207}));
    EXPECT_EQ(middle[56], (ButtonRect{0, 207, 40, 247}));
    // Key 96 is key 32 of the second band of 64, four key rows and two gaps lower: 85 + 160 + 4 =
    // 249.
    EXPECT_EQ(middle[96], (ButtonRect{640, 85 + 4 * 40 + 4, 680, 85 + 5 * 40 + 4}));
}

TEST(Zeb64FaceGeometry, Areas)
{
    const ButtonRect free{0, 0, 640, 80};
    // The box shrinks with the view but stays half as high as wide: 120 by 60 here, 36 by 18 at
    // width 200.
    EXPECT_EQ(Zeb64FaceGeometry::DefaultDestinationArea(Client(640), free), (ButtonRect{206, 10, 326, 70}));
    EXPECT_EQ(Zeb64FaceGeometry::DefaultDestinationArea(Client(200), free), (ButtonRect{62, 10, 98, 28}));
    EXPECT_EQ(Zeb64FaceGeometry::InfoStripArea(free), (ButtonRect{210, 68, 540, 80}));
    EXPECT_EQ(Zeb64FaceGeometry::KeyArea(Client(640), free), (ButtonRect{0, 85, 800, 165}));
}
