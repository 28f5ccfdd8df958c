/*
 * Checks the layout and the frames of the system diagram by painting into an image and reading
 * back pixels and device rectangles. Devices go into a real data store, while pictures, presence
 * and descriptions come from callbacks the fixture sets. Drawing writes each drawn device's
 * rectangle into the store, so a test has to paint before it asks for a position or a hit. The
 * label and scroll size functions are static and are tested without a store.
 */
#include "CQvlDataStore.h"
#include "CVarcEditor.h"
#include "ProgramFolder.h"
#include "ScriptedMessageBoxResponder.h"
#include "SystemOverviewPainter.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <set>

namespace
{

constexpr QRgb kBackground = 0xFF808080;
constexpr QRgb kPicture = 0xFF20A040;

// A store of its own, pictures of fixed sizes (the system picture 100 x 60,
// every device 40 x 30), devices on line unless listed, and descriptions
// from a table.
class SystemOverviewPainterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The override is global to the process, so TearDown clears it for the tests that follow.
        ProgramFolder::Override(varc_build::kBinDir);
        ASSERT_GE(store.OpenStore(folder.Path().string() + "/", "varcdatastore", 0), 0);
        painter.SetPictureSource(
            [this](int id)
            {
                const bool system = id == SystemOverviewPainter::kSystemPicture;
                // A null image has width and height 0, which exercises the division by the cell
                // width.
                if (system && systemPictureMissing)
                    return QImage();
                QImage picture(system ? QSize(100, 60) : QSize(40, 30), QImage::Format_ARGB32);
                picture.fill(kPicture);
                return picture;
            });
        painter.SetPresenceSource(
            [this](const std::string& name, const std::string& model, int type) {
                return SystemOverviewPainter::Presence{offLine.count(name) == 0, name, model, type};
            });
        painter.SetDescriptionSource([](const std::string&) { return std::string(); });
    }

    void TearDown() override { ProgramFolder::Override(""); }

    void Add(const std::string& name, int type, const std::string& model)
    {
        ASSERT_EQ(store.AddDeviceByFields(name, type, 1, model), 1) << name;
    }

    QImage Paint(int clientWidth)
    {
        // The image size is fixed; clientWidth alone decides how many columns fit, so a narrow
        // client can be tested without clipping the picture.
        QImage image(700, 500, QImage::Format_ARGB32);
        image.fill(kBackground);
        QPainter on(&image);
        painter.Draw(on, clientWidth);
        return image;
    }

    // A device that has not been drawn yields the default rectangle, which the tests use as proof
    // that it was skipped.
    DeviceRect Rect(const std::string& name)
    {
        DeviceRect rect;
        store.GetDeviceRect(name, rect);
        return rect;
    }

    TestTempDir folder;
    ScriptedMessageBoxResponder messages;
    CQvlDataStore store;
    // The painter is built on the store, so the store must be declared before it.
    SystemOverviewPainter painter{store};
    std::set<std::string> offLine;
    bool systemPictureMissing = false;
};

} // namespace

TEST_F(SystemOverviewPainterTest, EmptyStoreDrawsOnlyTheSystemPicture)
{
    const QImage image = Paint(400);
    // Every seventh pixel is enough to catch stray drawing and keeps the loop short. The picture
    // covers 5 to 104 across and 5 to 64 down.
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
        {
            const bool inPicture = x >= 5 && x < 105 && y >= 5 && y < 65;
            ASSERT_EQ(image.pixel(x, y), inPicture ? kPicture : kBackground) << x << "," << y;
        }
}

