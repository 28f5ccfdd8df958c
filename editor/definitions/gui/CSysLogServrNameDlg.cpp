/*
 * Edits one string of the controller model through a single text field. The text goes from the
 * model into name_ and on to the control when the dialog opens, and takes the way back only in
 * OnOK.
 */
#include "CSysLogServrNameDlg.h"

#include "CJR4Editor.h"
#include "MessageBox.h"

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Server Name:", {10, 12, 56, 10}},
    {ControlKind::Edit, CSysLogServrNameDlg::kName, "", {68, 10, 116, 12}},
    {ControlKind::PushButton, IDOK, "OK", {190, 8, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {190, 26, 50, 14}},
};
constexpr DialogTemplate kTemplate{"System log Server ", 248, 46, kControls};

} // namespace

CSysLogServrNameDlg::CSysLogServrNameDlg(CJR4Editor& model, QWidget* parent)
    : CDialog(kResourceId, parent), model_(model)
{
    Build(kTemplate);
}

bool CSysLogServrNameDlg::OnInitDialog()
{
    name_ = model_.SyslogServerName();
    ExchangeText(false, kName, name_);
    return true;
}

void CSysLogServrNameDlg::OnOK()
{
    // The control is read into name_ first, since the model is assigned from name_. Any other way
    // of closing leaves the model as it was; an empty field is stored as an empty name.
    ExchangeText(true, kName, name_);
    model_.SyslogServerName() = name_;
    EndDialog(IDOK);
}
