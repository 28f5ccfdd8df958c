/*
 * Draws labels through the labeler onto a device that records texts and images instead of showing
 * them, then compares the recorded strings, positions and colours. Expected positions are computed
 * from the metrics of the same font on the same device, so they hold whatever font the system
 * supplies. Tests that draw several times clear the device in between or count on. Small icons and
 * registered bitmaps are shared settings, which the tests put back themselves.
 */
#include "CBitmapResources.h"
#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CLabeler.h"
#include "RecordingPaintDevice.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A painter on a recording device with a fixed-width font.
class LabelerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The painter has to be active on the device before a font can be set on it.
        painter.begin(&device);
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(16);
        painter.setFont(font);
        // A font without usable widths would make the fitting tests below meaningless, so the
        // set-up stops here.
        ASSERT_GE(Width("M"), 4);
    }
    int Width(const std::string& text) const
    {
        // Measured against the recording device, not the screen, so the result matches what the
        // labeler sees while painting.
        return QFontMetrics(painter.font(), &device).horizontalAdvance(QString::fromStdString(text));
    }
    std::vector<QString> Drawn() const
    {
        std::vector<QString> texts;
        for (const auto& text : device.Texts())
            texts.push_back(text.text);
        return texts;
    }
    // The top of a text drawn centred on y.
    int TopFor(int centreY) const
    {
        const QFontMetrics metrics(painter.font(), &device);
        return centreY - metrics.height() / 2;
    }
    int BaselineTop(std::size_t index) const
    {
        // A text is recorded at its baseline; taking off the ascent gives its top, which TopFor
        // computes from the centre line.
        return static_cast<int>(device.Texts()[index].position.y()) - QFontMetrics(painter.font(), &device).ascent();
    }

    RecordingPaintDevice device;
    // Declared after the device and therefore destroyed before it, which ends the painting while
    // the device still exists.
    QPainter painter;
    CLabeler labeler;
};

TEST_F(LabelerTest, NameInANarrowingKeyShrinksItsPartsBeforeCuttingTheEnd)
{
    // The steps in order: the prefix loses a letter, the number its leading zero, then the blank
    // goes, then the number, and last the prefix is cut again. The blanks around and inside the
    // given name shrink to one between the parts.
    const std::vector<std::string> tries = {"SAT 01", "SA 01", "SA 1", "SA1", "SA", "S"};
    for (const std::string& expected : tries)
    {
        device.Clear();
        // One unit wider than the expected text, because a text must be narrower than its key to
        // fit.
        const ButtonRect key{0, 0, Width(expected) + 1, 20};
        EXPECT_EQ(labeler.DrawNameLabel(painter, key, "  SAT   01 ", 0, 0xFFFFFF, 1, 0), 1);
        ASSERT_EQ(device.Texts().size(), 1u) << expected;
        EXPECT_EQ(device.Texts()[0].text.toStdString(), expected);
    }
    device.Clear();
    labeler.DrawNameLabel(painter, ButtonRect{0, 0, Width("SAT 0") + 1, 20}, "SAT   01", 0, 0, 2, 0);
    EXPECT_EQ(Drawn(), std::vector<QString>{"SAT 0"}) << "any other mode cuts the normalised name from the end";
}

