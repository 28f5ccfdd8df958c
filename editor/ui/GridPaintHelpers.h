#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <cstdint>
#include <string>

class QPainter;

// The Windows system colours the grid paints with, taken from the palette.
enum class SysColour
{
    WindowText,
    Window,
    Face,
    Shadow,
    Highlight,
    HighlightText,
    Light,
    DarkShadow
};

// 0x00BBGGRR to a colour and back.
QColor ToQColor(uint32_t colour);
uint32_t ToColorRef(const QColor& colour);
uint32_t SystemColour(SysColour which);

// Cell texts are Windows-1252 bytes.
QString ToQText(const std::string& bytes);
std::string FromQText(const QString& text);

void FillRect(QPainter& painter, const QRect& rect, uint32_t colour);
// A one-pixel frame inside the rectangle.
void FrameRect(QPainter& painter, const QRect& rect, uint32_t colour);
