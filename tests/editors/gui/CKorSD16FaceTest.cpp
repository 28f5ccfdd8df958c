/*
 * Fills a panel with one source, one destination and some key texts, paints it into an image and
 * compares single pixels with the expected key colours. The layout is built before texts are set
 * on keys, and key rectangles are read after the drawing.
 */
#include "CKorPanelFace.h"
#include "CKorSD16.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

void AddDevice(CSrcDestDeviceList& list, int key, const std::string& name8, const std::string& name4)
{
    CSrcDestDeviceDef device;
    device.key = key;
    device.longName = name8;
    device.shortName = name4;
    device.inUse = 1;
    list.AddDevice(device);
}

QImage Render(CKorSD16& panel, int width, int height)
{
    // The image starts in a grey that differs from the sampled key colours, so an undrawn key
    // can't pass. The standard buttons are painted after the panel and lie on top of it.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(236, 236, 236));
    QPainter painter(&image);
    panel.DrawPanel(painter, QRect(0, 0, width, height));
    panel.standardButtons.Paint(painter);
    return image;
}

TEST(KorSD16FaceTest, KeysDrawInTheirColoursBelowTheStandardButtons)
{
    CKorSD16 panel;
    AddDevice(panel.Model().Sources(), 1, "CAM   01", "C01");
    AddDevice(panel.Model().Destinations(), 1, "MON   01", "M01");
    panel.BuildKeyLayout();
    panel.SetEditedDevice(CKorSD16::kEditorId, "STUDIO-A");
    panel.keyList.SetButtonText(10, 2, "CAM");
    panel.keyList.SetButtonText(10, 3, "MON");
    panel.keyList.SetExtraText(34, 1, "CAM   01");
    panel.keyList.SetAssignmentKind(34, 1);
    panel.keyList.SetExtraText(16, 1, "MON   01");

    const QImage image = Render(panel, 1000, 420);
    EXPECT_EQ((ButtonRect{0, 160, 100, 210}), panel.keyList.GetButtonRect(0));
    // Samples are taken close to a key's upper edge, away from its caption: key 0 spans 160 to 210
    // in height, and the point at 163 is three pixels inside it.
    EXPECT_EQ(QColor(64, 64, 64), image.pixelColor(50, 163));
    EXPECT_EQ(QColor(190, 190, 230), image.pixelColor(903, 163));
    EXPECT_EQ(QColor(255, 200, 200), image.pixelColor(953, 313));
    EXPECT_EQ(QColor(255, 255, 255), image.pixelColor(697, 162));
    EXPECT_EQ(380, panel.sourceListRect.top);

    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QString("%1/KorSD16Panel.png").arg(folder));
}

} // namespace
