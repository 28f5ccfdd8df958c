/*
 * Edits one grid cell in a line edit laid over it. StartWith lets the key that opened the editor
 * act first; after that a leaving key or the loss of focus leads to EndEdit, which reports the
 * text and the last key to the grid once. Abandon ends the edit without a report.
 */
#include "CGridCellEdit.h"

#include "InPlaceEnd.h"
#include "VirtualKeyMapping.h"
#include "Win1252.h"
#include "Windows1252.h"

#include <QKeyEvent>

#include <algorithm>

namespace
{
constexpr uint32_t ES_CENTER = 0x1;
constexpr uint32_t ES_RIGHT = 0x2;

bool SelectsAll(unsigned key)
{
    switch (key)
    {
    case VK_TAB:
    case VK_SPACE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        return true;
    default:
        return false;
    }
}
} // namespace

// An editor opened by the mouse keeps plain arrows for moving the caret; opened by a key, an arrow
// leaves the cell. The limit is set before the text, so a longer text is cut to it.
CGridCellEdit::CGridCellEdit(CGridCtrl& grid, QWidget* viewport, const QRect& rect, const InPlaceEditRequest& request)
    : QLineEdit(viewport), grid_(&grid), row_(request.row), col_(request.column), initialText_(request.text),
      exitOnArrows_(request.firstChar != VK_LBUTTON)
{
    setObjectName(QStringLiteral("id%1").arg(IDC_INPLACE_CONTROL));
    setGeometry(rect);
    setFont(grid.GetFont());
    setAlignment(request.style & ES_RIGHT    ? Qt::AlignRight
                 : request.style & ES_CENTER ? Qt::AlignHCenter
                                             : Qt::AlignLeft);
    if (request.limit > 0)
        setMaxLength(request.limit);
    setText(FromWin1252(request.text));
    show();
    setFocus(Qt::OtherFocusReason);
    StartWith(request.firstChar);
}

void CGridCellEdit::StartWith(unsigned firstChar)
{
    if (firstChar == VK_LBUTTON || firstChar == VK_RETURN)
    {
        end(false);
    }
    else if (firstChar == VK_BACK)
    {
        end(false);
        backspace();
    }
    else if (SelectsAll(firstChar))
    {
        selectAll();
    }
    else
    {
        selectAll();
        SendChar(firstChar);
    }
}

void CGridCellEdit::SendChar(unsigned character)
{
    // The code is a Windows-1252 byte: 0x80 goes in as the euro sign, U+20AC. Codes outside 1 to
    // 255 insert nothing.
    if (character > 0 && character <= 0xFF)
        insert(QString(QChar(Windows1252::ToUnicode(static_cast<uint8_t>(character)))));
    GrowToText();
}

void CGridCellEdit::GrowToText()
{
    const int wanted = fontMetrics().horizontalAdvance(text() + QStringLiteral("  "));
    if (wanted <= width() || !parentWidget())
        return;
    // Grows to the parent's right edge at most: at x 250 in a parent 300 wide, a wanted 80 becomes
    // 50.
    resize(std::min(wanted, parentWidget()->width() - x()), height());
}

void CGridCellEdit::Leave(unsigned key)
{
    lastKey_ = key;
    EndEdit();
}

void CGridCellEdit::keyPressEvent(QKeyEvent* event)
{
    const unsigned key = ToVirtualKey(*event);
    const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    switch (key)
    {
    case VK_TAB:
    case VK_RETURN:
        Leave(key);
        return;
    case VK_ESCAPE:
        // Escape ends through the normal path, so the grid is given the starting text.
        setText(FromWin1252(initialText_));
        Leave(key);
        return;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (exitOnArrows_ || ctrl)
        {
            Leave(key);
            return;
        }
        break;
    default:
        break;
    }
    if (event->modifiers() & Qt::AltModifier)
        return;
    QLineEdit::keyPressEvent(event);
    GrowToText();
}

void CGridCellEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    EndEdit();
}

void CGridCellEdit::EndEdit()
{
    if (ended_)
        return;
    // Set before the report and the hide, since hiding drops the focus and focusOutEvent calls in
    // here again. The editor may still be inside its own event handler, hence deleteLater.
    ended_ = true;
    ReportInPlaceEnd(*grid_, *this, row_, col_, ToWin1252(text()), lastKey_);
    hide();
    deleteLater();
}

void CGridCellEdit::Abandon()
{
    ended_ = true;
    hide();
}
