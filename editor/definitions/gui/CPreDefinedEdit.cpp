/*
 * Edits one controller's name, address and two ports. The public members carry the data both ways:
 * the caller sets them before DoModal and reads them after IDOK. OK checks the name and ports
 * first and copies the fields into the members only when they are accepted.
 */
#include "CPreDefinedEdit.h"

#include "IndexedRows.h"
#include "IpAddressField.h"
#include "MessageBox.h"
#include "PreDefinedEntries.h"
#include "Win1252.h"

#include <QLineEdit>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Target Name", {10, 12, 70, 10}},
    {ControlKind::Edit, CPreDefinedEdit::kName, "", {85, 10, 110, 12}},
    {ControlKind::Static, IDC_STATIC, "Target IP Address", {10, 30, 70, 10}},
    {ControlKind::Edit, CPreDefinedEdit::kAddress, "", {85, 28, 80, 12}},
    {ControlKind::Static, IDC_STATIC, "NMS Tier Port", {10, 48, 70, 10}},
    {ControlKind::Edit, CPreDefinedEdit::kNmsPort, "", {85, 46, 40, 12}, ControlStyle::kNumber},
    {ControlKind::Static, IDC_STATIC, "Configuration Port", {10, 66, 70, 10}},
    {ControlKind::Edit, CPreDefinedEdit::kConfigPort, "", {85, 64, 40, 12}, ControlStyle::kNumber},
    {ControlKind::PushButton, IDOK, "OK", {205, 8, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {205, 26, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Create pre-defined controllers", 263, 84, kControls};

} // namespace

CPreDefinedEdit::CPreDefinedEdit(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
    // The address field is prepared once here, after Build has created it and before OnInitDialog
    // puts a text in it.
    IpAddressField::Setup(*Control<QLineEdit>(kAddress));
}

bool CPreDefinedEdit::OnInitDialog()
{
    ExchangeText(false, kName, name);
    ExchangeText(false, kAddress, ipAddress);
    Control<QLineEdit>(kNmsPort)->setText(QString::number(nmsPort));
    Control<QLineEdit>(kConfigPort)->setText(QString::number(configPort));
    return true;
}

void CPreDefinedEdit::OnOK()
{
    std::string typed;
    ExchangeText(true, kName, typed);
    // A text that is not a number counts as 0, so an empty port field reaches the check below as
    // port 0.
    const int typedNms = IndexedRows::NumberOr(ToWin1252(Control<QLineEdit>(kNmsPort)->text()), 0);
    const int typedConfig = IndexedRows::NumberOr(ToWin1252(Control<QLineEdit>(kConfigPort)->text()), 0);
    const PreDefinedEntries::Refusal refusal = PreDefinedEntries::Check(typed, typedNms, typedConfig);
    if (!refusal.message.empty())
    {
        ShowMessageBox(refusal.message);
        // Only a refused name moves the focus; after other refusals it is left alone.
        if (refusal.field == PreDefinedEntries::kNameField)
            Control(kName)->setFocus();
        return;
    }
    // The members change from here on, so a refused or cancelled dialog leaves the caller's values
    // as they were.
    name = typed;
    ExchangeText(false, kName, name);
    ipAddress = IpAddressField::Read(*Control<QLineEdit>(kAddress));
    nmsPort = typedNms;
    configPort = typedConfig;
    EndDialog(IDOK);
}
