/*
 * Runs one reusable text box over a grid cell. BeginEdit must come first: it stores the cell and
 * its starting text, then shows and focuses the box. Keys that leave the cell go to the key
 * handler, while losing the focus calls EndEdit, which hands the text to the end handler.
 */
#include "CInPlaceEdit.h"

#include "QVListRules.h"
#include "VirtualKeyMapping.h"
#include "Win1252.h"

#include <QKeyEvent>

CInPlaceEdit::CInPlaceEdit(QWidget* parent, EndHandler onEnd, KeyHandler onKey)
    : QLineEdit(parent), onEnd_(std::move(onEnd)), onKey_(std::move(onKey))
{
    setObjectName(QStringLiteral("id1001"));
    hide();
}

void CInPlaceEdit::BeginEdit(const QRect& rect, int row, int column, const std::string& text, int limit,
                             const std::string& allowed)
{
    row_ = row;
    column_ = column;
    startText_ = text;
    allowed_ = allowed;
    setGeometry(rect);
    // Only a negative limit means none; 32767 is QLineEdit's own default.
    setMaxLength(limit < 0 ? 32767 : limit);
    setText(FromWin1252(text));
    selectAll();
    show();
    setFocus(Qt::OtherFocusReason);
}

void CInPlaceEdit::EndEdit()
{
    // A hidden box, or one never opened (row_ still -1), reports nothing.
    if (isVisible() && row_ >= 0)
        onEnd_(row_, column_, ToWin1252(text()));
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* event)
{
    const unsigned key = ToVirtualKey(*event);
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    switch (key)
    {
    case VK_RETURN:
        onKey_(shift ? VK_UP : VK_DOWN);
        return;
    case VK_ESCAPE:
        setText(FromWin1252(startText_));
        return;
    case VK_LEFT:
        // With text selected, Left stays in the box and only drops the selection.
        if (cursorPosition() == 0 && !hasSelectedText())
            onKey_(VK_LEFT);
        break;
    case VK_RIGHT:
        if (cursorPosition() == text().size())
            onKey_(VK_RIGHT);
        break;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
        onKey_(key);
        break;
    default:
    {
        // Ctrl+A selects the whole text, so that typing replaces it; its
        // control character would otherwise be filtered out as not allowed.
        if (event->matches(QKeySequence::SelectAll))
        {
            selectAll();
            return;
        }
        const std::string typed = ToWin1252(event->text());
        // Keys that yield no text, such as Home, skip the filter and reach QLineEdit.
        if (typed.size() == 1 && !QVListRules::EditAccepts(allowed_, typed[0]))
            return;
        break;
    }
    }
    QLineEdit::keyPressEvent(event);
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    EndEdit();
}
