/*
 * Checks the source and destination panel: its column order, cell colours, legend and button
 * sizes. The fixture fills a model with levels and devices, and each test opens the editor on one
 * kind of device before it reads the panel's list or layout. Two tests also render the panel with
 * its command buttons, and the picture is written to disk only if a folder is set in the
 * environment.
 */
#include "CSrcDestPanel.h"
#include "EventPump.h"
#include "SrcDestEditorFixture.h"
#include "SrcDestPanelLayout.h"

#include <QHeaderView>
#include <QImage>
#include <QPushButton>

#include <cstdlib>

namespace
{
class SrcDestPanelTest : public SrcDestEditorFixture
{
protected:
    SrcDestPanelTest() : panel(editor)
    {
        // The levels are added out of order on purpose, since the first test expects their columns
        // sorted by number.
        AddLevels({4, 1, 2});
        for (int device = 1; device <= 12; ++device)
        {
            const std::string number = (device < 10 ? "0" : "") + std::to_string(device);
            // The four values belong to levels 1 to 4. There is no level 3 here, so the -1 has no
            // column; 4095 is shown as "DISC" under LVL4.
            AddDevice(model.Sources(), {device, "CAM   " + number, "C " + number, {device, 100 + device, -1, 4095}});
        }
        AddDevice(model.Destinations(), {0, "VTR   01", "V 01", {1, 2, -1, 3}, 1, 1});
        AddDevice(model.Destinations(), {1, "VTR   02", "V 02", {4, -1, -1, 5}, 1, 1});
        DestTiePool codes;
        codes.destination = 1;
        // The values count from 0, so this gives the destination with index 1, "VTR   02", an
        // attribute on LVL2 and on no other level.
        codes.values[1] = 2;
        model.SetDestAttributes(codes);
    }

    // The working view's command buttons, where the panel puts them.
    void AddButtons()
    {
        for (const auto& group : SrcDestPanelLayout::ButtonGroups())
            for (const std::string& caption : group)
                if (caption != "Add Group")
                    (new QPushButton(QString::fromStdString(caption), &panel))->setGeometry(panel.ButtonRect(caption));
    }

    // Sizes the panel before the buttons are placed, as their rectangles come from the panel. The
    // buttons are added before show(), because Qt does not show children added to an already
    // visible parent by itself. A failed assertion in here ends this helper, not the test that
    // called it.
    void Shoot(const char* file)
    {
        panel.resize(900, 470);
        panel.FitColumns();
        AddButtons();
        panel.show();
        ASSERT_TRUE(PumpUntil([this] { return panel.isVisible() && panel.List().isVisible(); }));
        const QImage image = panel.grab().toImage();
        if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
            image.save(QString("%1/%2").arg(folder, file));
    }

    CSrcDestPanel panel;
};
} // namespace

TEST_F(SrcDestPanelTest, ListShowsTheFixedHeadersThenLevelsInNumberOrder)
{
    Open(CSrcDestEditor::kSources);
    CDeviceListCtrl& list = panel.List();
    QStringList headers;
    for (int column = 0; column < list.columnCount(); ++column)
        headers << list.horizontalHeaderItem(column)->text();
    EXPECT_EQ(headers, (QStringList{"Row  ", "Index     ", "8 Char Name", "4 Char Name", "Category", "Linked", "LVL1",
                                    "LVL2", "LVL4"}));
    EXPECT_EQ(list.item(0, 8)->text(), "DISC");
    // Six fixed columns come first, so column 6 is LVL1 and column 7 LVL2, where device 1 holds
    // 100 + 1.
    EXPECT_EQ(list.item(0, 7)->text(), "101");
    Shoot("SourceDestinationEditorSources.png");
}

TEST_F(SrcDestPanelTest, DestinationCellsWithAttributesAreGreyAndTheLegendShows)
{
    Open(CSrcDestEditor::kDestinations);
    CDeviceListCtrl& list = panel.List();
    const int row = list.FindRowByName("VTR   02");
    EXPECT_EQ(list.CellBackground(row, 7), CDeviceListModel::kCellGrey);
    EXPECT_EQ(list.CellBackground(row, 6), CDeviceListModel::kCellWhite);
    Shoot("SourceDestinationEditorDestinations.png");
    // The layout is computed from the size that Shoot gave the panel, so this has to come after
    // it. The colour is read 3 pixels inside the legend's corner, away from its edge.
    const QRect legend = SrcDestPanelLayout(panel.size(), panel.fontMetrics(), true).Legend();
    EXPECT_FALSE(legend.isNull());
    EXPECT_EQ(panel.grab().toImage().pixelColor(legend.topLeft() + QPoint(3, 3)), QColor(200, 255, 200));
}

// Every command button is as wide as the widest caption needs inside a
// button's frame and margins: the validation box's caption touches no edge.
TEST_F(SrcDestPanelTest, EveryCommandButtonShowsItsWholeCaption)
{
    Open(CSrcDestEditor::kSources);
    panel.resize(900, 470);
    for (const auto& group : SrcDestPanelLayout::ButtonGroups())
        for (const std::string& caption : group)
        {
            // A button without a parent gives the width that the current style and font ask for;
            // the rectangle may be wider but not narrower.
            QPushButton probe(QString::fromStdString(caption));
            probe.setCheckable(true);
            EXPECT_GE(panel.ButtonRect(caption).width(), probe.sizeHint().width()) << caption;
        }
}
