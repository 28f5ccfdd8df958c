/*
 * Turns the numbers of a panel face into Qt colours and shapes. The two fill routines set the
 * brush between a save and a restore, so the caller's painter comes back unchanged, and they leave
 * the pen alone because it draws the outline.
 */
#include "KorFacePainter.h"

#include "CVarcEditor.h"
#include "IEditorHost.h"

#include <QPainter>

namespace KorFacePainter
{

// The lowest byte is red: 0x000080FF gives red 255, green 128, blue 0.
QColor ToQColor(uint32_t colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

ButtonRect ToButtonRect(const QRect& rect)
{
    // Right and bottom lie one past the last pixel, which QRect::right() and bottom() do not: left
    // 10 with width 20 gives 30, not 29.
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

void DrawRoundKey(QPainter& painter, const ButtonRect& rect, uint32_t fill, int corner)
{
    painter.save();
    painter.setBrush(ToQColor(fill));
    // Qt's outline with a thin pen falls one pixel beyond the given width and height, hence the
    // minus 1. Corner is a diameter and is halved into a radius.
    painter.drawRoundedRect(QRectF(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1),
                            corner / 2.0, corner / 2.0);
    painter.restore();
}

void FillRect(QPainter& painter, const ButtonRect& rect, uint32_t fill)
{
    painter.save();
    painter.setBrush(ToQColor(fill));
    painter.drawRect(QRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1));
    painter.restore();
}

ButtonRect LayOutStandardButtons(CVarcEditor& editor, const ButtonRect& client, const std::string& typeText)
{
    editor.standardButtons.SetDeviceTypeText(typeText);
    editor.standardButtons.SetDeviceNameText(editor.EditedDeviceName());
    return editor.standardButtons.Layout(client.left, client.top, client.right);
}

void Repaint(const CVarcEditor& editor, const ButtonRect& rect)
{
    if (IEditorHost* host = editor.WorkingView())
        host->RepaintRect(rect);
}

} // namespace KorFacePainter
