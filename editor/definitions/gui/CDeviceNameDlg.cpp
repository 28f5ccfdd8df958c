/*
 * Asks for a device name and checks it when OK is pressed. The name must pass the naming rules and
 * then, if a document is open, a check against that document's data store. A refusal is shown and
 * the dialog stays open with the focus in the name field.
 */
#include "CDeviceNameDlg.h"

#include "CVarcDoc.h"
#include "DeviceNameRules.h"
#include "MessageBox.h"
#include "TransferFileNames.h"
#include "Win1252.h"

#include <QLineEdit>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, CDeviceNameDlg::kPrompt, "", {10, 8, 170, 10}},
    {ControlKind::Edit, CDeviceNameDlg::kName, "", {10, 22, 170, 14}},
    {ControlKind::PushButton, IDOK, "OK", {76, 44, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {130, 44, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Device Name", 190, 66, kControls};

} // namespace

CDeviceNameDlg::CDeviceNameDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
}

bool CDeviceNameDlg::OnInitDialog()
{
    Control<QLineEdit>(kName)->setMaxLength(kMaxLength);
    return CDialog::OnInitDialog();
}

void CDeviceNameDlg::DoDataExchange(bool saveAndValidate)
{
    ExchangeText(saveAndValidate, kName, name);
    // The prompt is only written to the dialog, since the user cannot edit it.
    if (!saveAndValidate)
        ExchangeText(false, kPrompt, prompt);
}

void CDeviceNameDlg::OnOK()
{
    const std::string typed = ToWin1252(Control<QLineEdit>(kName)->text());
    std::string refusal = DeviceNameRules::CheckNewDeviceName(typed);
    // An empty refusal means no objection, so the first check that objects supplies the message.
    if (refusal.empty() && CVarcDoc::TheDocument() != nullptr)
        refusal = TransferFileNames::NameRefusal(CVarcDoc::TheDocument()->dataStore, typed);
    if (!refusal.empty())
    {
        ShowMessageBox(refusal);
        Control(kName)->setFocus();
        return;
    }
    CDialog::OnOK();
}
