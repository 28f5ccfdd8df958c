#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

class QFontMetrics;
class QPainter;

// How one entry of a colour combo box is drawn: its background, a swatch
// of its colour (0x00BBGGRR) framed in black in the left quarter, and its
// name right of the swatch. The system colours come in with the item.
struct ColourSwatchItem
{
    static constexpr int kInset = 2;
    static constexpr int kTabStop = 50;

    QRect rect;
    // -1 for the empty area of a closed combo box: background only.
    int index = -1;
    QString text;
    uint32_t colour = 0;
    bool selected = false;
    bool focused = false;
    bool enabled = true;
    QColor window = Qt::white;
    QColor highlight = Qt::darkBlue;
    QColor windowText = Qt::black;
    QColor greyText = Qt::gray;

    // The swatch: the item shrunk by the inset, its right edge a quarter in.
    QRect Swatch() const;
    QColor TextColour() const;
    QColor SwatchColour() const;
    void Paint(QPainter& painter) const;

    static QColor FromColorRef(uint32_t value);
    // The smallest item that shows the name whole right of its swatch,
    // descenders (the underscores of the colour names) included.
    static QSize SizeFor(const QFontMetrics& metrics, const QString& name);
};
