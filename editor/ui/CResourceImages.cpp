/*
 * Paints a placeholder-like shaded rectangle for a resource id, with a colour that depends only on
 * the id.
 */
#include "CResourceImages.h"

#include <QLinearGradient>
#include <QPainter>

unsigned CResourceImages::Tint(int resourceId)
{
    // 47 shares no factor with 360, so 360 consecutive ids get different hues; id 10 gives 470 %
    // 360 = 110. Ids must not be negative, as the hue would be too.
    const int hue = (resourceId * 47) % 360;
    const QColor colour = QColor::fromHsv(hue, 90, 220);
    // Red sits in the low byte, and Bitmap unpacks it in the same order.
    return static_cast<unsigned>(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

QImage CResourceImages::Bitmap(int resourceId, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    const unsigned tint = Tint(resourceId);
    const QColor colour(tint & 0xFF, (tint >> 8) & 0xFF, (tint >> 16) & 0xFF);
    QPainter painter(&image);
    QLinearGradient shade(0, 0, 0, height);
    shade.setColorAt(0, colour.lighter(130));
    shade.setColorAt(1, colour.darker(130));
    painter.fillRect(image.rect(), shade);
    painter.setPen(colour.darker(200));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so it is shrunk
    // to keep the right and bottom edges inside the image.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}
