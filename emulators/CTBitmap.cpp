/*
 * Builds the mask and the transparent copy on the first draw and keeps both, so later draws only
 * paint the finished copy.
 */
#include "CTBitmap.h"

#include <QPainter>

const QImage& CTBitmap::Mask()
{
    if (mask_.isNull())
        CreateMask();
    return mask_;
}

void CTBitmap::CreateMask()
{
    mask_ = image_.createMaskFromColor(image_.pixel(0, 0), Qt::MaskInColor);
}

void CTBitmap::DrawTransparent(QPainter& painter, int left, int top)
{
    if (image_.isNull())
        return;
    if (transparent_.isNull())
    {
        const QImage& mask = Mask();
        transparent_ = image_.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < transparent_.height(); ++y)
        {
            for (int x = 0; x < transparent_.width(); ++x)
            {
                // Only exact matches of the background colour have index 1; the value 0 written
                // here has zero alpha, so such a pixel paints nothing.
                if (mask.pixelIndex(x, y) == 1)
                    transparent_.setPixel(x, y, 0);
            }
        }
    }
    painter.drawImage(left, top, transparent_);
}
