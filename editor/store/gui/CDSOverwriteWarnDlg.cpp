/*
 * Lets the user choose between overwriting everything, being asked for each object and cancelling,
 * and returns the choice as the dialog's result; nothing is copied here.
 */
#include "CDSOverwriteWarnDlg.h"

#include "MessageBox.h"

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static,
     IDC_STATIC,
     "Warning:  A datastore already exists in the directory you are saving your configuration to.  "
     "Hit \"Copy All\" to overwrite all existing data with your new configuration data.  Hit \"Prompt\" "
     "to be asked whether or not to overwrite each individual object.",
     {10, 10, 240, 60}},
    {ControlKind::PushButton, IDOK, "Copy All", {35, 78, 55, 14}},
    {ControlKind::PushButton, CDSOverwriteWarnDlg::kPrompt, "Prompt", {102, 78, 55, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {169, 78, 55, 14}},
};
constexpr DialogTemplate kTemplate{"WARNING!  Datastore Overwrite Alert", 260, 100, kControls};

} // namespace

CDSOverwriteWarnDlg::CDSOverwriteWarnDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
}

void CDSOverwriteWarnDlg::OnCommand(int id)
{
    // The prompt button's id doubles as the result, so a caller can compare it with kPrompt; other
    // ids have no effect here.
    if (id == kPrompt)
        EndDialog(kPrompt);
}
