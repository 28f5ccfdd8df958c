#pragma once

#include "CPropertyPage.h"

#include <functional>
#include <string>

class CMenuPropertySheet;
class FieldNotice;

// The menu sheet's page: the QJ menu's name, description and the two lines
// of its button label. Every keystroke goes to the sheet while the page is
// ready; the sheet fills the page with the flag cleared.
class CMainMenuPropPage : public CPropertyPage
{
public:
    static constexpr int kResourceId = 557;
    static constexpr int kName = 1012;
    static constexpr int kDescription = 1134;
    static constexpr int kLabelTop = 1135;
    static constexpr int kLabelBottom = 1136;
    static constexpr int kNameLimit = 20;
    static constexpr int kLabelLimit = 8;

    explicit CMainMenuPropPage(CMenuPropertySheet& sheet);

    void SetReady(bool ready) { ready_ = ready; }
    void SetTexts(const std::string& name, const std::string& description, const std::string& top,
                  const std::string& bottom);
    // The two label lines alone: the name being typed keeps its caret.
    void SetLabelTexts(const std::string& top, const std::string& bottom);
    // Empties the four edits without telling the sheet; a refusal shown
    // goes.
    void OnReset() override;

private:
    void ConnectEdits();
    // A refused text gives way to the menu's own texts again, the caret
    // where it was before the refused keys, and the reason shows beside the
    // edit for a while, also as the user types on.
    void Forward(int id, std::function<std::string(const std::string&)> change);
    void Refuse(int id, const std::string& typed, const std::string& refusal);
    std::string Text(int id) const;

    CMenuPropertySheet& sheet_;
    FieldNotice* notice_;
    bool ready_ = true;
};
