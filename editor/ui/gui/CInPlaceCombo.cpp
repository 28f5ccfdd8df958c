/*
 * Edits list cells in one combo box that is used again for each cell. BeginEdit resets the state,
 * fills the list and shows the box; GetWindowTextValue hands the result to onEnd_ with the stored
 * row and column. Return, Left and Right go out through onKey_ instead of to the combo.
 */
#include "CInPlaceCombo.h"

#include "QVListRules.h"
#include "VirtualKeyMapping.h"
#include "Win1252.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

CInPlaceCombo::CInPlaceCombo(QWidget* parent, EndHandler onEnd, KeyHandler onKey)
    : QComboBox(parent), onEnd_(std::move(onEnd)), onKey_(std::move(onKey))
{
    setObjectName(QStringLiteral("id1002"));
    hide();
}

void CInPlaceCombo::BeginEdit(bool pickOnly, const QRect& rect, int row, int column,
                              const std::vector<std::string>& choices, const std::string& text, int limit,
                              const std::string& allowed)
{
    cancelled_ = false;
    row_ = row;
    column_ = column;
    startText_ = text;
    allowed_ = allowed;
    setEditable(!pickOnly);
    clear();
    // A text not among the choices goes in first, so the search below finds it at index 0.
    if (std::find(choices.begin(), choices.end(), text) == choices.end())
        addItem(FromWin1252(text));
    for (const std::string& choice : choices)
        addItem(FromWin1252(choice));
    limit_ = limit;
    setCurrentIndex(std::max(0, findText(FromWin1252(text), Qt::MatchStartsWith)));
    // The list opens wide enough for its longest choice ("0-Copy VIDEO"),
    // however narrow the cell.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    setGeometry(rect);
    show();
    setFocus(Qt::OtherFocusReason);
}

// The limit holds for typing only: a choice picked from the list keeps its
// whole text ("Remove", "3-Copy AUDIO").
bool CInPlaceCombo::IsTextFull() const
{
    const QLineEdit* edit = lineEdit();
    // Selected text counts as free, since typing replaces it: with limit 3 and 123 in the box,
    // selecting the 2 leaves 3 - 1 = 2, and one more character fits. A limit of -1 means none, and
    // a pick-only box is never full.
    return edit != nullptr && limit_ != -1 && edit->text().size() - edit->selectedText().size() >= limit_;
}

std::string CInPlaceCombo::GetWindowTextValue()
{
    const std::string text = cancelled_ ? startText_ : ToWin1252(currentText());
    onEnd_(row_, column_, text);
    return text;
}

void CInPlaceCombo::keyPressEvent(QKeyEvent* event)
{
    const unsigned key = ToVirtualKey(*event);
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    switch (key)
    {
    case VK_RETURN:
        onKey_(shift ? VK_UP : VK_DOWN);
        return;
    case VK_ESCAPE:
        // An editable box gets its start text back and is marked cancelled; a pick-only box
        // returns to the start entry, which BeginEdit made sure is in the list.
        if (lineEdit())
        {
            setEditText(FromWin1252(startText_));
            cancelled_ = true;
        }
        else
        {
            setCurrentIndex(findText(FromWin1252(startText_)));
        }
        return;
    case VK_LEFT:
    case VK_RIGHT:
        onKey_(key);
        return;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
        break;
    default:
    {
        const std::string typed = ToWin1252(event->text());
        // Only a key that types exactly one character is checked; a key that types nothing, such
        // as F2, goes on to the combo.
        if (typed.size() == 1 && (!QVListRules::ComboAccepts(allowed_, typed[0]) || IsTextFull()))
            return;
        break;
    }
    }
    QComboBox::keyPressEvent(event);
}
