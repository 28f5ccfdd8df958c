/*
 * Opens the colour picker's list and checks what is really drawn and how much of it fits. Each
 * test fills a picker, opens its popup and waits until the list is visible, since item rectangles
 * and pixels mean something only once it is laid out. The first test reads a pixel of a swatch,
 * the second measures every name against its row.
 */
#include "CColorPickerCB.h"
#include "ColourSwatchItem.h"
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
    // Row 1 is Red. An eighth of the width lies in the middle of the swatch, which takes the left
    // quarter of the row.
    const QRect red = list->visualRect(picker.model()->index(1, 0));
    EXPECT_EQ(image.pixelColor(red.left() + red.width() / 8, red.center().y()), QColor(255, 0, 0));
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QString("%1/ColourPicker.png").arg(folder));
    picker.hidePopup();
}

// A box as narrow as the attribute pages' shows, when open, every colour
// name whole right of its swatch, underscores included, and more than a
// handful of them at once.
TEST(CColorPickerCB, TheOpenListShowsEveryNameWhole)
{
    CColorPickerCB picker;
    // The box is deliberately narrow, so the long names fit only if the open list makes room for
    // them itself.
    picker.resize(138, 22);
    const char* names[] = {"<Default>", "PB_RED2",   "PB_GREEN_DARK", "PB_BLU2", "PB_YELLOW_LIGHT",
                           "PB_AMBER",  "PB_WHITE2", "PB_CYAN_DARK",  "PB_GREY", "PB_MAGENTA_LIGHT"};
    for (const char* name : names)
        picker.AddColour(name, 0x808080);
    picker.show();
    picker.showPopup();
    QAbstractItemView* list = picker.view();
    ASSERT_TRUE(PumpUntil([&] { return list->isVisible(); }));
    const QFontMetrics metrics = list->fontMetrics();
    for (int row = 0; row < picker.count(); ++row)
    {
        const QRect item = list->visualRect(picker.model()->index(row, 0));
        const QString name = picker.itemText(row);
        // The name starts after the quarter taken by the swatch, plus the inset.
        const int nameLeft = item.left() + item.width() / 4 + ColourSwatchItem::kInset;
        EXPECT_LE(nameLeft + metrics.horizontalAdvance(name), item.right()) << name.toStdString();
        EXPECT_LE(metrics.height() + ColourSwatchItem::kInset, item.height()) << name.toStdString();
        // Without this check a row could be wide enough for its name and still run out of the
        // visible part of the list.
        EXPECT_LE(item.right(), list->viewport()->width()) << name.toStdString();
    }
    // Whole rows visible at once: at least eight of the ten must show without scrolling.
    EXPECT_GE(list->viewport()->height() / list->visualRect(picker.model()->index(0, 0)).height(), 8);
    picker.hidePopup();
}
