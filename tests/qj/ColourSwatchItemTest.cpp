/*
 * A colour list item is painted into a small image and judged by single pixels: inside the swatch,
 * on its frame and in the background. The tests vary one state at a time from a plain red item.
 */
#include "ColourSwatchItem.h"

#include "PaintingApplication.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{
QImage Painted(const ColourSwatchItem& item)
{
    // The application object must exist before text is painted. Magenta is not used by the item,
    // so a spot left unpainted stands out.
    EnsureGuiApplication();
    QImage image(200, 20, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    item.Paint(painter);
    return image;
}

ColourSwatchItem RedItem()
{
    ColourSwatchItem item;
    item.rect = QRect(0, 0, 200, 20);
    item.index = 0;
    item.text = "Red";
    // Red sits in the low byte, so 0x0000FF is red and not blue.
    item.colour = 0x0000FF;
    item.greyText = QColor(128, 128, 128);
    return item;
}
} // namespace

TEST(ColourSwatchItem, ARedItemShowsARedSwatchFramedInBlackInTheLeftQuarter)
{
    const ColourSwatchItem item = RedItem();
    // Both corners are included. The right edge, 50, is a quarter of the width of 200.
    EXPECT_EQ(item.Swatch(), QRect(QPoint(2, 2), QPoint(50, 17)));
    const QImage image = Painted(item);
    EXPECT_EQ(image.pixelColor(25, 10), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(2, 10), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(25, 2), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(199, 19), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
}

TEST(ColourSwatchItem, DisabledSelectedAndEmptyItems)
{
    ColourSwatchItem disabled = RedItem();
    disabled.enabled = false;
    EXPECT_EQ(Painted(disabled).pixelColor(25, 10), QColor(128, 128, 128));
    EXPECT_EQ(disabled.TextColour(), QColor(128, 128, 128));

    ColourSwatchItem selected = RedItem();
    selected.selected = true;
    selected.highlight = QColor(0, 0, 128);
    EXPECT_EQ(Painted(selected).pixelColor(199, 19), QColor(0, 0, 128));
    EXPECT_EQ(selected.TextColour(), QColor(255, 255, 255)) << "the inverse of the window text";

    ColourSwatchItem empty = RedItem();
    // Index -1 stands for no item, so the swatch is left out.
    empty.index = -1;
    EXPECT_EQ(Painted(empty).pixelColor(25, 10), QColor(Qt::white)) << "background only";
}