TEST_F(SystemOverviewPainterTest, PanelsWrapIntoTheNextRowAndCopiesAreNotDrawn)
{
    Add("P1", 4, "KOR-32");
    Add("P2", 4, "ZEB-64");
    Add("P3", 5, "DYM-30");
    std::string copy = "P1";
    // The name is changed in place into the key of an edit copy, so both P1 and its copy are in
    // the store.
    CVarcEditor::MakeStoreKey(copy);
    Add(copy, 4, "KOR-32");
    Paint(350); // two cells of (100 * 7) / 4 fit

    // The first panel row starts at the picture's right edge, one picture
    // height below it; the next row two picture heights further down.
    EXPECT_EQ(Rect("P1"), (DeviceRect{105, 125, 145, 155}));
    // Columns are counted with the system picture's cell, 350 / 175 = 2, but are spaced by the
    // device's own width: 40 * 7 / 4 = 70, so 105 + 70 = 175.
    EXPECT_EQ(Rect("P2"), (DeviceRect{175, 125, 215, 155}));
    EXPECT_EQ(Rect("P3"), (DeviceRect{105, 245, 145, 275}));
    EXPECT_EQ(Rect(copy), DeviceRect{}) << "an edit copy is not drawn";
    // The hit test works on the rectangles the painting left in the store; the point lies inside
    // 175 to 215 by 125 to 155.
    EXPECT_EQ(store.FindDeviceAtPoint(180, 130), store.FindDevice("P2"));
}

TEST_F(SystemOverviewPainterTest, WithoutPanelsSignalProcessorsStartBelowTheLastRowOfKindTwo)
{
    Add("A", 2, "KOR-2");
    Add("B", 2, "KOR-2");
    Add("C", 2, "KOR-2");
    Add("DSP", 3, "KOR-2");
    Paint(350); // two columns: kind 2 takes slots 2 and 3

    // A slot's top is 5 + slot * 120, twice the picture height per slot. A and B share slot 2 at
    // 245, C wraps to slot 3 at 365, and the processor follows in slot 4 at 485.
    EXPECT_EQ(Rect("A").top, 245);
    EXPECT_EQ(Rect("C").top, 365);
    EXPECT_EQ(Rect("DSP").top, 485);
}

TEST_F(SystemOverviewPainterTest, SelectedAndOffLineFrames)
{
    Add("ON", 4, "KOR-32");
    Add("OFF", 4, "KOR-32");
    Add("DSP", 3, "KOR-2");
    offLine = {"OFF", "DSP"};
    DeviceRect grown;
    DeviceRect previous;
    // The call needs both output rectangles, but only the selection it leaves in the store matters
    // here.
    store.SelectDeviceAt(store.FindDevice("ON"), grown, previous);
    QImage image = Paint(700);
    const DeviceRect on = Rect("ON");
    // Two frames are told apart by distance: the selection frame covers the pixel 5 outside the
    // corner, the inner one the pixel 2 outside.
    EXPECT_EQ(image.pixel(on.left - 5, on.top - 5), 0xFFFFFF00) << "yellow selection frame";
    EXPECT_EQ(image.pixel(on.left - 2, on.top - 2), 0xFF000000) << "black inner frame of a selected panel";
    const DeviceRect off = Rect("OFF");
    EXPECT_EQ(image.pixel(off.left - 2, off.top - 2), 0xFFFF0000) << "red off-line frame";
    EXPECT_EQ(image.pixel(off.left - 5, off.top - 5), kBackground);
    const DeviceRect dsp = Rect("DSP");
    EXPECT_EQ(image.pixel(dsp.left - 2, dsp.top - 2), 0xFFFF0000);

    store.SelectDeviceAt(store.FindDevice("OFF"), grown, previous);
    image = Paint(700);
    // The rectangle from the first painting still applies, since selecting a device does not move
    // it.
    EXPECT_EQ(image.pixel(off.left - 5, off.top - 5), 0xFFFFFF00);
    EXPECT_EQ(image.pixel(off.left - 2, off.top - 2), 0xFFFF0000) << "off line wins over the black frame";
}

TEST_F(SystemOverviewPainterTest, ControllerSitsRightOfThePictureAndAMissingPictureDividesNothing)
{
    Add("CTRL", 1, "JR4-REV-02");
    Paint(400);
    // The cell is 100 * 7 / 4 = 175 wide; a third of it, 58 in whole numbers, is the gap after the
    // picture's right edge at 105.
    EXPECT_EQ(Rect("CTRL"), (DeviceRect{105 + 175 / 3, 8, 105 + 175 / 3 + 40, 38}));

    Add("P1", 4, "KOR-32");
    Add("P2", 4, "KOR-32");
    Paint(400);
    EXPECT_EQ(Rect("P2").left, Rect("P1").left + 70);
    systemPictureMissing = true;
    Paint(400);
    EXPECT_EQ(Rect("P2").left, Rect("P1").left) << "one column when the picture has no width";
}

