/*
 * Draws the device panes' small icons with QPainter instead of loading them. TreeImage and
 * CheckImage each start from a transparent square made by Blank, paint on it and return it by
 * value. The coordinates are fixed pixels that fit kSize 16, so changing the size does not scale
 * the drawings.
 */
#include "PaneImages.h"

#include <QPainter>

namespace
{

constexpr int kFolder = 0;
constexpr int kStoredDevice = 3;
constexpr int kDestination = 6;
constexpr int kSource = 8;
constexpr int kFunctionKey = 9;

QImage Blank()
{
    QImage image(PaneImages::kSize, PaneImages::kSize, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so without this fill the unpainted parts would show
    // garbage.
    image.fill(Qt::transparent);
    return image;
}

void PaintFolder(QPainter& painter)
{
    painter.setPen(QColor(128, 96, 0));
    painter.setBrush(QColor(255, 214, 92));
    // With a one-pixel pen the outline reaches x + width and y + height: this body spans 1 to 14
    // across and 4 to 13 down.
    painter.drawRect(1, 4, 13, 9);
    painter.drawRect(1, 2, 5, 2);
}

// A box with an arrow leaving it (source) or entering it (destination).
void PaintSignal(QPainter& painter, bool source)
{
    painter.setPen(QColor(30, 60, 30));
    painter.setBrush(source ? QColor(120, 200, 120) : QColor(230, 150, 90));
    painter.drawRect(source ? 1 : 7, 3, 7, 9);
    painter.setPen(QPen(QColor(20, 20, 20), 2));
    // The source box ends at x 8, where its arrow starts and runs to 14; the destination arrow
    // runs from 1 to 6, just short of its box at 7.
    painter.drawLine(source ? 8 : 1, 7, source ? 14 : 6, 7);
    // Both arrows point right, so the head's two strokes go back three pixels from the tip, for a
    // source from (14, 7) to (11, 4) and (11, 10).
    const int tip = source ? 14 : 6;
    painter.drawLine(tip, 7, tip - 3, 4);
    painter.drawLine(tip, 7, tip - 3, 10);
}

void PaintDevice(QPainter& painter, const QColor& face)
{
    painter.setPen(QColor(40, 40, 80));
    painter.setBrush(face);
    painter.drawRect(1, 3, 13, 9);
    painter.setBrush(QColor(60, 60, 60));
    painter.drawRect(3, 5, 3, 2);
    painter.drawRect(8, 5, 3, 2);
}

// A key cap with a function mark.
void PaintFunctionKey(QPainter& painter)
{
    painter.setPen(QColor(40, 40, 120));
    painter.setBrush(QColor(200, 210, 255));
    painter.drawRoundedRect(2, 2, 11, 11, 2, 2);
    painter.drawLine(6, 5, 6, 10);
    painter.drawLine(6, 5, 10, 5);
    painter.drawLine(6, 7, 9, 7);
}

} // namespace

QImage PaneImages::TreeImage(int image)
{
    QImage picture = Blank();
    QPainter painter(&picture);
    switch (image)
    {
    case kFolder:
        PaintFolder(painter);
        break;
    case kSource:
    case kDestination:
        PaintSignal(painter, image == kSource);
        break;
    case kFunctionKey:
        PaintFunctionKey(painter);
        break;
    case kStoredDevice:
        PaintDevice(painter, QColor(200, 210, 255));
        break;
    default:
        PaintDevice(painter, QColor(220, 220, 220));
        break;
    }
    return picture;
}

QImage PaneImages::CheckImage(int state)
{
    QImage picture = Blank();
    QPainter painter(&picture);
    painter.setPen(QColor(60, 60, 60));
    // States other than 1 and 2 get this white box with no mark.
    painter.setBrush(state == 2 ? QColor(200, 200, 200) : Qt::white);
    painter.drawRect(2, 2, 11, 11);
    if (state == 1)
    {
        painter.setPen(QPen(QColor(0, 100, 0), 2));
        painter.drawLine(4, 8, 7, 11);
        painter.drawLine(7, 11, 12, 4);
    }
    else if (state == 2)
    {
        painter.setBrush(QColor(80, 80, 80));
        painter.drawRect(5, 5, 5, 5);
    }
    return picture;
}
