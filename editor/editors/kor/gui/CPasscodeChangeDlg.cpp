/*
 * Shows the pass code with its enable box and checks the code before OK goes through. Both values
 * pass through DoDataExchange, towards the controls or back from them, while OnOK reads the code
 * on its own to judge it first.
 */
#include "CPasscodeChangeDlg.h"

#include "DymDialogRules.h"
#include "MessageBox.h"

#include <QCheckBox>
#include <QLineEdit>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::CheckBox, CPasscodeChangeDlg::kEnable, "Enable Passcode", {7, 7, 100, 10}},
    {ControlKind::Static, IDC_STATIC, "Pass code", {7, 25, 40, 10}},
    {ControlKind::Edit, CPasscodeChangeDlg::kCode, "", {50, 23, 60, 14}, ControlStyle::kNumber},
    {ControlKind::PushButton, IDOK, "OK", {7, 46, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {61, 46, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Change Passcode", 118, 67, kControls};

} // namespace

CPasscodeChangeDlg::CPasscodeChangeDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
}

bool CPasscodeChangeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    QLineEdit* edit = Control<QLineEdit>(kCode);
    edit->setFocus();
    edit->selectAll();
    return true;
}

void CPasscodeChangeDlg::DoDataExchange(bool saveAndValidate)
{
    ExchangeText(saveAndValidate, kCode, code);
    QCheckBox* box = Control<QCheckBox>(kEnable);
    // The flag is kept as an int: any nonzero value shows as ticked, and a ticked box comes back
    // as 1.
    if (saveAndValidate)
        enabled = box->isChecked() ? 1 : 0;
    else
        box->setChecked(enabled != 0);
}

void CPasscodeChangeDlg::OnOK()
{
    // Reading into a local copy leaves the member unchanged when the code is refused.
    std::string typed = code;
    ExchangeText(true, kCode, typed);
    // Only the text is judged. The enable box is not consulted, so a refused code blocks OK even
    // when the pass code is switched off.
    const std::string refusal = DymDialogRules::CheckPasscode(typed);
    if (!refusal.empty())
    {
        ShowMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
        Control<QLineEdit>(kCode)->setFocus();
        return;
    }
    CDialog::OnOK();
}
