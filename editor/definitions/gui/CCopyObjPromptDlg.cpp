/*
 * Asks about one existing object and reports the answer as the dialog's result. The caller sets
 * name before opening the dialog, and DoDataExchange passes it to the read-only field.
 */
#include "CCopyObjPromptDlg.h"

#include "MessageBox.h"

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Do you want to copy this object?", {10, 8, 180, 10}},
    {ControlKind::Edit, CCopyObjPromptDlg::kName, "", {10, 22, 200, 14}, ControlStyle::kReadOnly},
    {ControlKind::PushButton, IDOK, "Yes", {10, 46, 45, 14}},
    {ControlKind::PushButton, IDCANCEL, "No", {62, 46, 45, 14}},
    {ControlKind::PushButton, CCopyObjPromptDlg::kYesToAll, "Yes to All", {114, 46, 45, 14}},
    {ControlKind::PushButton, CCopyObjPromptDlg::kNoToAll, "No to All", {166, 46, 45, 14}},
};
constexpr DialogTemplate kTemplate{"Object Already Exists!", 220, 68, kControls};

} // namespace

CCopyObjPromptDlg::CCopyObjPromptDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
}

void CCopyObjPromptDlg::DoDataExchange(bool saveAndValidate)
{
    ExchangeText(saveAndValidate, kName, name);
}

void CCopyObjPromptDlg::OnCommand(int id)
{
    // These two buttons have ids of their own, so they must end the dialog here; returning the id
    // lets the caller tell 1141 from 1142.
    if (id == kYesToAll || id == kNoToAll)
        EndDialog(id);
}
