/*
 * Builds a command page whose third row serves two purposes: a salvo list and a font list lie on
 * the same spot, and ShowLists decides which is seen. FillSalvos and FillFonts supply the choices,
 * and a pick in the salvo list goes to the attribute editor as value and name. The constructor
 * builds the controls before it binds them, since the bindings refer to them by id.
 */
#include "CSalvoAttrbPage.h"

#include "QJAttributeEditor.h"
#include "Win1252.h"

#include <QComboBox>

#include <algorithm>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Cmd Function:", {7, 9, 60, 10}},
    {ControlKind::Edit, CSalvoAttrbPage::kFunction, "", {70, 7, 170, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Cmd Status:", {7, 27, 60, 10}},
    {ControlKind::ComboBox, CQJCommandPage::kStatus, "", {70, 25, 170, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, CSalvoAttrbPage::kListLabel, "Salvo:", {7, 45, 60, 10}},
    {ControlKind::ComboBox, CSalvoAttrbPage::kList, "", {70, 43, 170, 13}, ControlStyle::kDropDownList},
    {ControlKind::ComboBox,
     CSalvoAttrbPage::kFonts,
     "",
     {70, 43, 170, 13},
     ControlStyle::kDropDownList | ControlStyle::kHidden},
    {ControlKind::Static, CSalvoAttrbPage::kCommandTypeLabel, "Cmd Type:", {7, 63, 60, 10}},
    {ControlKind::ComboBox, CSalvoAttrbPage::kCommandType, "", {70, 61, 170, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Primary Text:", {7, 81, 60, 10}},
    {ControlKind::Edit, CQJCommandPage::kPrimaryText, "", {70, 79, 100, 12}},
    {ControlKind::Static, IDC_STATIC, "Sec. Text:", {7, 97, 60, 10}},
    {ControlKind::Edit, CQJCommandPage::kSecondaryText, "", {70, 95, 100, 12}},
    {ControlKind::Static, IDC_STATIC, "Aux. Text:", {7, 113, 60, 10}},
    {ControlKind::Edit, CQJCommandPage::kAuxText, "", {70, 111, 100, 12}},
};
constexpr DialogTemplate kTemplate{"", 246, 130, kControls};

} // namespace

CSalvoAttrbPage::CSalvoAttrbPage() : CQJCommandPage(kResourceId, kFunction)
{
    Build(kTemplate);
    BindCommon();
    ForwardChoice(kList, [](QJAttributeEditor& editor, int value, const std::string& name)
                  { editor.OnComboDeviceChanged(value, name); });
    BindFontList(kFonts);
    BindKeyTexts();
}

void CSalvoAttrbPage::FillSalvos(const CJR4Editor* controller)
{
    auto* list = Control<QComboBox>(kList);
    // Without a controller the combo keeps whatever it held before.
    if (controller == nullptr)
        return;
    std::vector<QJAttributeLists::Item> salvos = QJAttributeLists::Salvos(*controller);
    // Names compare byte by byte, so capitals come before small letters: "Zoom" lands ahead of
    // "alpha". Salvos of equal name keep the order in which they were gathered.
    std::stable_sort(salvos.begin(), salvos.end(),
                     [](const QJAttributeLists::Item& a, const QJAttributeLists::Item& b) { return a.text < b.text; });
    FillCombo(*list, salvos, -2);
}

void CSalvoAttrbPage::FillFonts()
{
    FillCombo(*Control<QComboBox>(kFonts), QJAttributeLists::Fonts(), -2);
}

void CSalvoAttrbPage::ShowLists(const std::string& label, bool listShown, bool fontsShown, bool commandTypeShown)
{
    Control(kListLabel)->setProperty("text", FromWin1252(label));
    // The label serves both lists, so it stays while either shows. Passing true for both would lay
    // one combo over the other.
    Control(kListLabel)->setVisible(listShown || fontsShown);
    Control(kList)->setVisible(listShown);
    Control(kFonts)->setVisible(fontsShown);
    Control(kCommandTypeLabel)->setVisible(commandTypeShown);
    Control(kCommandType)->setVisible(commandTypeShown);
}

// A reset empties the three key texts; the list entries and what ShowLists made visible stay as
// they are.
void CSalvoAttrbPage::ResetControls()
{
    SetKeyTexts("", "", "");
}
