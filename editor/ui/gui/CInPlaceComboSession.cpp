#include "CInPlaceComboSession.h"

#include "CGridCellCombo.h"
#include "InPlaceEnd.h"
#include "VirtualKeyMapping.h"
#include "Win1252.h"
#include "Windows1252.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

CInPlaceComboSession::CInPlaceComboSession(QComboBox& combo, CGridCtrl& grid, const InPlaceEditRequest& request)
    : QObject(&combo), combo_(combo), grid_(grid), row_(request.row), col_(request.column), initialText_(request.text)
{
    combo.setObjectName(QStringLiteral("id%1").arg(IDC_INPLACE_CONTROL));
    combo.setEditable((request.style & 0x3) != CBS_DROPDOWNLIST);
    combo.setMaxVisibleItems(kVisibleLines);
    combo.setFont(grid.GetFont());
    for (std::size_t i = 0; i < request.options.size(); ++i)
    {
        combo.addItem(FromWin1252(request.options[i]));
        if (i < request.colours.size())
            combo.setItemData(static_cast<int>(i), QVariant::fromValue(request.colours[i]));
    }
    // An empty cell starts with no entry chosen: every entry starts with "".
    const int match = request.text.empty() ? -1 : combo.findText(FromWin1252(request.text), Qt::MatchStartsWith);
    combo.setCurrentIndex(match);
    if (match < 0 && combo.isEditable())
        combo.setEditText(FromWin1252(request.text));
    combo.installEventFilter(this);
    if (combo.lineEdit())
    {
        combo.lineEdit()->setObjectName(QStringLiteral("id1001"));
        combo.lineEdit()->installEventFilter(this);
    }
}

bool CInPlaceComboSession::HasEditField() const
{
    return combo_.lineEdit() != nullptr;
}

void CInPlaceComboSession::Start(unsigned firstChar)
{
    combo_.show();
    combo_.setFocus(Qt::OtherFocusReason);
    // A list with more entries than its lines shows a scroll bar, not only
    // the arrows that appear under the mouse.
    combo_.view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    combo_.showPopup();
    // The open list takes the keys; its Escape is the edit's.
    list_ = combo_.view();
    list_->installEventFilter(this);
    if (QWidget* popup = combo_.view()->parentWidget())
    {
        // The list fits the popup's width, so that where that width is
        // capped the widest entries are cut at the right and the scroll bar
        // stays in view, instead of the popup cutting it off.
        combo_.view()->setMinimumWidth(0);
        popup->setFixedWidth(std::max(combo_.width(), GetCorrectDropWidth()));
    }
    QLineEdit* edit = combo_.lineEdit();
    if (!edit)
        return;
    switch (firstChar)
    {
    case VK_LBUTTON:
    case VK_RETURN:
        edit->end(false);
        break;
    case VK_BACK:
        edit->end(false);
        edit->backspace();
        break;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        edit->selectAll();
        break;
    default:
        edit->selectAll();
        if (firstChar > 0 && firstChar <= 0xFF)
            edit->insert(QString(QChar(Windows1252::ToUnicode(static_cast<uint8_t>(firstChar)))));
        break;
    }
}

// An entry is as wide as the list draws it: with its margins, and with its
// swatch in a colour combo.
int CInPlaceComboSession::GetCorrectDropWidth() const
{
    const QFontMetrics metrics(combo_.font());
    QStyleOptionViewItem option;
    option.initFrom(combo_.view());
    option.font = combo_.font();
    option.fontMetrics = metrics;
    int widest = 0;
    for (int i = 0; i < combo_.count(); ++i)
        widest = std::max(widest, combo_.itemDelegate()->sizeHint(option, combo_.model()->index(i, 0)).width());
    const int width =
        widest + combo_.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + metrics.horizontalAdvance(QLatin1Char('0'));
    return std::min(width, kMaxDropWidth);
}

void CInPlaceComboSession::Leave(unsigned key)
{
    lastKey_ = key;
    EndEdit();
}

bool CInPlaceComboSession::OnKey(const QKeyEvent& event)
{
    const unsigned key = ToVirtualKey(event);
    const bool ctrl = (event.modifiers() & Qt::ControlModifier) != 0;
    switch (key)
    {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (!ctrl)
            return false;
        Leave(key);
        return true;
    case VK_ESCAPE:
        if (combo_.isEditable())
            combo_.setEditText(FromWin1252(initialText_));
        else
            combo_.setCurrentIndex(combo_.findText(FromWin1252(initialText_)));
        Leave(key);
        return true;
    case VK_TAB:
    case VK_RETURN:
        Leave(key);
        return true;
    default:
        return false;
    }
}

// Escape pressed in the open list, which would otherwise only close it and
// keep the entry it shows chosen.
bool CInPlaceComboSession::IsEscape(const QEvent& event)
{
    return event.type() == QEvent::KeyPress && static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
}

bool CInPlaceComboSession::FocusLeftCombo() const
{
    const QWidget* focus = QApplication::focusWidget();
    return !focus || (focus != &combo_ && !combo_.isAncestorOf(focus) && focus != combo_.view());
}

bool CInPlaceComboSession::eventFilter(QObject* watched, QEvent* event)
{
    if (ended_)
        return false;
    if (watched == list_)
        return IsEscape(*event) && OnKey(static_cast<const QKeyEvent&>(*event));
    if (event->type() == QEvent::KeyPress)
        return OnKey(static_cast<const QKeyEvent&>(*event));
    if (event->type() == QEvent::FocusOut)
    {
        const auto reason = static_cast<const QFocusEvent&>(*event).reason();
        if (reason != Qt::PopupFocusReason && FocusLeftCombo())
            EndEdit();
    }
    return false;
}

void CInPlaceComboSession::EndEdit()
{
    if (ended_)
        return;
    ended_ = true;
    combo_.hidePopup();
    ReportInPlaceEnd(grid_, combo_, row_, col_, ToWin1252(combo_.currentText()), lastKey_);
    combo_.hide();
    combo_.deleteLater();
}
