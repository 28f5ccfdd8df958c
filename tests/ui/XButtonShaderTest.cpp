/*
 * Checks the parts that make up a shaded button face: the random noise, the palette ramp, the
 * bitmap format and the finished set of faces. The generator is passed in by the caller, so a
 * fresh one gives a repeatable sequence.
 */
#include "XButtonShader.h"

#include <gtest/gtest.h>

TEST(XButtonShader, NoiseStaysWithinTheGranularity)
{
    CCrtRand random;
    int lowest = 0;
    int highest = 0;
    for (int draw = 0; draw < 100000; ++draw)
    {
        const int noise = XButtonShader::Noise(random, 8);
        lowest = std::min(lowest, noise);
        highest = std::max(highest, noise);
    }
    // Both ends must turn up: the range includes -8 and 8, and 100000 draws make a miss
    // practically impossible.
    EXPECT_EQ(lowest, -8);
    EXPECT_EQ(highest, 8);
}

TEST(XButtonShader, TheRunTimeGeneratorSequence)
{
    CCrtRand random;
    // These are the first values of the Windows C runtime's rand with seed 1.
    EXPECT_EQ(random.Next(), 41);
    EXPECT_EQ(random.Next(), 18467);
    EXPECT_EQ(random.Next(), 6334);
}

TEST(XButtonShader, PaletteRampsFromShadowThroughFaceToHighlight)
{
    XButtonDib face;
    face.Create(10, 10, 8);
    XButtonShader::FillPalette(face, {0x404040, 0xC0C0C0, 0xFFFFFF});
    EXPECT_EQ(face.PaletteEntry(0), 0x404040u);
    EXPECT_EQ(face.PaletteEntry(128), 0xC0C0C0u) << "written twice, the second value kept";
    EXPECT_EQ(face.PaletteEntry(255), 0xFFFFFFu);
    // At 100 percent the blend colour replaces the entry completely.
    face.BlendPalette(0x0000FF, 100);
    EXPECT_EQ(face.PaletteEntry(7), 0x0000FFu);
}

TEST(XButtonShader, BitmapDepthsRowsAndFaces)
{
    XButtonDib dib;
    // A depth is raised to the next of 1, 4, 8 and 24, and 32 comes down to 24.
    const std::pair<int, int> depths[] = {{0, 1}, {1, 1}, {3, 4}, {4, 4}, {8, 8}, {9, 24}, {32, 24}};
    for (const auto& [asked, made] : depths)
    {
        dib.Create(5, 2, asked);
        EXPECT_EQ(dib.BitCount(), made) << asked;
    }
    dib.Create(5, 2, 8);
    // Five pixels of one byte each are padded to a multiple of four.
    EXPECT_EQ(dib.RowBytes(), 8);
    EXPECT_EQ(dib.PaletteSize(), 256);
    CCrtRand random;
    const XButtonShader::Faces faces =
        XButtonShader::Build(60, 24, 8, 30, 15, 0x00FF00, {0x404040, 0xC0C0C0, 0xFFFFFF}, random);
    EXPECT_TRUE(faces.normal.IsValid());
    EXPECT_EQ(faces.pressed.PaletteEntry(200), faces.hover.PaletteEntry(200));
    EXPECT_NE(faces.hover.PaletteEntry(10), faces.normal.PaletteEntry(10)) << "hover is lit";
    EXPECT_EQ(faces.disabled.Index(30, 12), faces.normal.Index(30, 12));
}
