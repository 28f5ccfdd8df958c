/*
 * Builds a two-row command page from a fixed template and leaves the rest to the command page it
 * derives from; switching its two fields on or off is its own.
 */
#include "CBaseAttrPage.h"

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Cmd Function:", {7, 9, 60, 10}},
    {ControlKind::Edit, CBaseAttrPage::kFunction, "", {70, 7, 170, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Cmd Status:", {7, 27, 60, 10}},
    {ControlKind::ComboBox, CQJCommandPage::kStatus, "", {70, 25, 170, 13}, ControlStyle::kDropDownList},
};
constexpr DialogTemplate kTemplate{"Default Attributes", 246, 46, kControls};

} // namespace

CBaseAttrPage::CBaseAttrPage() : CQJCommandPage(kResourceId, kFunction)
{
    Build(kTemplate);
    BindCommon();
}

// Both fields switch together; their captions stay as they are.
void CBaseAttrPage::EnableControls(bool enable)
{
    Control(kFunction)->setEnabled(enable);
    Control(kStatus)->setEnabled(enable);
}
