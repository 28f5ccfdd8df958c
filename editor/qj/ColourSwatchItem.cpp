/*
 * Draws one combo box entry and computes the size it needs. Paint lays down the background and
 * focus frame, then the name and the swatch unless the index is -1. Swatch, Paint and SizeFor
 * share the same split at a quarter of the width, so they must change together.
 */
#include "ColourSwatchItem.h"

#include <QFontMetrics>
#include <QPainter>

QColor ColourSwatchItem::FromColorRef(uint32_t value)
{
    // Red sits in the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QRect ColourSwatchItem::Swatch() const
{
    const int right = rect.left() + rect.width() / 4;
    return QRect(QPoint(rect.left() + kInset, rect.top() + kInset), QPoint(right, rect.bottom() - kInset));
}

QColor ColourSwatchItem::TextColour() const
{
    if (!enabled)
        return greyText;
    if (!selected)
        return windowText;
    // Selected text is the inverse of the window text, so black becomes white; fromRgb ignores the
    // cleared alpha and gives an opaque colour.
    return QColor::fromRgb(~windowText.rgb() & 0xFFFFFF);
}

QColor ColourSwatchItem::SwatchColour() const
{
    return enabled ? FromColorRef(colour) : greyText;
}

void ColourSwatchItem::Paint(QPainter& painter) const
{
    painter.save();
    painter.fillRect(rect, selected ? highlight : window);
    if (focused)
    {
        painter.setPen(QPen(windowText, 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel past the rectangle at the right and bottom, hence
        // the shrinking.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    if (index != -1)
    {
        const QRect swatch = Swatch();
        painter.setPen(TextColour());
        const QRect textArea(rect.left() + rect.width() / 4 + kInset, rect.top() + kInset, rect.width(), rect.height());
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setTabStopDistance(kTabStop);
        painter.drawText(QRectF(textArea), text, option);
        painter.fillRect(swatch, SwatchColour());
        painter.setPen(Qt::black);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}

QSize ColourSwatchItem::SizeFor(const QFontMetrics& metrics, const QString& name)
{
    // The name starts a quarter in, past the inset, and keeps an inset
    // free at the right: it has three quarters of the width.
    const int nameRoom = metrics.horizontalAdvance(name) + 2 * kInset;
    // Adding 2 before dividing by 3 rounds up: a name 60 wide needs 64, and 258 / 3 gives a width
    // of 86.
    return QSize((nameRoom * 4 + 2) / 3, metrics.height() + 2 * kInset);
}