TEST_F(LabelerTest, KnownDevicesShowTheirGroupLabelUnknownOnesTheirOwnPrefix)
{
    CJR4Editor model;
    GroupName group;
    group.name = "CAMERA";
    group.extensionSize = 2;
    const int groupId = model.AddGroup(group);
    CSrcDestDeviceDef camera;
    camera.key = 4;
    camera.longName = "CAM   01";
    camera.group = groupId;
    camera.inUse = 1;
    ASSERT_GE(model.Sources().AddDevice(camera), 0);
    // Both strings go in as the full name and come back changed: label as the group's name, number
    // as what is drawn after it.
    std::string label = "CAM   01";
    std::string number = "CAM   01";
    ASSERT_EQ(model.GetDeviceGroupLabel(4, label, number, 0, 1), 1);
    ASSERT_EQ(label, "CAMERA");

    const CLabeler withModel(&model);
    const ButtonRect wide{0, 0, 400, 20};
    // The last argument picks the list to look in: with 1 the camera is found among the sources
    // and gets its group label, with 2 it is looked up among the destinations and falls back to
    // its own prefix.
    withModel.DrawNameLabel(painter, wide, "CAM   01", 0, 0, 1, 1);
    withModel.DrawNameLabel(painter, wide, "CAM   01", 0, 0, 1, 2);
    withModel.DrawNameLabel(painter, wide, "VTR   07", 0, 0, 1, 1);
    EXPECT_EQ(Drawn(), (std::vector<QString>{QString::fromStdString(label + " " + number), "CAM 01", "VTR 07"}))
        << "the destination list does not hold the camera";
}

TEST_F(LabelerTest, TextExactlyAsWideAsTheKeyLosesOneCharacter)
{
    EXPECT_EQ(CLabeler::FitAndDrawText(painter, ButtonRect{10, 0, 10 + Width("ABCD"), 30}, "ABCD"), 1);
    EXPECT_EQ(Drawn(), std::vector<QString>{"ABC"});
    // The centre is that of the key, and half the width of the shortened text is taken from it, so
    // the text is centred anew after the cut.
    const int centreX = 10 + Width("ABCD") / 2;
    EXPECT_EQ(static_cast<int>(device.Texts()[0].position.x()), centreX - Width("ABC") / 2);
    EXPECT_EQ(BaselineTop(0), TopFor(15)) << "the text's top-left corner is the computed point";
}

TEST_F(LabelerTest, EmptyTextFitsAndDrawsNothingAKeyWithoutWidthDrawsNothing)
{
    // An empty text counts as fitting and returns 1 although nothing is recorded; in a key whose
    // left and right are equal even one letter is given up and 0 comes back.
    EXPECT_EQ(CLabeler::FitAndDrawText(painter, ButtonRect{0, 0, 40, 20}, ""), 1);
    EXPECT_EQ(CLabeler::FitAndDrawText(painter, ButtonRect{40, 0, 40, 20}, "A"), 0);
    EXPECT_TRUE(device.Texts().empty());
}

TEST_F(LabelerTest, ThreeBandsAreEqualTheNameBandsGiveTheRestToTheLast)
{
    // 34 high: bands of 11 and one unit left over, which only the name
    // bands cover.
    const ButtonRect key{0, 0, 200, 34};
    labeler.DrawThreeLineText(painter, key, "A", "B", "C", 0, 0xFFFFFF);
    ASSERT_EQ(device.Texts().size(), 3u);
    // A third of 34 is 11, so the bands are 0 to 11, 11 to 22 and 22 to 33; their centres in whole
    // numbers are 5, 16 and 27.
    EXPECT_EQ(BaselineTop(0), TopFor(5));
    EXPECT_EQ(BaselineTop(1), TopFor(16));
    EXPECT_EQ(BaselineTop(2), TopFor(27));
    device.Clear();
    // The mask 5 is 1 + 4 and selects the first and third lines. Colours carry red in the lowest
    // byte, so 0x0000FF is expected as pure red.
    labeler.DrawThreeLineTextEx(painter, key, "A", "B", "C", 0x000000, 0xFFFFFF, 0x0000FF, 5);
    ASSERT_EQ(device.Texts().size(), 3u);
    // Here the last band runs on to 34, and (22 + 34) / 2 gives 28 instead of 27.
    EXPECT_EQ(BaselineTop(2), TopFor(28));
    EXPECT_EQ(device.Texts()[0].pen, QColor(255, 0, 0)) << "mask bit 1: the alternate colour";
    EXPECT_EQ(device.Texts()[1].pen, QColor(0, 0, 0));
    EXPECT_EQ(device.Texts()[2].pen, QColor(255, 0, 0)) << "mask bit 4";
}

