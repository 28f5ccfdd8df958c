#include "CColorPickerCB.h"
#include "EventPump.h"

#include <QAbstractItemView>
#include <QImage>

#include <gtest/gtest.h>

TEST(CColorPickerCB, ItemsCarryTheirColourAndTheOpenListDrawsSwatches)
{
    CColorPickerCB picker;
    picker.resize(220, 24);
    picker.AddColour("<Default>", 0xC0C0C0);
    picker.AddColour("Red", 0x0000FF);
    picker.AddColour("Green", 0x00FF00);
    picker.AddColour("Blue", 0xFF0000);
    EXPECT_EQ(picker.ColourAt(1), 0x0000FFu);
    picker.show();
    picker.showPopup();
    QAbstractItemView* list = picker.view();
    ASSERT_TRUE(PumpUntil([&] { return list->isVisible(); }));
    const QImage image = list->grab().toImage();
    const QRect red = list->visualRect(picker.model()->index(1, 0));
    EXPECT_EQ(image.pixelColor(red.left() + red.width() / 8, red.center().y()), QColor(255, 0, 0));
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QString("%1/ColourPicker.png").arg(folder));
    picker.hidePopup();
}
