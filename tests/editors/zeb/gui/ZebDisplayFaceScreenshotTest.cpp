/*
 * Paints the faces of three editors into pictures in memory and checks a few pixels for their
 * colours. For the two grid panels, Fill prepares the keys and rows, and DrawGridPanel then paints
 * the face and lays both grids where the host recorded them. The display editor has no grids and
 * is painted directly. Saving the pictures is optional, and the colour checks run either way.
 */
#include "../ZebGridHost.h"
#include "../ZebPanelFixture.h"
#include "CGridCtrl.h"
#include "CZebDTAEditor.h"
#include "CZebMMAEditor.h"
#include "CZebUmdEditor.h"
#include "ZebGridRowsGrid.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Serves as both the picture's width and the width given to DrawPanel, so a face fills its picture
// from side to side.
constexpr int kWidth = 1100;

// Saves the picture when VARC_SCREENSHOT_DIR names a folder.
void Save(const QImage& image, const char* file)
{
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QStringLiteral("%1/%2").arg(folder, file));
}

void DrawGrid(QPainter& painter, const ZebGridRows& rows, const ButtonRect& rect)
{
    CGridCtrl grid;
    ZebGridRowsGrid::Show(rows, grid);
    // Right and bottom are exclusive: a rect from 20 to 320 gives a width of 300.
    const QSize size(rect.right - rect.left, rect.bottom - rect.top);
    grid.OnSize(size);
    // The shift and the clip must not outlast this grid. Without the restore, the second grid
    // would be moved by the first one's corner as well and cut to its area.
    painter.save();
    painter.translate(rect.left, rect.top);
    painter.setClipRect(QRect(QPoint(0, 0), size));
    grid.OnDraw(painter, QRect(QPoint(0, 0), size));
    painter.restore();
}

QColor At(const QImage& image, const ButtonRect& rect)
{
    // Samples near the left edge at mid height: left 10, top 20 and bottom 40 give the pixel (13,
    // 30).
    return image.pixelColor(rect.left + 3, (rect.top + rect.bottom) / 2);
}

// The face of a grid panel over its two grids, as the working view shows
// them, on a light background.
QImage DrawGridPanel(CZebDTAEditor& panel, ZebGridHost& host)
{
    QImage image(kWidth, 700, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before anything is painted.
    image.fill(QColor(212, 208, 200));
    QPainter painter(&image);
    // The face goes first, as the grids lie on top of it.
    panel.DrawPanel(painter, QRect(0, 0, kWidth, 700));
    DrawGrid(painter, panel.Rows(CZebDTAEditor::kSourceSide), host.placed.at(CZebDTAEditor::kSourceSide));
    DrawGrid(painter, panel.Rows(CZebDTAEditor::kDestinationSide), host.placed.at(CZebDTAEditor::kDestinationSide));
    return image;
}
} // namespace

class ZebDisplayFaceScreenshot : public ZebPanelFixture
{
protected:
    // A source key, a destination key, keypad keys of the CAM sources and
    // MON destinations, and a few grid rows.
    void Fill(CZebDTAEditor& panel, ZebGridHost& host, int sourceKey, int destinationKey, int keypadKey)
    {
        Attach(panel);
        panel.BuildKeyLayout();
        panel.AttachWorkingView(&host);
        panel.keyList.SetFunctionGroup(sourceKey, 1);
        panel.keyList.SetAssignment1(sourceKey, 5);
        panel.keyList.SetFunctionGroup(destinationKey, 2);
        panel.keyList.SetAssignment1(destinationKey, 0);
        // The two texts go on neighbouring keys: a keypadKey of 7 puts CAM on key 7 and MON on key
        // 8.
        panel.keyList.SetButtonText(keypadKey, 1, "CAM");
        panel.keyList.SetButtonText(keypadKey + 1, 2, "MON");
        panel.Rows(CZebDTAEditor::kSourceSide).Set(1, "CAM    1", "CM 1");
        panel.Rows(CZebDTAEditor::kSourceSide).Set(2, "CAM    2", "CM 2");
        panel.Rows(CZebDTAEditor::kDestinationSide).Set(1, "REC   10", "RC10");
    }
};

TEST_F(ZebDisplayFaceScreenshot, GridPanelFacesOverTheirSourceAndDestinationGrids)
{
    ZebGridHost host;
    CZebDTAEditor dta;
    Fill(dta, host, 3, 5, 7);
    const QImage centred = DrawGridPanel(dta, host);
    // Key 1 is none of the keys Fill changed here (3, 5, 7 and 8), so its grey comes from the
    // layout itself.
    EXPECT_EQ(At(centred, dta.keyList.GetButtonRect(1)), QColor(128, 128, 128)) << "a display window";
    Save(centred, "ZebDtaFace.png");

    CZebMMAEditor mma;
    // The host is used again for the second panel, which is possible because the first picture is
    // already finished.
    Fill(mma, host, 3, 7, 10);
    const QImage strip = DrawGridPanel(mma, host);
    EXPECT_EQ(At(strip, mma.keyList.GetButtonRect(4)), QColor(128, 128, 128)) << "a display window";
    Save(strip, "ZebMmaFace.png");
}

TEST_F(ZebDisplayFaceScreenshot, DisplayFaceShowsItsSectionsInTheirColours)
{
    CZebUmdEditor umd;
    Attach(umd);
    CZebUmdSection& label = *umd.Display().At(0);
    label.label = "CAMERA 1";
    // Only this section has its bar switched on, so cell 0 must show red while cell 12 stays grey.
    label.ledBar = true;
    CZebUmdSection& device = *umd.Display().At(1);
    device.sourceKind = CZebUmdSection::kShowsDevice;
    device.deviceKey = 2;
    device.deviceName = "MON    2";
    umd.Tally().At(0)->label = "ON AIR";
    QImage image(kWidth, 520, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter painter(&image);
    umd.DrawPanel(painter, QRect(0, 0, kWidth, 520));
    // Painting is ended before the pixels are read and the picture is saved.
    painter.end();
    EXPECT_EQ(At(image, umd.Display().Cell(0).ledRect), QColor(255, 0, 0)) << "a lit LED bar";
    EXPECT_EQ(At(image, umd.Display().Cell(12).ledRect), QColor(192, 192, 192));
    Save(image, "ZebUmdFace.png");
}
