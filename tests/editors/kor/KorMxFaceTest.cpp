/*
 * Pins the face layout that Compute returns for the arguments 0, 1000 and 50: a body 1000 wide and
 * 200 high, with square keys of 50.
 */
#include "KorMxFace.h"

#include <gtest/gtest.h>

TEST(KorMxFaceTest, GeometryOfAThousandPixelView)
{
    const KorMxFace::Geometry face = KorMxFace::Compute(0, 1000, 50);
    EXPECT_EQ(face.body, (ButtonRect{0, 50, 1000, 250}));
    EXPECT_EQ(face.keys[0], (ButtonRect{650, 50, 700, 100}));
    EXPECT_EQ(face.keys[27], (ButtonRect{950, 200, 1000, 250}));
    EXPECT_EQ(face.keys[28], (ButtonRect{25, 150, 75, 200}));
    EXPECT_EQ(face.keys[29], (ButtonRect{25, 200, 75, 250}));
    // Keys 30 to 37 stand 65 apart: key 32 begins at 100 + 2 * 65 = 230 and key 37 at 100 + 7 * 65
    // = 555.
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
