/*
 * Builds a command page with a status type combo below the common function and status rows, and
 * passes the chosen status type on to the attribute editor. The constructor creates the controls
 * first, as the bindings need them.
 */
#include "CTakeAttrPage.h"

#include "QJAttributeEditor.h"

#include <QComboBox>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Cmd Function:", {7, 9, 60, 10}},
    {ControlKind::Edit, CTakeAttrPage::kFunction, "", {70, 7, 170, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Cmd Status:", {7, 27, 60, 10}},
    {ControlKind::ComboBox, CQJCommandPage::kStatus, "", {70, 25, 170, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Status type:", {7, 45, 60, 10}},
    {ControlKind::ComboBox, CTakeAttrPage::kStatusType, "", {70, 43, 170, 13}, ControlStyle::kDropDownList},
};
constexpr DialogTemplate kTemplate{"Nav - Take Attributes", 246, 64, kControls};

} // namespace

CTakeAttrPage::CTakeAttrPage() : CQJCommandPage(kResourceId, kFunction)
{
    Build(kTemplate);
    BindCommon();
    ForwardChoice(kStatusType, [](QJAttributeEditor& editor, int statusType, const std::string&)
                  { editor.OnStatusTypeChanged(statusType); });
}

void CTakeAttrPage::ResetControls()
{
    // Index -1 leaves no status type selected but keeps the entries for the next key.
    Control<QComboBox>(kStatusType)->setCurrentIndex(-1);
}
