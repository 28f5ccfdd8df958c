/*
 * Lets the user edit a key that carries both a destination and a source, and keeps what the page
 * shows in step with what the key's editor is told. SetDevices loads the current pair without
 * announcing it. A click on a device button goes through OnCommand to the picker and then to
 * ApplyDevice, which stores the choice, tells the editor and relabels the button. Both buttons
 * share this path, and DeviceOf decides which stored record it works on.
 */
#include "CComboAttrbPage.h"

#include "QJAttributeEditor.h"
#include "Win1252.h"
#include "XButton.h"

#include <QComboBox>

namespace
{

// The status list and the three text edits use ids of CQJCommandPage, because BindCommon and
// BindKeyTexts are given none. The font list has an id of this page, which the constructor passes
// on.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Cmd Function:", {7, 9, 60, 10}},
    {ControlKind::Edit, CComboAttrbPage::kFunction, "", {70, 7, 170, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Cmd Status:", {7, 27, 60, 10}},
    {ControlKind::ComboBox, CQJCommandPage::kStatus, "", {70, 25, 170, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Dest:", {7, 45, 25, 10}},
    {ControlKind::PushButton, CComboAttrbPage::kDestination, "Device", {35, 42, 80, 15}, ControlStyle::kOwnerDraw},
    {ControlKind::Static, IDC_STATIC, "Source:", {125, 45, 30, 10}},
    {ControlKind::PushButton, CComboAttrbPage::kSource, "Device", {158, 42, 80, 15}, ControlStyle::kOwnerDraw},
    {ControlKind::Static, IDC_STATIC, "Font Size:", {7, 63, 60, 10}},
    {ControlKind::ComboBox, CComboAttrbPage::kFont, "", {70, 61, 170, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Primary Text:", {7, 81, 60, 10}},
    {ControlKind::Edit, CQJCommandPage::kPrimaryText, "", {70, 79, 100, 12}},
    {ControlKind::Static, IDC_STATIC, "Sec. Text:", {7, 97, 60, 10}},
    {ControlKind::Edit, CQJCommandPage::kSecondaryText, "", {70, 95, 100, 12}},
    {ControlKind::Static, IDC_STATIC, "Aux. Text:", {7, 113, 60, 10}},
    {ControlKind::Edit, CQJCommandPage::kAuxText, "", {70, 111, 100, 12}},
};
constexpr DialogTemplate kTemplate{"Combo Attributes", 246, 130, kControls};

} // namespace

CComboAttrbPage::CComboAttrbPage() : CQJCommandPage(kResourceId, kFunction)
{
    Build(kTemplate, &XButton::MakePush);
    XButton::ShadeDialogButtons(*this);
    BindCommon();
    BindFontList(kFont);
    BindKeyTexts();
}

// An empty name is stored as it is and only the button shows "Device", so ApplyDevice later
// compares a choice with the real name and not with the placeholder.
void CComboAttrbPage::SetDevices(int destinationIndex, const std::string& destination, int sourceIndex,
                                 const std::string& source)
{
    destination_ = {destinationIndex, destination};
    source_ = {sourceIndex, source};
    Control(kDestination)->setProperty("text", FromWin1252(destination.empty() ? "Device" : destination));
    Control(kSource)->setProperty("text", FromWin1252(source.empty() ? "Device" : source));
}

void CComboAttrbPage::OnCommand(int id)
{
    if (id != kDestination && id != kSource)
        return;
    const int kind = id == kSource ? QJDeviceChoice::kSource : QJDeviceChoice::kDestination;
    const Device& shown = DeviceOf(id);
    // An empty result from the picker changes neither the key nor the button.
    if (const auto picked = PickDevice(kind, QJDeviceChoice::PickerTexts(kind), shown.name, shown.index))
        ApplyDevice(id, picked->index, picked->name);
}

void CComboAttrbPage::ApplyDevice(int button, int index, const std::string& chosen)
{
    Device& device = DeviceOf(button);
    if (!QJDeviceChoice::Changes(chosen, device.name))
        return;
    // The record is updated before the editor is told, so the editor and the button both get the
    // name as AppliedName returned it, not the raw choice.
    device = {index, QJDeviceChoice::AppliedName(chosen, index)};
    if (QJAttributeEditor* editor = Editor())
    {
        // The source travels as the key's second device and the destination as its combo device.
        // Swapping the calls would write each device into the other's place.
        if (button == kSource)
            editor->OnSecondDeviceChanged(device.index, device.name);
        else
            editor->OnComboDeviceChanged(device.index, device.name);
    }
    Control(button)->setProperty("text", FromWin1252(device.name));
}

void CComboAttrbPage::ResetControls()
{
    SetKeyTexts("", "", "");
    Control(kDestination)->setProperty("text", QString("Dest."));
    Control(kSource)->setProperty("text", QString("Source"));
}
