#pragma once

#include "CAttrPropPage.h"
#include "CMainMenuPropPage.h"
#include "CPropertySheet.h"

#include <string>

class CCfgMenu;
class IMessageTarget;

// The QJ panel dialog's sheet for the texts of the menu chosen in its
// menus grid. Changes go straight into the menu; a new name is announced to
// the dialog (kMenuNameChanged, wParam and lParam the menu's grid row) so
// that it redraws the row.
class CMenuPropertySheet : public CPropertySheet
{
public:
    static constexpr unsigned kMenuNameChanged = 0x0400 + 109;

    CMenuPropertySheet(IMessageTarget* dialog, QWidget* parent = nullptr);

    void ShowMenu(CCfgMenu* menu);
    // Empties the page and forgets the menu, so that a later keystroke
    // reaches no menu.
    void ResetMenuPage();
    CCfgMenu* CurrentMenu() const { return menu_; }
    // Whether the menu shown was not in use when it was chosen: the name
    // typed makes it, and its button label follows the name.
    bool NamesNewMenu() const { return namingNewMenu_; }
    CMainMenuPropPage& Page() { return page_; }

    static void SetTopLabelText(CCfgMenu& menu, const std::string& text);
    static void SetBottomLabelText(CCfgMenu& menu, const std::string& text);

    // From the page, on every keystroke. A text the panel could not get
    // back is not written: the result is then the reason, which the page
    // shows; empty when the text was taken.
    std::string OnMenuNameChanged(const std::string& text);
    std::string OnDescriptionChanged(const std::string& text);
    std::string OnLabelTopChanged(const std::string& text);
    std::string OnLabelBottomChanged(const std::string& text);

private:
    IMessageTarget* dialog_;
    CCfgMenu* menu_ = nullptr;
    bool namingNewMenu_ = false;
    CMainMenuPropPage page_;
    CAttrPropPage container_;
};
