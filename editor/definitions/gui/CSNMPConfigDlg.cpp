/*
 * Shows and edits the SNMP part of the controller model it is given. Opening copies the settings
 * into the controls, and both OK and Save copy the editable ones back into that same model. OK
 * then closes the dialog without storing anything itself, while Save writes the model to the store
 * and leaves the dialog open.
 */
#include "CSNMPConfigDlg.h"

#include "CJR4Editor.h"
#include "IpAddressField.h"
#include "MessageBox.h"

#include <QLineEdit>

namespace
{

// The two communities are static texts, so they can be seen but not changed here; the location,
// contact and five trap sinks are edit fields.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Read Only Community:", {10, 10, 97, 10}},
    {ControlKind::Static, CSNMPConfigDlg::kReadCommunity, "", {110, 10, 100, 10}},
    {ControlKind::Static, IDC_STATIC, "Read/Write Community:", {10, 24, 97, 10}},
    {ControlKind::Static, CSNMPConfigDlg::kWriteCommunity, "", {110, 24, 100, 10}},
    {ControlKind::Static, IDC_STATIC, "System Location:", {10, 40, 90, 10}},
    {ControlKind::Edit, CSNMPConfigDlg::kLocation, "", {110, 38, 125, 12}},
    {ControlKind::Static, IDC_STATIC, "System Contact:", {10, 56, 90, 10}},
    {ControlKind::Edit, CSNMPConfigDlg::kContact, "", {110, 54, 125, 12}},
    {ControlKind::GroupBox, IDC_STATIC, "Trap to Sink IP Addresses:", {10, 72, 225, 92}},
    {ControlKind::Static, IDC_STATIC, "1.", {20, 88, 12, 10}},
    {ControlKind::Edit, CSNMPConfigDlg::kTrapSinks[0], "", {35, 86, 80, 12}},
    {ControlKind::Static, IDC_STATIC, "2.", {20, 103, 12, 10}},
    {ControlKind::Edit, CSNMPConfigDlg::kTrapSinks[1], "", {35, 101, 80, 12}},
    {ControlKind::Static, IDC_STATIC, "3.", {20, 118, 12, 10}},
    {ControlKind::Edit, CSNMPConfigDlg::kTrapSinks[2], "", {35, 116, 80, 12}},
    {ControlKind::Static, IDC_STATIC, "4.", {20, 133, 12, 10}},
    {ControlKind::Edit, CSNMPConfigDlg::kTrapSinks[3], "", {35, 131, 80, 12}},
    {ControlKind::Static, IDC_STATIC, "5.", {20, 148, 12, 10}},
    {ControlKind::Edit, CSNMPConfigDlg::kTrapSinks[4], "", {35, 146, 80, 12}},
    {ControlKind::PushButton, IDOK, "OK", {245, 8, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {245, 26, 50, 14}},
    {ControlKind::PushButton, CSNMPConfigDlg::kSave, "&Save", {245, 44, 50, 14}},
};
constexpr DialogTemplate kTemplate{"SNMP Dialog", 303, 172, kControls};

} // namespace

CSNMPConfigDlg::CSNMPConfigDlg(CJR4Editor& model, std::string storeName, QWidget* parent)
    : CDialog(kResourceId, parent), model_(model), storeName_(std::move(storeName))
{
    // The controls must exist before the loop below can turn the five sink fields into address
    // fields.
    Build(kTemplate);
    for (int id : kTrapSinks)
        IpAddressField::Setup(*Control<QLineEdit>(id));
}

bool CSNMPConfigDlg::OnInitDialog()
{
    SnmpSettings& snmp = model_.Snmp();
    ExchangeText(false, kReadCommunity, snmp.readCommunity);
    ExchangeText(false, kWriteCommunity, snmp.writeCommunity);
    ExchangeText(false, kLocation, snmp.location);
    ExchangeText(false, kContact, snmp.contact);
    // The position in kTrapSinks is also the position in the model's trapSinks, so field 1 on
    // screen is element 0 in both.
    for (size_t sink = 0; sink < kTrapSinks.size(); ++sink)
        ExchangeText(false, kTrapSinks[sink], snmp.trapSinks[sink]);
    return true;
}

// Writes straight into the model, with no copy in between, so what Save has read stays in the
// model even if the dialog is then cancelled. The communities are left out because they cannot be
// edited.
void CSNMPConfigDlg::ReadControls()
{
    SnmpSettings& snmp = model_.Snmp();
    ExchangeText(true, kLocation, snmp.location);
    ExchangeText(true, kContact, snmp.contact);
    for (size_t sink = 0; sink < kTrapSinks.size(); ++sink)
    {
        const std::string address = IpAddressField::Read(*Control<QLineEdit>(kTrapSinks[sink]));
        snmp.trapSinks[sink] = address == "0.0.0.0" ? std::string() : address;
    }
}

void CSNMPConfigDlg::OnOK()
{
    ReadControls();
    EndDialog(IDOK);
}

// Handles Save; other command ids are ignored. The controls are read first, because the store is
// written from the model and not from the fields.
void CSNMPConfigDlg::OnCommand(int id)
{
    if (id != kSave)
        return;
    ReadControls();
    // Without a device name given at construction, the controller's name is looked up at each
    // save.
    const std::string name = storeName_.empty() ? model_.FindControllerName() : storeName_;
    model_.SaveToStore(name);
}
