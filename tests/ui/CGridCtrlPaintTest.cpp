/*
 * Paints a grid into an image before and during a column resize and compares the two pixel by
 * pixel. The drag is played through the mouse handlers: a move onto the divider, a press there,
 * then a move with the button down.
 */
#include "CGridCtrl.h"
#include "RecordingGridOwner.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{

QImage Paint(CGridCtrl& grid)
{
    QImage image(grid.ClientSize(), QImage::Format_RGB32);
    // A new QImage has undefined pixels; the fill gives both pictures the same ground wherever the
    // grid does not draw.
    image.fill(Qt::black);
    QPainter painter(&image);
    grid.OnDraw(painter, image.rect());
    return image;
}

// The sizing line is inverted over whatever it crosses, so that it shows on
// every cell colour and is removed by drawing it again.
TEST(CGridCtrlPaint, SizingLineInvertsThePixelsItCrosses)
{
    CGridCtrl grid(6, 4, 1, 1);
    FillGrid(grid);
    for (int col = 0; col < 4; ++col)
        grid.SetColumnWidth(col, 60);
    grid.SetItemBkColour(2, 2, 0x0000FF);
    grid.OnSize(QSize(300, 150));
    const QImage plain = Paint(grid);

    // Columns 0 and 1 are 60 px wide each, so x 119 is the last pixel before the edge at 120, and
    // y 5 lies in the heading row.
    const QPoint divider(120 - 1, 5);
    grid.OnMouseMove(divider, false, {});
    grid.OnLButtonDown(divider, {});
    ASSERT_EQ(grid.GetMouseMode(), CGridCtrl::MOUSE_SIZING_COL);
    const QPoint pointer(130, 50);
    grid.OnMouseMove(pointer, true, {});
    const QImage sizing = Paint(grid);

    for (int y = 0; y < plain.height(); y += 7)
        for (int x = 0; x < plain.width(); ++x)
        {
            const QRgb before = plain.pixel(x, y);
            // The line is two pixels wide, at x 130 and 131. Every seventh pixel row is enough,
            // since it runs down the full height.
            const bool onLine = x == pointer.x() || x == pointer.x() + 1;
            const QRgb expected = onLine ? qRgb(255 - qRed(before), 255 - qGreen(before), 255 - qBlue(before)) : before;
            ASSERT_EQ(sizing.pixel(x, y), expected) << x << "," << y;
        }
}

} // namespace
