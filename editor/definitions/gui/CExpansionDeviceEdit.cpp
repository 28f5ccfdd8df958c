/*
 * Edits a name, an IP address and a port taken from the public members, and writes them back when
 * OK is accepted. The opener sets the members before DoModal and reads them after IDOK. OnOK works
 * on local values until ExpansionEntries::Check passes, so a refused edit leaves the members as
 * they were.
 */
#include "CExpansionDeviceEdit.h"

#include "ExpansionEntries.h"
#include "IndexedRows.h"
#include "IpAddressField.h"
#include "MessageBox.h"
#include "Win1252.h"
#include "XButton.h"

#include <QLineEdit>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Device Name", {10, 12, 70, 10}},
    {ControlKind::Edit, CExpansionDeviceEdit::kName, "", {85, 10, 110, 12}},
    {ControlKind::Static, IDC_STATIC, "Device IP Address", {10, 30, 70, 10}},
    {ControlKind::Edit, CExpansionDeviceEdit::kAddress, "", {85, 28, 80, 12}},
    {ControlKind::Static, IDC_STATIC, "Device Port", {10, 48, 70, 10}},
    {ControlKind::Edit, CExpansionDeviceEdit::kPort, "", {85, 46, 40, 12}, ControlStyle::kNumber},
    {ControlKind::PushButton, IDOK, "OK", {205, 8, 50, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {205, 26, 50, 14}, ControlStyle::kOwnerDraw},
};
constexpr DialogTemplate kTemplate{"Expansion Devices Edit", 263, 66, kControls};

} // namespace

CExpansionDeviceEdit::CExpansionDeviceEdit(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate, &XButton::MakePush);
    XButton::ShadeDialogButtons(*this);
    IpAddressField::Setup(*Control<QLineEdit>(kAddress));
}

bool CExpansionDeviceEdit::OnInitDialog()
{
    ExchangeText(false, kName, name);
    ExchangeText(false, kAddress, ipAddress);
    Control<QLineEdit>(kPort)->setText(QString::number(port));
    return true;
}

void CExpansionDeviceEdit::OnOK()
{
    std::string typed;
    ExchangeText(true, kName, typed);
    // Text that is not a number becomes port 0, and the check below decides whether that is
    // accepted.
    const int typedPort = IndexedRows::NumberOr(ToWin1252(Control<QLineEdit>(kPort)->text()), 0);
    const std::string refusal = ExpansionEntries::Check(typed, typedPort);
    if (!refusal.empty())
    {
        ShowMessageBox(refusal);
        // The focus follows the wording of the refusal: a text that starts with "Port" leads to
        // the port field, any other to the name. Rewording the messages of the check can therefore
        // move the focus.
        Control(refusal.starts_with("Port") ? kPort : kName)->setFocus();
        return;
    }
    name = typed;
    ipAddress = IpAddressField::Read(*Control<QLineEdit>(kAddress));
    port = typedPort;
    EndDialog(IDOK);
}
