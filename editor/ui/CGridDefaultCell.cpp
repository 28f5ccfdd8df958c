/*
 * Sets up a default cell's format and font and derives its margin and size from that font.
 */
#include "CGridDefaultCell.h"

#include <QFontMetrics>
#include <QGuiApplication>

CGridDefaultCell::CGridDefaultCell()
{
    SetFormat(kDefaultFormat);
    const LogFont messageFont{QGuiApplication::font(), 0};
    SetFont(&messageFont);
}

void CGridDefaultCell::SetFont(const LogFont* font)
{
    // A null font leaves font, margin and size unchanged.
    if (!font)
        return;
    font_ = *font;
    const QFontMetrics metrics(font_.font);
    SetMargin(static_cast<unsigned>(metrics.horizontalAdvance(QLatin1Char(' '))));
    width_ = metrics.horizontalAdvance(QStringLiteral(" XXXXXXXXXXXX "));
    height_ = metrics.height() * 3 / 2;
}
