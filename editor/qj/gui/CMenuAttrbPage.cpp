/*
 * Shows a menu-loading key and reports the menu chosen for it. The sheet fills the list with names
 * and unique menu ids; a choice goes through ForwardChoice to the editor's OnMenuChanged with
 * both.
 */
#include "CMenuAttrbPage.h"

#include "QJAttributeEditor.h"

#include <QComboBox>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Cmd Function:", {7, 9, 60, 10}},
    {ControlKind::Edit, CMenuAttrbPage::kFunction, "", {70, 7, 170, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Cmd Status:", {7, 27, 60, 10}},
    {ControlKind::ComboBox, CQJCommandPage::kStatus, "", {70, 25, 170, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Menu:", {7, 45, 60, 10}},
    {ControlKind::ComboBox, CMenuAttrbPage::kMenu, "", {70, 43, 170, 13}, ControlStyle::kDropDownList},
};
constexpr DialogTemplate kTemplate{"Load Menu Attributes", 246, 64, kControls};

} // namespace

CMenuAttrbPage::CMenuAttrbPage() : CQJCommandPage(kResourceId, kFunction)
{
    Build(kTemplate);
    BindCommon();
    // The number handed on is the id stored with the entry, not its place in the list, so sorting
    // the list does no harm.
    ForwardChoice(kMenu, [](QJAttributeEditor& editor, int menuId, const std::string& name)
                  { editor.OnMenuChanged(menuId, name); });
}

void CMenuAttrbPage::ResetControls()
{
    // Index -1 shows no menu at all, which differs from choosing the blank entry that the sheet
    // puts in the list.
    Control<QComboBox>(kMenu)->setCurrentIndex(-1);
}
