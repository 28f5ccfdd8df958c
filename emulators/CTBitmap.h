#pragma once

#include <QImage>

class QPainter;

// A bitmap drawn with its background colour left out: every pixel of the
// colour of its top-left pixel is transparent.
class CTBitmap
{
public:
    CTBitmap() = default;
    explicit CTBitmap(QImage image) : image_(std::move(image)) {}

    bool IsNull() const { return image_.isNull(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    // Monochrome; 1 where the bitmap shows its background colour.
    const QImage& Mask();
    void DrawTransparent(QPainter& painter, int left, int top);

private:
    void CreateMask();

    QImage image_;
    QImage mask_;
    QImage transparent_;
};
