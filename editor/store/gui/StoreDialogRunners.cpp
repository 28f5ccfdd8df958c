/*
 * Ties each argument type to a function that runs its dialog modally over the active window and
 * hands DoModal's result back to the caller. The service picks the function by the argument type,
 * so each type is installed separately.
 */
#include "StoreDialogRunners.h"

#include "AboutArgs.h"
#include "CAboutDlg.h"
#include "CDSObjectDeleteConfirmDlg.h"
#include "CDSOverwriteWarnDlg.h"
#include "CQtDialogService.h"

#include <QApplication>

namespace
{

int RunDeleteConfirm(DSObjectDeleteConfirmArgs& args)
{
    CDSObjectDeleteConfirmDlg dialog(QApplication::activeWindow());
    // The prompt must be set before DoModal, which returns only once the dialog has closed.
    dialog.prompt = args.prompt;
    return dialog.DoModal();
}

int RunOverwriteWarn(DSOverwriteWarnArgs&)
{
    CDSOverwriteWarnDlg dialog(QApplication::activeWindow());
    return dialog.DoModal();
}

int RunAbout(AboutArgs&)
{
    CAboutDlg dialog(QApplication::activeWindow());
    return dialog.DoModal();
}

} // namespace

void InstallStoreDialogRunners(CQtDialogService& service)
{
    service.Install<DSObjectDeleteConfirmArgs>(RunDeleteConfirm);
    service.Install<DSOverwriteWarnArgs>(RunOverwriteWarn);
    service.Install<AboutArgs>(RunAbout);
}
