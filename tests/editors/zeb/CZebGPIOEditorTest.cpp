/*
 * Checks CZebGPIOEditor, which keeps a list of lines, each with a source, a destination and a
 * revert flag, in place of assigned keys. The lines are set directly, by drops or by tree choices,
 * then written with TextOf and read back with ParseText. A ZebGridHost receives the lines to show
 * and says which row lies under the mouse. A drop also sets the line at which later tree choices
 * go on.
 */
#include "CZebGPIOEditor.h"
#include "ZebGridHost.h"
#include "ZebPanelFixture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{
const char* const kSourceHeader = "[ROUTER_SOURCE_DEFINITIONS_START]";
const char* const kOutputHeader = "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]";
} // namespace

class CZebGPIOEditorTest : public ZebPanelFixture
{
protected:
    void SetUp() override
    {
        ZebPanelFixture::SetUp();
        Attach(gpio);
        gpio.BuildKeyLayout();
    }

    CZebGPIOEditor gpio;
};

TEST_F(CZebGPIOEditorTest, WritesTheHandBuiltTextAndReadsItBackToTheSameText)
{
    store.AddDevice("G1", "ZEB-GPIO");
    gpio.Lines().SetSource(1, "CAM    1");
    gpio.Lines().SetSource(2, "NOSUCH");
    gpio.Lines().SetSource(5, "VTR   12");
    gpio.Lines().SetDestination(2, "MON    2");
    gpio.Lines().SetRevert(3, true);
    const std::string text = gpio.TextOf("G1");
    EXPECT_EQ(text, GoldenFor("zebgpio-G1.txt", "G1"));

    ZebGridHost host;
    CZebGPIOEditor reread;
    Attach(reread);
    reread.AttachWorkingView(&host);
    ASSERT_EQ(reread.ParseText(text), 1);
    EXPECT_EQ(reread.Lines().At(5).source, "VTR   12");
    EXPECT_EQ(reread.Lines().At(2).source, "") << "an unknown name comes back as an empty line";
    EXPECT_EQ(reread.Lines().At(2).destination, "MON    2");
    EXPECT_TRUE(reread.Lines().At(3).revert);
    EXPECT_FALSE(reread.Lines().At(4).revert);
    // Stops the test when the host was given nothing, since reading through an empty optional is
    // undefined.
    ASSERT_TRUE(host.gpio.has_value());
    EXPECT_EQ(host.gpio->At(5).source, "VTR   12");
    EXPECT_EQ(reread.TextOf("G1"), text);
}

TEST_F(CZebGPIOEditorTest, EmptyLinesWritePlaceholdersAndARevertLineOfZeros)
{
    const std::string text = gpio.TextOf("G1");
    // The third field is two blanks wide, where the fourteen added by the loop have four; a
    // placeholder built from equal fields would not match.
    std::string outputPlaceholder = "        ,    ,  ";
    for (int column = 0; column < 14; ++column)
        outputPlaceholder += ",    ";
    EXPECT_EQ(DataLines(Section(text, kSourceHeader)),
              std::vector<std::string>{
                  "        ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    "});
    EXPECT_EQ(DataLines(Section(text, kOutputHeader)),
              (std::vector<std::string>{
                  outputPlaceholder,
                  "*REVERT*,RVRT,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0"}));
}

TEST_F(CZebGPIOEditorTest, DropsFillLinesFromTheRowUnderThePointAndTreeChoicesFollow)
{
    ZebGridHost host;
    gpio.AttachWorkingView(&host);
    // The image lives outside the block and the painter inside it, so painting has ended before
    // the drops begin. The paint is needed because GridRect gives the drop point.
    QImage image(1000, 700, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        gpio.DrawPanel(painter, QRect(0, 0, 1000, 700));
    }
    gpio.AssignSource("CAM    1");
    EXPECT_EQ(gpio.Lines().At(1).source, "") << "a choice before any drop changes nothing";

    CVarcAppData& drag = TheAppData();
    drag.dropPending = 1;
    drag.dragKind = CVarcAppData::kDragSources;
    drag.draggedTexts = {"CAM    1", "CAM    2", "VTR   12", "SAT|FEED", "CAM    1"};
    host.rowUnderPoint = 14;
    const ButtonRect grid = gpio.GridRect();
    gpio.OnPanelLButtonUp(0, grid.left + 5, grid.top + 5);
    EXPECT_EQ(gpio.Lines().At(14).source, "CAM    1");
    EXPECT_EQ(gpio.Lines().At(16).source, "VTR   12");
    gpio.AssignSource("SAT|FEED");
    EXPECT_EQ(gpio.Lines().At(1).source, "") << "past the last line choices are ignored";

    drag.dragKind = CVarcAppData::kDragDestinations;
    host.rowUnderPoint = 0;
    gpio.OnPanelLButtonUp(0, grid.left + 5, grid.top + 5);
    drag.dropPending = 0;
    EXPECT_EQ(gpio.Lines().At(1).destination, "CAM    1") << "a header drop starts at the first line";
    gpio.AssignDestination("MON    1");
    EXPECT_EQ(gpio.Lines().At(6).destination, "MON    1");
    EXPECT_EQ(host.gpio->At(6).destination, "MON    1");
}

TEST_F(CZebGPIOEditorTest, ARemovalNamesTheGpioLinesThatHeldTheDevice)
{
    store.AddDevice("G1", "ZEB-GPIO");
    gpio.Lines().SetSource(1, "CAM    1");
    gpio.Lines().SetSource(5, "VTR   12");
    gpio.Lines().SetDestination(2, "MON    2");
    ASSERT_NE(store.WriteDeviceData("G1", gpio.TextOf("G1")), 0);

    EXPECT_EQ(PlacesOfRemovals<CZebGPIOEditor>("G1", "ZEB-GPIO", {"VTR   12"}, {"MON    2"}),
              (std::vector<std::string>{"VTR   12 at GPIO 5", "MON    2 at GPIO 2"}));
}
