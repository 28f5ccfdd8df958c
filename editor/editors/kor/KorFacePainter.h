#pragma once

#include "CButtonDef.h"

#include <QColor>
#include <QRect>

#include <cstdint>
#include <string>

class CVarcEditor;
class QPainter;

// Drawing steps that the KOR and DYM faces share: colours kept as
// 0x00BBGGRR numbers and converted only here, keys as rounded rectangles
// outlined with the painter's pen, and the standard buttons laid out with
// the device's name and type.
namespace KorFacePainter
{
QColor ToQColor(uint32_t colour);
ButtonRect ToButtonRect(const QRect& rect);
// A rounded rectangle with corner ellipses of corner x corner pixels.
void DrawRoundKey(QPainter& painter, const ButtonRect& rect, uint32_t fill, int corner = 2);
void FillRect(QPainter& painter, const ButtonRect& rect, uint32_t fill);
// Lays the editor's standard buttons out in the client area and gives
// them the device name and type; the rectangle they take.
ButtonRect LayOutStandardButtons(CVarcEditor& editor, const ButtonRect& client, const std::string& typeText);
// Has the view repaint a rectangle of the face (nothing without a view).
void Repaint(const CVarcEditor& editor, const ButtonRect& rect);
} // namespace KorFacePainter
