/*
 * Asks how far a delete should go and reports the answer as the dialog's result; nothing is
 * deleted here. Both confirming buttons post the routing key to the main window before they end
 * the dialog, whereas Cancel has no handler here that posts it.
 */
#include "CDSObjectDeleteConfirmDlg.h"

#include "MainWindowTarget.h"
#include "MessageBox.h"

namespace
{

const char* const kDefaultPrompt = "Would you like to remove the object from the permanent data store also?";

constexpr DialogControl kControls[] = {
    {ControlKind::Static, CDSObjectDeleteConfirmDlg::kPrompt, kDefaultPrompt, {10, 10, 280, 32}},
    {ControlKind::PushButton, IDOK, "From Data Store Also", {10, 52, 92, 14}},
    {ControlKind::PushButton, CDSObjectDeleteConfirmDlg::kFromDocumentOnly, "From Document Only", {108, 52, 92, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel Delete", {206, 52, 84, 14}},
};
constexpr DialogTemplate kTemplate{"Data Store Delete?", 300, 76, kControls};

} // namespace

CDSObjectDeleteConfirmDlg::CDSObjectDeleteConfirmDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
}

bool CDSObjectDeleteConfirmDlg::OnInitDialog()
{
    // The fallback is set before the base class initialises the dialog, so that a caller who left
    // prompt empty still gets a question.
    if (prompt.empty())
        prompt = kDefaultPrompt;
    return CDialog::OnInitDialog();
}

void CDSObjectDeleteConfirmDlg::DoDataExchange(bool saveAndValidate)
{
    ExchangeText(saveAndValidate, kPrompt, prompt);
}

void CDSObjectDeleteConfirmDlg::OnOK()
{
    NotifyMainWindow();
    CDialog::OnOK();
}

void CDSObjectDeleteConfirmDlg::OnCommand(int id)
{
    // Other command ids must not reach the notification, which stands for a confirmed delete.
    if (id != kFromDocumentOnly)
        return;
    NotifyMainWindow();
    EndDialog(kFromDocumentOnly);
}

// The main window forwards the key to the views that show the store.
void CDSObjectDeleteConfirmDlg::NotifyMainWindow()
{
    PostToMainWindow(WM_USER + 400, kRoutingKey, 0);
}
