/*
 * Bridges the grid's own formats, packed integer colours and Windows-1252 bytes, to the Qt types
 * that painting needs. Colours stay packed until the moment of drawing, when FillRect and
 * FrameRect convert them through ToQColor; SystemColour goes the other way, from a palette role to
 * a packed value.
 */
#include "GridPaintHelpers.h"

#include "Windows1252.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

QColor ToQColor(uint32_t colour)
{
    // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is
    // ignored.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

uint32_t ToColorRef(const QColor& colour)
{
    // Alpha is dropped, so a translucent colour comes back opaque after a round trip.
    return static_cast<uint32_t>(colour.red()) | (static_cast<uint32_t>(colour.green()) << 8) |
           (static_cast<uint32_t>(colour.blue()) << 16);
}

uint32_t SystemColour(SysColour which)
{
    const QPalette palette = QGuiApplication::palette();
    switch (which)
    {
    case SysColour::WindowText:
        return ToColorRef(palette.color(QPalette::Text));
    case SysColour::Window:
        return ToColorRef(palette.color(QPalette::Base));
    case SysColour::Face:
        return ToColorRef(palette.color(QPalette::Button));
    case SysColour::Shadow:
        return ToColorRef(palette.color(QPalette::Mid));
    case SysColour::Highlight:
        return ToColorRef(palette.color(QPalette::Highlight));
    case SysColour::HighlightText:
        return ToColorRef(palette.color(QPalette::HighlightedText));
    case SysColour::Light:
        return ToColorRef(palette.color(QPalette::Light));
    case SysColour::DarkShadow:
        // Shares the fallback below, which also answers values outside the enum.
        break;
    }
    return ToColorRef(palette.color(QPalette::Shadow));
}

QString ToQText(const std::string& bytes)
{
    return QString::fromStdU16String(Windows1252::Decode(bytes));
}

std::string FromQText(const QString& text)
{
    return Windows1252::Encode(text.toStdU16String());
}

void FillRect(QPainter& painter, const QRect& rect, uint32_t colour)
{
    painter.fillRect(rect, ToQColor(colour));
}

void FrameRect(QPainter& painter, const QRect& rect, uint32_t colour)
{
    const QColor qcolour = ToQColor(colour);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), qcolour);
    // QRect::bottom() is top + height - 1, so this row still lies inside the rectangle; right()
    // works likewise.
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), qcolour);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), qcolour);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), qcolour);
}
