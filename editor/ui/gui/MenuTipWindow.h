#pragma once

#include <QLabel>

#include <functional>
#include <string>

// The balloon beside a highlighted menu item that shows the QJ panel
// editor's hot key of the item. Only the keyboard-shortcut items have tips;
// highlighting any other item hides it.
class MenuTipWindow : public QLabel
{
public:
    // The text of an item's tip, empty when it has none.
    using TipText = std::function<std::string(int itemId)>;

    MenuTipWindow(QWidget& owner, const std::string& defaultText, const std::string& title);

    void SetTipText(TipText tipText) { tipText_ = std::move(tipText); }
    // An item was highlighted: its id, whether it opens a sub-menu, and its
    // rectangle on the screen.
    void OnMenuSelect(int itemId, bool isPopup, const QRect& itemRect);
    static bool IsShortcutItem(int itemId);

private:
    std::string defaultText_;
    std::string title_;
    TipText tipText_;
};
