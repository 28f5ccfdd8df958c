/*
 * Shows a tip to the right of a highlighted shortcut item, with the title on the first line and
 * the item's own or the default text below.
 */
#include "MenuTipWindow.h"

#include "Win1252.h"

MenuTipWindow::MenuTipWindow(QWidget& owner, const std::string& defaultText, const std::string& title)
    : QLabel(&owner, Qt::ToolTip), defaultText_(defaultText.empty() ? "No Text associated" : defaultText), title_(title)
{
    setMaximumWidth(300);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setStyleSheet("QLabel { background: #ffffe1; border: 1px solid black; padding: 4px; }");
    hide();
}

bool MenuTipWindow::IsShortcutItem(int itemId)
{
    return (itemId >= 32879 && itemId <= 32888) || itemId == 32898 || itemId == 32899;
}

void MenuTipWindow::OnMenuSelect(int itemId, bool isPopup, const QRect& itemRect)
{
    if (isPopup || !IsShortcutItem(itemId))
    {
        hide();
        return;
    }
    // Calling an empty std::function throws, so the callback is tested first; it is empty until
    // SetTipText runs.
    const std::string own = tipText_ ? tipText_(itemId) : std::string();
    setText(FromWin1252(title_ + "\n" + (own.empty() ? defaultText_ : own)));
    // Sized after the text is set, so the balloon appears at its final size.
    adjustSize();
    move(itemRect.right() + 10, itemRect.top() + 1);
    show();
    raise();
}
