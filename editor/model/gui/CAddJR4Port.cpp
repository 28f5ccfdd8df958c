/*
 * Shows the model's alternate controller port and, after a warning, replaces the model's whole
 * list of alternate ports with the single one on screen. OnInitDialog copies the model into the
 * fields and port_; OnOK goes the other way, stores the controller and marks the data as changed
 * since the last export.
 */
#include "CAddJR4Port.h"

#include "CJR4Editor.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "IpAddressField.h"
#include "MessageBox.h"
#include "SeparatedFieldText.h"
#include "Win1252.h"
#include "XButton.h"

#include <QLineEdit>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Device Name", {7, 9, 78, 8}},
    {ControlKind::Edit, CAddJR4Port::kName, "", {88, 7, 100, 12}},
    {ControlKind::Static, IDC_STATIC, "Device IP Address", {7, 27, 78, 8}},
    {ControlKind::Edit, CAddJR4Port::kAddress, "", {88, 25, 100, 12}},
    {ControlKind::Static, IDC_STATIC, "Device Port", {7, 45, 78, 8}},
    {ControlKind::Edit, CAddJR4Port::kPort, "", {88, 43, 50, 12}, ControlStyle::kReadOnly},
    {ControlKind::PushButton, IDOK, "Save", {44, 64, 50, 14}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {104, 64, 50, 14}, ControlStyle::kOwnerDraw},
};
constexpr DialogTemplate kTemplate{"Add/Edit  Alternate JR4 port", 198, 86, kControls};

constexpr const char* kOverwrite = "WARNING...\nSaving Will Overwrite All previous entries.\nAre You Sure?";

} // namespace

CAddJR4Port::CAddJR4Port(CJR4Editor& model, QWidget* parent) : CDialog(kResourceId, parent), model_(model)
{
    Build(kTemplate, &XButton::MakePush);
    XButton::ShadeDialogButtons(*this);
    IpAddressField::Setup(*Control<QLineEdit>(kAddress));
}

// The last alternate port of the model is the one shown.
bool CAddJR4Port::OnInitDialog()
{
    std::string name;
    // Each turn overwrites the one before. Without any port the address field is left alone, the
    // name is empty and port_ keeps its default of 5001.
    for (const AlternateJR4Port& port : model_.AlternatePorts())
    {
        Control<QLineEdit>(kAddress)->setText(FromWin1252(port.ipAddress));
        name = port.name;
        port_ = port.port;
    }
    Control<QLineEdit>(kName)->setText(FromWin1252(name));
    Control<QLineEdit>(kPort)->setText(QString::number(port_));
    return true;
}

void CAddJR4Port::OnOK()
{
    const std::string name = ToWin1252(Control<QLineEdit>(kName)->text());
    // The name is checked before the warning, so the user is not asked to confirm a save that
    // would be refused.
    const std::string unwritable = SeparatedFieldText::QuotedNameRefusal("port name", name);
    if (!unwritable.empty())
    {
        ShowMessageBox(unwritable);
        Control(kName)->setFocus();
        return;
    }
    if (ShowMessageBox(kOverwrite, MB_YESNO) != IDYES)
        return;
    // The port field is read-only, so the number comes from port_ and not from the text on screen.
    model_.AlternatePorts() = {AlternateJR4Port{name, IpAddressField::Read(*Control<QLineEdit>(kAddress)), port_}};
    model_.StoreController();
    TheAppData().srcDestChangedSinceExport = 1;
    EndDialog(IDOK);
}
