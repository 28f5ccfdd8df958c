/*
 * Passes each text typed for a menu to the menu sheet and puts the old texts back when the sheet
 * refuses one. Every edit is connected through Forward, which calls the matching handler of the
 * sheet and treats a non-empty result as a refusal. Refuse then has the sheet fill the page again
 * and shows the reason. The ready_ flag tells typing from filling, so whoever sets the texts from
 * code must clear it first.
 */
#include "CMainMenuPropPage.h"

#include "CMenuPropertySheet.h"
#include "FieldNotice.h"
#include "Win1252.h"

#include <QLineEdit>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Menu :", {7, 9, 90, 10}},
    {ControlKind::Edit, CMainMenuPropPage::kName, "", {100, 7, 110, 12}},
    {ControlKind::Static, IDC_STATIC, "Description: ", {7, 25, 90, 10}},
    {ControlKind::Edit, CMainMenuPropPage::kDescription, "", {100, 23, 140, 12}},
    {ControlKind::Static, IDC_STATIC, "Button Label Top text:", {7, 41, 90, 10}},
    {ControlKind::Edit, CMainMenuPropPage::kLabelTop, "", {100, 39, 60, 12}},
    {ControlKind::Static, IDC_STATIC, "Button Label Bottom:", {7, 57, 90, 10}},
    {ControlKind::Edit, CMainMenuPropPage::kLabelBottom, "", {100, 55, 60, 12}},
};
constexpr DialogTemplate kTemplate{"Menu Attributes", 246, 72, kControls};

// SetTexts pairs these ids with its arguments by position, so the order must stay name,
// description, top label, bottom label.
constexpr int kEdits[] = {CMainMenuPropPage::kName, CMainMenuPropPage::kDescription, CMainMenuPropPage::kLabelTop,
                          CMainMenuPropPage::kLabelBottom};

} // namespace

CMainMenuPropPage::CMainMenuPropPage(CMenuPropertySheet& sheet) : CPropertyPage(kResourceId), sheet_(sheet)
{
    Build(kTemplate);
    notice_ = new FieldNotice(*this);
    // The page's own light face over the container's dark one.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(214, 230, 230));
    setPalette(colours);
    // The limit also cuts text set by code: a stored name of 25 characters would show its first
    // 20. The description gets no limit here.
    Control<QLineEdit>(kName)->setMaxLength(kNameLimit);
    Control<QLineEdit>(kLabelTop)->setMaxLength(kLabelLimit);
    Control<QLineEdit>(kLabelBottom)->setMaxLength(kLabelLimit);
    for (const int id : kEdits)
        Control<QLineEdit>(id)->setStyleSheet("background-color: rgb(255, 255, 224);");
    ConnectEdits();
}

void CMainMenuPropPage::ConnectEdits()
{
    Forward(kName, [this](const std::string& text) { return sheet_.OnMenuNameChanged(text); });
    Forward(kDescription, [this](const std::string& text) { return sheet_.OnDescriptionChanged(text); });
    Forward(kLabelTop, [this](const std::string& text) { return sheet_.OnLabelTopChanged(text); });
    Forward(kLabelBottom, [this](const std::string& text) { return sheet_.OnLabelBottomChanged(text); });
}

void CMainMenuPropPage::Forward(int id, std::function<std::string(const std::string&)> change)
{
    // textChanged fires for setText and clear as well as for typing, which is why the handler has
    // to test ready_. Without the test, filling the page would send the menu's own texts back to
    // the sheet.
    connect(Control<QLineEdit>(id), &QLineEdit::textChanged, this,
            [this, id, change = std::move(change)]
            {
                if (!ready_)
                    return;
                const std::string typed = Text(id);
                const std::string refusal = change(typed);
                if (!refusal.empty())
                    Refuse(id, typed, refusal);
            });
}

void CMainMenuPropPage::Refuse(int id, const std::string& typed, const std::string& refusal)
{
    auto* edit = Control<QLineEdit>(id);
    // The caret has to be read before ShowMenu, because setting the texts again moves it. The
    // typed length is passed along with it, so the notice can work out the caret's place in the
    // restored text.
    const int caret = edit->cursorPosition();
    sheet_.ShowMenu(sheet_.CurrentMenu());
    notice_->Refused(*edit, caret, static_cast<int>(typed.size()), FromWin1252(refusal));
}

std::string CMainMenuPropPage::Text(int id) const
{
    return ToWin1252(Control<QLineEdit>(id)->text());
}

void CMainMenuPropPage::SetTexts(const std::string& name, const std::string& description, const std::string& top,
                                 const std::string& bottom)
{
    const std::string* texts[] = {&name, &description, &top, &bottom};
    for (int index = 0; index < 4; ++index)
        Control<QLineEdit>(kEdits[index])->setText(FromWin1252(*texts[index]));
}

// Does not touch ready_ itself; the sheet clears the flag around the call, otherwise the new
// labels would come back as typed ones.
void CMainMenuPropPage::SetLabelTexts(const std::string& top, const std::string& bottom)
{
    Control<QLineEdit>(kLabelTop)->setText(FromWin1252(top));
    Control<QLineEdit>(kLabelBottom)->setText(FromWin1252(bottom));
}

void CMainMenuPropPage::OnReset()
{
    // The earlier state is restored instead of plain true, so a reset during a fill does not make
    // the page ready too early.
    const bool wasReady = ready_;
    ready_ = false;
    notice_->Clear();
    for (const int id : kEdits)
        Control<QLineEdit>(id)->clear();
    ready_ = wasReady;
}