TEST(SystemOverviewDescription, LongDescriptionsAreCutAndMovedBelowTheName)
{
    ButtonRect rect{10, 100, 50, 101};
    // Fifteen characters become the first twelve plus three dots. The rectangle grows by 100 to
    // each side and its top moves down by 35, or by 28 when the flag is true as below; an empty
    // text leaves it alone.
    EXPECT_EQ(SystemOverviewPainter::DescriptionLabel("ABCDEFGHIJKLMNO", false, rect), "ABCDEFGHIJKL...");
    EXPECT_EQ(rect, (ButtonRect{-90, 135, 150, 101}));
    ButtonRect small{10, 100, 50, 101};
    EXPECT_EQ(SystemOverviewPainter::DescriptionLabel("Twelve chars", true, small), "Twelve chars");
    EXPECT_EQ(small.top, 128);
    ButtonRect kept{10, 100, 50, 101};
    EXPECT_EQ(SystemOverviewPainter::DescriptionLabel("", false, kept), "");
    EXPECT_EQ(kept, (ButtonRect{10, 100, 50, 101}));
}

TEST(SystemOverviewScroll, ExtentCountsRowsPerKindWithAtLeastFiveColumnsAndRows)
{
    const DeviceRect icon{0, 0, 100, 90};
    // Only one column of 175 fits into 300, so the minimum of five applies to columns and rows
    // alike.
    EXPECT_EQ(SystemOverviewPainter::ScrollExtent({}, icon, 300), QSize(100 * 5 + 50, 90 * 5 + 500));
    // 1000 / 175 gives six columns: seven panels take two rows, the others one each.
    const std::vector<int> kinds = {1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5};
    EXPECT_EQ(SystemOverviewPainter::ScrollExtent(kinds, icon, 1000), QSize(100 * 6 + 50, 90 * 5 + 500));
    const std::vector<int> many(40, 4);
    // Forty panels in six columns need seven rows, which is above the minimum of five.
    EXPECT_EQ(SystemOverviewPainter::ScrollExtent(many, icon, 1000), QSize(650, 90 * 7 + 500));
}

// The diagram with the program's own pictures: a controller, two rows of
// panels, one of them selected and one off line, and a signal processor.
TEST_F(SystemOverviewPainterTest, Screenshot)
{
    // No picture source is set on this painter, so it uses the program's own pictures instead of
    // the fixture's plain rectangles.
    SystemOverviewPainter program(store);
    program.SetPresenceSource(
        [](const std::string& name, const std::string& model, int type) {
            return SystemOverviewPainter::Presence{name != "Studio B", name, model, type};
        });
    program.SetDescriptionSource([](const std::string& name)
                                 { return name == "Studio A" ? std::string("Control room desk") : std::string(); });
    Add("JR4", 1, "JR4-REV-02");
    for (const auto& [name, model] :
         {std::pair{"Studio A", "KOR-32"}, std::pair{"Studio B", "ZEB-64"}, std::pair{"Edit 1", "ZEB-48"},
          std::pair{"MCR", "DYM-1600"}, std::pair{"QJ Desk", "ZEB-QJ80"}})
        Add(name, 4, model);
    Add("Audio DSP", 3, "KOR-2");
    DeviceRect grown;
    DeviceRect previous;
    store.SelectDeviceAt(store.FindDevice("Studio A"), grown, previous);
    QImage image(760, 520, QImage::Format_ARGB32);
    image.fill(kBackground);
    QPainter on(&image);
    program.Draw(on, 700);
    // Painting must be finished before the image is saved.
    on.end();
    EXPECT_GT(Rect("QJ Desk").top, Rect("Studio A").top) << "the panels wrap into a second row";
    // The picture is written only when the variable names a folder; otherwise the test leaves no
    // file behind.
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QString("%1/SystemOverview.png").arg(folder));
}
