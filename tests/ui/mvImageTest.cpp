/*
 * Tests how mvImage loads, fits, zooms, scrolls and draws a picture against a fake window. The
 * picture asks the window for its client size and sets its scroll bars, and the fake shrinks the
 * client area in response, so the two affect each other. Most tests save a picture to a temporary
 * folder, load it and compare the resulting rectangle and zoom.
 */
#include "mvImage.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <fstream>

namespace
{

// A window whose client area loses a bar's thickness while that bar shows.
class FakeWindow : public IPictureWindow
{
public:
    static constexpr int kBar = 16;

    explicit FakeWindow(QSize area) : area(area) {}
    // A vertical bar costs width and a horizontal one costs height, so the indexes are crossed. An
    // area of 300 x 200 with both bars leaves 284 x 184.
    QSize ClientSize() const override { return area - QSize(bars[1].visible ? kBar : 0, bars[0].visible ? kBar : 0); }
    void SetScrollBar(Qt::Orientation orientation, const ScrollBar& bar) override
    {
        bars[orientation == Qt::Horizontal ? 0 : 1] = bar;
    }
    void Redraw(bool) override { ++redraws; }

    QSize area;
    ScrollBar bars[2];
    int redraws = 0;
};

// Writes to the same file name on each call, so a second picture in the same folder replaces the
// first.
std::string SavePicture(const TestTempDir& folder, QSize size, int dpiX = 96, int dpiY = 96)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // QImage stores resolution in dots per metre, and an inch is 0.0254 m. Adding 0.5 rounds to
    // nearest: 96 dpi gives 3780.
    image.setDotsPerMeterX(static_cast<int>(dpiX / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(dpiY / 0.0254 + 0.5));
    const std::string path = folder.File("picture.png");
    image.save(QString::fromStdString(path));
    return path;
}

} // namespace

TEST(mvImage, FitsThePictureIntoTheArea)
{
    TestTempDir folder;
    const std::string path = SavePicture(folder, {400, 300});
    struct Case
    {
        QSize area;
        QRect shown;
        double zoom;
    };
    // A picture smaller than the area is centred but not enlarged: (600 - 400) / 2 = 100. In the
    // narrow area the width limits the zoom to 50, and the 150 rows are centred at (300 - 150) / 2
    // = 75.
    const Case cases[] = {{{600, 300}, {100, 0, 400, 300}, 100}, {{200, 300}, {0, 75, 200, 150}, 50}};
    for (const Case& test : cases)
    {
        FakeWindow window(test.area);
        mvImage picture(window);
        ASSERT_TRUE(picture.Load(path));
        picture.FitToWindow();
        EXPECT_EQ(picture.DisplayRect(), test.shown);
        EXPECT_DOUBLE_EQ(picture.Zoom(), test.zoom);
    }
}

TEST(mvImage, NaturalSizeFollowsTheResolution)
{
    // The axis with the higher resolution is reduced to match the other: 600 * 150 / 300 = 300,
    // while the height stays at 600.
    EXPECT_EQ(mvImage::NaturalSize({600, 600}, 300, 150), QSize(300, 600));
    EXPECT_EQ(mvImage::NaturalSize({600, 600}, 150, 300), QSize(600, 300));
    EXPECT_EQ(mvImage::NaturalSize({600, 600}, 0, 96), QSize(600, 600)) << "no resolution counts as 96";
    EXPECT_EQ(mvImage::NaturalSize({1, 1}, 72, 300), QSize(1, 1)) << "never below 1 x 1";
    EXPECT_EQ(mvImage::NaturalSize({0, 5}, 96, 96), QSize(1, 1));
}

TEST(mvImage, ZoomStepsStopAtTheirLimits)
{
    TestTempDir folder;
    FakeWindow window({1000, 1000});
    mvImage picture(window);
    ASSERT_TRUE(picture.Load(SavePicture(folder, {100, 100})));
    // Steps are 10 points of zoom, so 50 of them would pass 490 from any positive start, and the
    // 60 below would fall well under 20.
    for (int step = 0; step < 50; ++step)
        picture.ZoomIn();
    EXPECT_DOUBLE_EQ(picture.Zoom(), 490);
    EXPECT_TRUE(picture.IsZoomed());
    for (int step = 0; step < 60; ++step)
        picture.ZoomOut();
    EXPECT_DOUBLE_EQ(picture.Zoom(), 20);
    EXPECT_EQ(picture.DisplayRect().size(), QSize(20, 20));
}

