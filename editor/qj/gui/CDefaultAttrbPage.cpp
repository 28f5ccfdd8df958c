/*
 * Edits a key that carries one device, along with its texts and label font. SetDevice loads the
 * device together with its kind, and the kind later decides which devices the picker offers. A
 * pick runs from OnCommand to ApplyDevice, which updates the stored device, tells the editor and
 * redraws the button through ShowDevice.
 */
#include "CDefaultAttrbPage.h"

#include "QJAttributeEditor.h"
#include "Win1252.h"
#include "XButton.h"

#include <QComboBox>

namespace
{

// The function and table edits are read-only: their texts are set by code and cannot be typed
// over. The font list and the device button have ids of this page, while the status list and the
// key texts use those of CQJCommandPage.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Cmd Function:", {7, 9, 60, 10}},
    {ControlKind::Edit, CDefaultAttrbPage::kFunction, "", {70, 7, 170, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Table:", {7, 25, 60, 10}},
    {ControlKind::Edit, CDefaultAttrbPage::kTable, "", {70, 23, 80, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Cmd Status:", {7, 41, 60, 10}},
    {ControlKind::ComboBox, CQJCommandPage::kStatus, "", {70, 39, 170, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Device:", {7, 59, 60, 10}},
    {ControlKind::PushButton, CDefaultAttrbPage::kDevice, "Device", {70, 56, 90, 15}, ControlStyle::kOwnerDraw},
    {ControlKind::Static, IDC_STATIC, "Font Size:", {7, 77, 60, 10}},
    {ControlKind::ComboBox, CDefaultAttrbPage::kFont, "", {70, 75, 170, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Primary Text:", {7, 95, 60, 10}},
    {ControlKind::Edit, CQJCommandPage::kPrimaryText, "", {70, 93, 100, 12}},
    {ControlKind::Static, IDC_STATIC, "Sec. Text:", {7, 111, 60, 10}},
    {ControlKind::Edit, CQJCommandPage::kSecondaryText, "", {70, 109, 100, 12}},
    {ControlKind::Static, IDC_STATIC, "Aux. Text:", {7, 127, 60, 10}},
    {ControlKind::Edit, CQJCommandPage::kAuxText, "", {70, 125, 100, 12}},
};
constexpr DialogTemplate kTemplate{"Default Attributes", 246, 144, kControls};

} // namespace

CDefaultAttrbPage::CDefaultAttrbPage() : CQJCommandPage(kResourceId, kFunction)
{
    Build(kTemplate, &XButton::MakePush);
    XButton::ShadeDialogButtons(*this);
    BindCommon();
    BindFontList(kFont);
    BindKeyTexts();
}

// The sheet passes the key's function as the kind, so function 5 leads to the sources and 6 to the
// destinations. The kind must be set with each key, since OnCommand uses the stored one.
void CDefaultAttrbPage::SetDevice(int index, const std::string& name, int kind)
{
    deviceIndex_ = index;
    deviceKind_ = kind;
    deviceName_ = name;
    Control(kTable)->setProperty("text", QString("Default"));
    ShowDevice(name);
}

void CDefaultAttrbPage::ShowDevice(const std::string& name)
{
    // The placeholder "Device" goes on the button only; deviceName_ stays empty for a key without
    // a device.
    Control(kDevice)->setProperty("text", FromWin1252(name.empty() ? "Device" : name));
}

void CDefaultAttrbPage::OnCommand(int id)
{
    if (id != kDevice)
        return;
    if (const auto picked =
            PickDevice(deviceKind_, QJDeviceChoice::PickerTexts(deviceKind_), deviceName_, deviceIndex_))
        ApplyDevice(picked->index, picked->name);
}

void CDefaultAttrbPage::ApplyDevice(int index, const std::string& chosen)
{
    // A choice that does not count as a change ends here, so the editor hears nothing and the
    // stored index stays.
    if (!QJDeviceChoice::Changes(chosen, deviceName_))
        return;
    deviceIndex_ = index;
    deviceName_ = QJDeviceChoice::AppliedName(chosen, index);
    // A single device uses the same editor call as the destination on the combo page. Without an
    // editor the page still keeps and shows the choice.
    if (Editor() != nullptr)
        Editor()->OnComboDeviceChanged(deviceIndex_, deviceName_);
    ShowDevice(deviceName_);
}

void CDefaultAttrbPage::ResetControls()
{
    SetKeyTexts("", "", "");
    Control(kTable)->setProperty("text", QString());
    // Index -1 leaves the font list with no entry chosen, rather than with its first one.
    Control<QComboBox>(kFont)->setCurrentIndex(-1);
    ShowDevice("");
}
