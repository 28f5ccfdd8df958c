/*
 * Offers three ways out of a save over an existing store; the Prompt button is handled here, while
 * OK and Cancel are left to the base dialog.
 */
#include "CDSOverwriteWarnDlg.h"

#include "DataStoreDialogIds.h"
#include "MessageBox.h"

CDSOverwriteWarnDlg::CDSOverwriteWarnDlg(QWidget* parent) : CDialog(IDD_DS_OVERWRITE_WARN, parent)
{
    SetCaption("WARNING!  Datastore Overwrite Alert");
    SetSize(260, 100);
    AddStatic(-1,
              "Warning:  A datastore already exists in the directory you are saving your configuration to.  "
              "Hit \"Copy All\" to overwrite all existing data with your new configuration data.  Hit \"Prompt\" "
              "to be asked whether or not to overwrite each individual object.",
              {10, 10, 240, 60});
    AddButton(IDOK, "Copy All", {35, 78, 55, 14});
    AddButton(ID_OVERWRITE_PROMPT, "Prompt", {102, 78, 55, 14});
    AddButton(IDCANCEL, "Cancel", {169, 78, 55, 14});
}

void CDSOverwriteWarnDlg::OnCommand(int id)
{
    // The id doubles as the result, so the caller can tell Prompt from IDOK and IDCANCEL.
    if (id == ID_OVERWRITE_PROMPT)
        EndDialog(ID_OVERWRITE_PROMPT);
}
