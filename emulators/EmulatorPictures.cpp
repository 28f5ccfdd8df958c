/*
 * Paints every picture at run time, so the programs need no image files. Lamp and Arrow draw 16 x
 * 16 pixmaps on a transparent ground, and TwoStateIcon joins two of them into an icon that follows
 * a button's checked state. The logo instead has an opaque key colour.
 */
#include "EmulatorPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace
{

// CTBitmap takes its transparent colour from the top-left pixel, so the logo's corner must keep
// this colour and the lettering must not use it.
constexpr QRgb kLogoBackground = qRgb(255, 0, 255);

QPixmap Lamp(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(colour);
    painter.drawEllipse(2, 2, 12, 12);
    return pixmap;
}

QPixmap Arrow(bool up)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 30, 30));
    // y grows downward: the apex at y 4 above a base at y 11 points up, the one at y 12 below y 5
    // points down.
    QPolygon triangle = up ? QPolygon({QPoint(3, 11), QPoint(13, 11), QPoint(8, 4)})
                           : QPolygon({QPoint(3, 5), QPoint(13, 5), QPoint(8, 12)});
    painter.drawPolygon(triangle);
    return pixmap;
}

QIcon TwoStateIcon(const QPixmap& off, const QPixmap& on)
{
    QIcon icon;
    icon.addPixmap(off, QIcon::Normal, QIcon::Off);
    icon.addPixmap(on, QIcon::Normal, QIcon::On);
    return icon;
}

} // namespace

namespace EmulatorPictures
{

QImage Background()
{
    QImage image(800, 200, QImage::Format_RGB888);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 200);
    gradient.setColorAt(0.0, QColor(96, 104, 116));
    gradient.setColorAt(1.0, QColor(52, 58, 68));
    painter.fillRect(image.rect(), gradient);
    return image;
}

QImage Logo(const QString& panelName)
{
    QImage image(284, 38, QImage::Format_RGB32);
    image.fill(kLogoBackground);
    QPainter painter(&image);
    QFont font("DejaVu Sans");
    font.setPixelSize(24);
    font.setBold(true);
    // Smoothed edges would blend white with the key colour; those mixed pixels would not match it
    // exactly and would stay as a coloured fringe.
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(QRect(0, 0, 284, 38), Qt::AlignCenter, panelName);
    return image;
}

QIcon ConnectIcon()
{
    return TwoStateIcon(Lamp(QColor(200, 40, 40)), Lamp(QColor(40, 200, 60)));
}

QIcon ToggleIcon()
{
    return TwoStateIcon(Arrow(false), Arrow(true));
}

QIcon WindowIcon()
{
    return QIcon(Lamp(QColor(60, 120, 220)));
}

} // namespace EmulatorPictures