TEST_F(LabelerTest, TwoLinesSitAroundTheMiddleAndColoursAreRestored)
{
    painter.setPen(QColor(1, 2, 3));
    painter.setBackground(QColor(4, 5, 6));
    const int height = QFontMetrics(painter.font(), &device).boundingRect("Top").height();
    labeler.DrawLabel(painter, ButtonRect{0, 0, 200, 100}, "Top", "Low", 0x00FF00, 0x0000FF);
    ASSERT_EQ(device.Texts().size(), 2u);
    // The middle of the key is at 50. The upper line's band ends there and begins one unit more
    // than the text height above it: with a height of 11 it runs from 38 to 50 and is centred on
    // 44.
    EXPECT_EQ(BaselineTop(0), TopFor((50 - height - 1 + 50) / 2));
    EXPECT_EQ(device.Texts()[0].pen, QColor(0, 255, 0));
    // The pen and background set at the start must be back, since callers go on painting with the
    // same painter.
    EXPECT_EQ(painter.pen().color(), QColor(1, 2, 3));
    EXPECT_EQ(painter.background().color(), QColor(4, 5, 6));

    device.Clear();
    labeler.DrawLabel(painter, ButtonRect{0, 0, 200, 100}, "Only", "", 0, 0);
    ASSERT_EQ(device.Texts().size(), 1u);
    EXPECT_EQ(BaselineTop(0), TopFor(50)) << "one text uses the whole key";
}

TEST_F(LabelerTest, SmallIconsMeasureAndDrawInEightPointArial)
{
    // This setting is shared by everything that formats names, so it is switched off again before
    // the checks.
    CConfNameFormatter::SetSmallIcons(1);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(8);
    // A point size depends on the resolution, so the width is measured on the device that is
    // painted to.
    const int width = QFontMetrics(arial, &device).horizontalAdvance("WWWW");
    CLabeler::FitAndDrawText(painter, ButtonRect{0, 0, width + 1, 20}, "WWWW");
    CConfNameFormatter::SetSmallIcons(0);
    EXPECT_EQ(Drawn(), std::vector<QString>{"WWWW"});
    EXPECT_EQ(painter.font().pixelSize(), 16) << "the caller's font stays selected";
}

TEST_F(LabelerTest, WideBitmapIsClippedAndCentredNotScaled)
{
    QImage wide(40, 10, QImage::Format_RGB32);
    wide.fill(Qt::red);
    constexpr int kBitmap = 9001;
    CBitmapResources::Instance().Register(kBitmap, wide);
    EXPECT_EQ(labeler.DrawBitmapCentered(painter, 0, 0, 30, 20, kBitmap), 1);
    ASSERT_EQ(device.Images().size(), 1u);
    // The key is 30 wide and three units stay free on either side, which leaves 24 of the bitmap's
    // 40. It starts at (30 - 24) / 2 = 3 across and (20 - 10) / 2 = 5 down.
    EXPECT_EQ(device.Images()[0].source, QRectF(0, 0, 24, 10));
    EXPECT_EQ(device.Images()[0].target.topLeft(), QPointF(3, 5));

    // Filled with -1 so that values written by the call can be told from untouched ones: 7 + 40
    // gives 47 and 8 + 10 gives 18.
    ButtonRect covered{-1, -1, -1, -1};
    EXPECT_EQ(labeler.DrawBitmapAt(painter, 7, 8, kBitmap, &covered), 1);
    EXPECT_EQ(covered.right, 47);
    EXPECT_EQ(covered.bottom, 18);
    CBitmapResources::Instance().Remove(kBitmap);
    // With the bitmap removed both calls return 0, and the image count stays at the two drawn
    // before.
    EXPECT_EQ(labeler.DrawBitmapAt(painter, 7, 8, kBitmap, &covered), 0);
    EXPECT_EQ(labeler.DrawBitmapCentered(painter, 0, 0, 30, 20, kBitmap), 0);
    EXPECT_EQ(device.Images().size(), 2u);
}

} // namespace
