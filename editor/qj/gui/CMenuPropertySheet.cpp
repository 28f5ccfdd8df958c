/*
 * Carries texts between a menu and the page that edits it. ShowMenu fills the page while it is not
 * ready, and keystrokes come back through the On...Changed handlers, which check the text and
 * write it into the current menu. For a menu that was unused when chosen, each name typed also
 * sets the button label.
 */
#include "CMenuPropertySheet.h"

#include "CCfgMenu.h"
#include "CJR4LineReader.h"
#include "CVarcApp.h"
#include "IMessageTarget.h"
#include "QJMenuRules.h"
#include "QJTypedText.h"

#include <QTabBar>

#include <tuple>

CMenuPropertySheet::CMenuPropertySheet(IMessageTarget* dialog, QWidget* parent)
    : CPropertySheet(CVarcApp::kTitle, parent), dialog_(dialog), page_(*this), container_(CAttrPropPage::kMenuContainer)
{
    container_.setWindowTitle("Menu");
    container_.AddPage(&page_);
    AddPage(container_);
    findChild<QTabBar*>(ControlName(kTabControl))
        ->setStyleSheet("QTabBar::tab { background: rgb(200, 255, 200); color: black; padding: 3px 12px; }");
}

void CMenuPropertySheet::ShowMenu(CCfgMenu* menu)
{
    page_.SetReady(false);
    // The flag is decided only when another menu is chosen. Refuse shows the same menu again, and
    // the labels of a new menu must go on following its name after that.
    if (menu != menu_)
        namingNewMenu_ = menu != nullptr && !menu->used;
    menu_ = menu;
    // A null menu leaves the old texts standing; ResetMenuPage is the call that empties them.
    if (menu != nullptr)
        page_.SetTexts(menu->name, menu->description, menu->topLabel, menu->bottomLabel);
    page_.SetReady(true);
}

void CMenuPropertySheet::ResetMenuPage()
{
    page_.OnReset();
    menu_ = nullptr;
    namingNewMenu_ = false;
}

void CMenuPropertySheet::SetTopLabelText(CCfgMenu& menu, const std::string& text)
{
    menu.topLabel = text;
}

void CMenuPropertySheet::SetBottomLabelText(CCfgMenu& menu, const std::string& text)
{
    menu.bottomLabel = text;
}

std::string CMenuPropertySheet::OnMenuNameChanged(const std::string& text)
{
    std::string refusal = QJTypedText::Refusal("menu name", text);
    if (!refusal.empty() || menu_ == nullptr)
        return refusal;
    // Only the stored name is trimmed. The edit keeps what was typed, so a space before the next
    // word is not lost.
    menu_->name = CJR4LineReader::Trim(text);
    if (namingNewMenu_)
    {
        std::tie(menu_->topLabel, menu_->bottomLabel) = QJMenuRules::LabelsFromName(menu_->name);
        // The page is not ready while the derived labels go in, or they would return through the
        // label handlers. Labels typed by hand for a new menu are replaced at the next accepted
        // change of its name.
        page_.SetReady(false);
        page_.SetLabelTexts(menu_->topLabel, menu_->bottomLabel);
        page_.SetReady(true);
    }
    // Grid rows start one above the slots: slot 0 is announced as row 1.
    if (dialog_ != nullptr)
        dialog_->PostMessage(kMenuNameChanged, menu_->slot + 1, menu_->slot + 1);
    return refusal;
}

std::string CMenuPropertySheet::OnDescriptionChanged(const std::string& text)
{
    std::string refusal = QJTypedText::Refusal("menu description", text);
    if (refusal.empty() && menu_ != nullptr)
        menu_->description = text;
    return refusal;
}

std::string CMenuPropertySheet::OnLabelTopChanged(const std::string& text)
{
    std::string refusal = QJTypedText::Refusal("button label", text);
    if (refusal.empty() && menu_ != nullptr)
        SetTopLabelText(*menu_, text);
    return refusal;
}

std::string CMenuPropertySheet::OnLabelBottomChanged(const std::string& text)
{
    std::string refusal = QJTypedText::Refusal("button label", text);
    if (refusal.empty() && menu_ != nullptr)
        SetBottomLabelText(*menu_, text);
    return refusal;
}
