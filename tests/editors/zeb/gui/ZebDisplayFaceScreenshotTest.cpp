#include "../ZebGridHost.h"
#include "../ZebPanelFixture.h"
#include "CGridCtrl.h"
#include "CZebDTAEditor.h"
#include "CZebUmdEditor.h"
#include "ZebGridRowsGrid.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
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
    const QSize size(rect.right - rect.left, rect.bottom - rect.top);
    grid.OnSize(size);
    painter.save();
    painter.translate(rect.left, rect.top);
    painter.setClipRect(QRect(QPoint(0, 0), size));
    grid.OnDraw(painter, QRect(QPoint(0, 0), size));
    painter.restore();
}

QColor At(const QImage& image, const ButtonRect& rect)
{
    return image.pixelColor(rect.left + 3, (rect.top + rect.bottom) / 2);
}
} // namespace

class ZebDisplayFaceScreenshot : public ZebPanelFixture
{
};

TEST_F(ZebDisplayFaceScreenshot, GridPanelFaceOverItsSourceAndDestinationGrids)
{
    ZebGridHost host;
    CZebDTAEditor dta;
    Attach(dta);
    dta.BuildKeyLayout();
    dta.AttachWorkingView(&host);
    dta.keyList.SetFunctionGroup(3, 1);
    dta.keyList.SetAssignment1(3, 5);
    dta.keyList.SetFunctionGroup(5, 2);
    dta.keyList.SetAssignment1(5, 0);
    dta.keyList.SetButtonText(7, 1, "CAM");
    dta.keyList.SetButtonText(8, 2, "MON");
    dta.Rows(CZebDTAEditor::kSourceSide).Set(1, "CAM    1", "CM 1");
    dta.Rows(CZebDTAEditor::kSourceSide).Set(2, "CAM    2", "CM 2");
    dta.Rows(CZebDTAEditor::kDestinationSide).Set(1, "REC   10", "RC10");
    QImage image(kWidth, 700, QImage::Format_RGB32);
    image.fill(QColor(212, 208, 200));
    QPainter painter(&image);
    dta.DrawPanel(painter, QRect(0, 0, kWidth, 700));
    DrawGrid(painter, dta.Rows(CZebDTAEditor::kSourceSide), host.placed.at(CZebDTAEditor::kSourceSide));
    DrawGrid(painter, dta.Rows(CZebDTAEditor::kDestinationSide), host.placed.at(CZebDTAEditor::kDestinationSide));
    painter.end();
    EXPECT_EQ(At(image, dta.keyList.GetButtonRect(1)), QColor(128, 128, 128)) << "a display window";
    Save(image, "ZebDtaFace.png");
}

TEST_F(ZebDisplayFaceScreenshot, DisplayFaceShowsItsSectionsInTheirColours)
{
    CZebUmdEditor umd;
    Attach(umd);
    CZebUmdSection& label = *umd.Display().At(0);
    label.label = "CAMERA 1";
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
    painter.end();
    EXPECT_EQ(At(image, umd.Display().Cell(0).ledRect), QColor(255, 0, 0)) << "a lit LED bar";
    EXPECT_EQ(At(image, umd.Display().Cell(12).ledRect), QColor(192, 192, 192));
    Save(image, "ZebUmdFace.png");
}