TEST(mvImage, ScrollingAZoomedPicture)
{
    TestTempDir folder;
    FakeWindow window({300, 200});
    mvImage picture(window);
    ASSERT_TRUE(picture.Load(SavePicture(folder, {400, 300})));
    // Fitting 400 x 300 into 300 x 200 gives a zoom of about 66.7. One step more makes the picture
    // about 307 x 230, too large both ways, so both bars must appear.
    picture.FitToWindow();
    const double fitted = picture.Zoom();
    picture.ZoomIn();
    EXPECT_DOUBLE_EQ(picture.Zoom(), fitted + 10);
    ASSERT_TRUE(window.bars[0].visible);
    ASSERT_TRUE(window.bars[1].visible);
    // Read after zooming, because the visible bars have already reduced the client area the scroll
    // limits depend on.
    const QSize client = window.ClientSize();
    const int width = picture.DisplayRect().width();
    picture.OnHScroll(mvImage::kThumbTrack, 10);
    EXPECT_EQ(picture.DisplayRect().left(), -10);
    EXPECT_EQ(window.bars[0].position, 10);
    for (int step = 0; step < 40; ++step)
        picture.OnHScroll(mvImage::kLineDown, 0);
    // Scrolling ends one pixel beyond the picture's right edge. With a width of 307 that is 284 -
    // 307 - 1 = -24.
    EXPECT_EQ(picture.DisplayRect().left(), client.width() - width - 1);
    const int top = picture.DisplayRect().top();
    picture.OnVScroll(mvImage::kPageUp, 0);
    // A page is one client height, and the top edge never moves below 0, so paging up cannot open
    // a gap above the picture.
    EXPECT_EQ(picture.DisplayRect().top(), std::min(0, top + client.height()));
}

TEST(mvImage, AnAnimatedGifShowsItsFirstFrame)
{
    static constexpr unsigned char kTwoFrames[] = {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x04, 0x00, 0x80, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00,
        0xFF, 0x00, 0x21, 0xFF, 0x0B, 0x4E, 0x45, 0x54, 0x53, 0x43, 0x41, 0x50, 0x45, 0x32, 0x2E, 0x30, 0x03,
        0x01, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00,
        0x04, 0x00, 0x04, 0x00, 0x00, 0x02, 0x0A, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA0, 0x00,
        0x00, 0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x04,
        0x00, 0x00, 0x02, 0x0A, 0x4C, 0x12, 0x11, 0x11, 0x11, 0x11, 0x42, 0x08, 0xA1, 0x00, 0x00, 0x3B};
    TestTempDir folder;
    const std::string path = folder.File("animated.gif");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kTwoFrames), sizeof kTwoFrames);
    FakeWindow window({8, 8});
    mvImage picture(window);
    ASSERT_TRUE(picture.Load(path));
    picture.FitToWindow();
    QImage shown(8, 8, QImage::Format_RGB32);
    {
        // The inner scope ends the painter before the image's pixels are read.
        QPainter painter(&shown);
        picture.Draw(painter, true);
    }
    EXPECT_EQ(shown.pixelColor(4, 4), QColor(Qt::red)) << "frame 0 is red, frame 1 green";
}

TEST(mvImage, AnUnreadableFileIsReported)
{
    TestTempDir folder;
    std::ofstream(folder.File("broken.png")) << "not a picture";
    // Must exist before Load, which reports the failure in a message box as well as by returning
    // false.
    ScriptedMessageBoxResponder messages;
    FakeWindow window({8, 8});
    mvImage picture(window);
    EXPECT_FALSE(picture.Load(folder.File("broken.png")));
    EXPECT_FALSE(picture.IsReady());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Image load failed !"});
}
