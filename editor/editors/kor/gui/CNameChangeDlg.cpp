/*
 * Shows the name box and lets OK through only when DymDialogRules has no objection. The caller
 * sets the name before the dialog runs; OnOK checks the typed text first and calls the base class
 * only once it passes.
 */
#include "CNameChangeDlg.h"

#include "DymDialogRules.h"
#include "MessageBox.h"

#include <QLineEdit>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Device name", {7, 9, 50, 10}},
    {ControlKind::Edit, CNameChangeDlg::kName, "", {64, 7, 116, 14}},
    {ControlKind::PushButton, IDOK, "OK", {76, 30, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {130, 30, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Change Device Name", 187, 51, kControls};

} // namespace

CNameChangeDlg::CNameChangeDlg(std::vector<std::string> otherDeviceNames, QWidget* parent)
    : CDialog(kResourceId, parent), otherDeviceNames_(std::move(otherDeviceNames))
{
    Build(kTemplate);
    // Build comes first, since it makes the edit that is limited here.
    Control<QLineEdit>(kName)->setMaxLength(DymDialogRules::kMaxNameLength);
}

bool CNameChangeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Control<QLineEdit>(kName)->selectAll();
    return true;
}

void CNameChangeDlg::DoDataExchange(bool saveAndValidate)
{
    ExchangeText(saveAndValidate, kName, name);
}

void CNameChangeDlg::OnOK()
{
    // The text goes into a local copy because the check needs the earlier name beside the typed
    // one. A refused entry thus leaves the member as it was.
    std::string typed = name;
    ExchangeText(true, kName, typed);
    const std::string refusal = DymDialogRules::CheckDeviceName(name, typed, otherDeviceNames_);
    if (!refusal.empty())
    {
        ShowMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
        Control<QLineEdit>(kName)->setFocus();
        return;
    }
    CDialog::OnOK();
}
