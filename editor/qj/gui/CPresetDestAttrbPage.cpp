/*
 * Shows a key's preset destination on a push button and lets the user pick another one. A click
 * runs the shared device picker, and its result passes through ApplyDestination, which tells the
 * attribute editor and then updates the button. SetDestination alone only changes what the page
 * shows, so filling and resetting the page use it without touching the keys.
 */
#include "CPresetDestAttrbPage.h"

#include "QJAttributeEditor.h"
#include "Win1252.h"
#include "XButton.h"

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Cmd Function:", {7, 9, 60, 10}},
    {ControlKind::Edit, CPresetDestAttrbPage::kFunction, "", {70, 7, 170, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Cmd Status:", {7, 27, 60, 10}},
    {ControlKind::ComboBox, CQJCommandPage::kStatus, "", {70, 25, 170, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, IDC_STATIC, "Destination:", {7, 46, 60, 10}},
    {ControlKind::PushButton, CPresetDestAttrbPage::kDestination, "Dest", {70, 43, 90, 15}, ControlStyle::kOwnerDraw},
};
constexpr DialogTemplate kTemplate{"", 246, 64, kControls};

} // namespace

CPresetDestAttrbPage::CPresetDestAttrbPage() : CQJCommandPage(kResourceId, kFunction)
{
    // Build comes first, since BindCommon looks up the function edit and the status list among the
    // controls made here.
    Build(kTemplate, &XButton::MakePush);
    XButton::ShadeDialogButtons(*this);
    BindCommon();
}

void CPresetDestAttrbPage::SetDestination(int index, const std::string& name)
{
    index_ = index;
    name_ = name;
    // "Blank" is a caption only; name_ stays empty, so later comparisons and the picker see the
    // real name.
    Control(kDestination)->setProperty("text", FromWin1252(name.empty() ? "Blank" : name));
}

void CPresetDestAttrbPage::OnCommand(int id)
{
    if (id != kDestination)
        return;
    const QJDeviceChoice::Texts texts{"Destination", "Current Dest.:", "New Dest:"};
    if (const auto picked = PickDevice(QJDeviceChoice::kDestination, texts, name_, index_))
        ApplyDestination(picked->name, picked->index);
}

void CPresetDestAttrbPage::ApplyDestination(const std::string& chosen, int index)
{
    if (!QJDeviceChoice::Changes(chosen, name_))
        return;
    const std::string name = QJDeviceChoice::AppliedName(chosen, index);
    // Editor() is null while the page is not ready. The keys are then left alone, but the button
    // still takes the new name.
    if (Editor() != nullptr)
        Editor()->OnComboDeviceChanged(index, name);
    SetDestination(index, name);
}

void CPresetDestAttrbPage::ResetControls()
{
    // Keeps the index and empties the name, so the button reads "Blank".
    SetDestination(index_, "");
}
