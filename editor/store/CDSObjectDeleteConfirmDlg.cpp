/*
 * Puts up a three-button question and reports the answer as the dialog's result. The two buttons
 * that remove the device post a message to the main window before they end the dialog.
 */
#include "CDSObjectDeleteConfirmDlg.h"

#include "DataStoreDialogIds.h"
#include "MainWindowTarget.h"
#include "MessageBox.h"

namespace
{

const char* const kDefaultPrompt = "Would you like to remove the object from the permanent data store also?";
constexpr int kPromptId = 1364;

} // namespace

CDSObjectDeleteConfirmDlg::CDSObjectDeleteConfirmDlg(QWidget* parent) : CDialog(IDD_DS_OBJECT_DELETE_CONFIRM, parent)
{
    SetCaption("Data Store Delete?");
    SetSize(300, 76);
    AddStatic(kPromptId, kDefaultPrompt, {10, 10, 280, 32});
    AddButton(IDOK, "From Data Store Also", {10, 52, 92, 14});
    AddButton(ID_FROM_DOCUMENT_ONLY, "From Document Only", {108, 52, 92, 14});
    AddButton(IDCANCEL, "Cancel Delete", {206, 52, 84, 14});
}

bool CDSObjectDeleteConfirmDlg::OnInitDialog()
{
    // The text is settled before the base class initialises the dialog, since DoDataExchange ties
    // prompt to the static control and an empty prompt could blank the question.
    if (prompt.empty())
        prompt = kDefaultPrompt;
    return CDialog::OnInitDialog();
}

void CDSObjectDeleteConfirmDlg::DoDataExchange(bool saveAndValidate)
{
    ExchangeText(saveAndValidate, kPromptId, prompt);
}

void CDSObjectDeleteConfirmDlg::OnOK()
{
    NotifyMainWindow();
    CDialog::OnOK();
}

void CDSObjectDeleteConfirmDlg::OnCommand(int id)
{
    // The button's own id becomes the result, which tells the caller this answer from IDOK.
    if (id != ID_FROM_DOCUMENT_ONLY)
        return;
    NotifyMainWindow();
    EndDialog(ID_FROM_DOCUMENT_ONLY);
}

// The main window forwards the key to the views that show the store.
void CDSObjectDeleteConfirmDlg::NotifyMainWindow()
{
    PostToMainWindow(WM_USER + 400, kDeleteConfirmRoutingKey, 0);
}
