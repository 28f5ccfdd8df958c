/*
 * Shows one device's entry, lets the user change its description, area and update request, and
 * writes the result to the caller's list. OnInitDialog fills the controls from a private copy of
 * the entry, and the two radio buttons go through OnCommand to ShowUpdate, which keeps them and
 * the reason text in step. Nothing reaches the list until OnOK has passed both texts through the
 * file's refusal rules; then the save callback runs and the dialog ends.
 */
#include "CEditDeviceDescDlg.h"

#include "DevInfo.h"

#include "CConfNameFormatter.h"
#include "CDeviceDescriptionFile.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <array>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Device Name:", {8, 10, 60, 10}},
    {ControlKind::Edit, CEditDeviceDescDlg::kDeviceName, "", {72, 8, 150, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Model:", {8, 26, 60, 10}},
    {ControlKind::Edit, CEditDeviceDescDlg::kModel, "", {72, 24, 150, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Description:", {8, 42, 60, 10}},
    {ControlKind::Edit, CEditDeviceDescDlg::kDescription, "", {72, 40, 220, 12}},
    {ControlKind::Static, IDC_STATIC, "Area:", {8, 58, 60, 10}},
    {ControlKind::ComboBox, CEditDeviceDescDlg::kArea, "", {72, 56, 150, 13}},
    {ControlKind::GroupBox, IDC_STATIC, "Update Requested", {8, 74, 284, 40}},
    {ControlKind::RadioButton, CEditDeviceDescDlg::kUpdateYes, "Yes", {16, 86, 40, 10}},
    {ControlKind::RadioButton, CEditDeviceDescDlg::kUpdateNo, "No", {16, 98, 40, 10}},
    {ControlKind::Static, IDC_STATIC, "Update Req. because:", {72, 86, 90, 10}},
    {ControlKind::Static, CEditDeviceDescDlg::kReason, "", {72, 98, 210, 10}},
    {ControlKind::PushButton, IDOK, "OK", {186, 122, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {242, 122, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Edit Device Description", 300, 144, kControls};

} // namespace

// The list is held by reference and must outlive the dialog, while the chosen entry is copied, so
// current may be an element of that same list.
CEditDeviceDescDlg::CEditDeviceDescDlg(std::vector<DevInfo>& descriptions, const DevInfo& current,
                                       std::function<void()> save, QWidget* parent)
    : CDialog(kResourceId, parent), descriptions_(descriptions), current_(current), save_(std::move(save))
{
    Build(kTemplate);
    // clicked comes from the user's action and not from setChecked, so ShowUpdate can set the
    // buttons without coming back here.
    for (int id : {kUpdateYes, kUpdateNo})
        connect(Control<QRadioButton>(id), &QRadioButton::clicked, this, [this, id] { OnCommand(id); });
}

std::string CEditDeviceDescDlg::ReasonText(int code)
{
    // The leading :: picks the free function; without it the member would call itself without end.
    return ::ReasonText(code);
}

bool CEditDeviceDescDlg::OnInitDialog()
{
    Control<QLineEdit>(kDeviceName)->setText(FromWin1252(current_.name));
    Control<QLineEdit>(kModel)->setText(FromWin1252(current_.model));
    Control<QLineEdit>(kDescription)->setMaxLength(kMaxDescription);
    Control<QLineEdit>(kDescription)->setText(FromWin1252(current_.description));
    FillAreas();
    // Set after FillAreas, because adding the first item to an empty combo box selects it and
    // would replace the text.
    Control<QComboBox>(kArea)->setEditText(FromWin1252(current_.area));
    ShowUpdate(current_.updateRequested == 1, ReasonText(current_.updateReason));
    return true;
}

void CEditDeviceDescDlg::FillAreas()
{
    auto* areas = Control<QComboBox>(kArea);
    for (const DevInfo& entry : descriptions_)
    {
        std::string area = entry.area;
        CConfNameFormatter().Trim(area, CConfNameFormatter::trimLeading);
        // Nameless entries and blank areas are left out, and findText keeps an area from being
        // added twice. Its default match is case-sensitive, so "North" and "NORTH" would both
        // appear.
        if (!entry.name.empty() && !area.empty() && areas->findText(FromWin1252(area)) < 0)
            areas->addItem(FromWin1252(area));
    }
}

void CEditDeviceDescDlg::ShowUpdate(bool requested, const std::string& reason)
{
    Control<QRadioButton>(kUpdateYes)->setChecked(requested);
    Control<QRadioButton>(kUpdateNo)->setChecked(!requested);
    Control<QLabel>(kReason)->setText(FromWin1252(reason));
}

void CEditDeviceDescDlg::OnCommand(int id)
{
    if (id == kUpdateYes)
        ShowUpdate(true, ReasonText(kUserRequested));
    else if (id == kUpdateNo)
        ShowUpdate(false, "");
}

void CEditDeviceDescDlg::OnOK()
{
    const std::string typed = ToWin1252(Control<QLineEdit>(kDescription)->text());
    const std::string area = ToWin1252(Control<QComboBox>(kArea)->currentText());
    using Field = CDeviceDescriptionFile::Field;
    // Both texts are checked before anything is stored, and the area only if the description
    // passed, so one refusal at most is shown and the dialog stays open with the input kept.
    std::string refusal = CDeviceDescriptionFile::Refusal(Field::Description, typed);
    if (refusal.empty())
        refusal = CDeviceDescriptionFile::Refusal(Field::Area, area);
    if (!refusal.empty())
    {
        ShowMessageBox(refusal, MB_OK);
        return;
    }
    description = typed;
    const bool requested = Control<QRadioButton>(kUpdateYes)->isChecked();
    // Every entry with this name gets the same values. The name compared is that of the private
    // copy, which the loop does not change.
    for (DevInfo& entry : descriptions_)
        if (entry.name == current_.name)
        {
            entry.description = description;
            entry.area = area;
            entry.updateRequested = requested ? 1 : 0;
            entry.updateReason = kUserRequested;
        }
    if (save_)
        save_();
    EndDialog(IDOK);
}
