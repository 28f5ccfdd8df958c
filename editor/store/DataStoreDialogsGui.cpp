/*
 * Supplies the dialog service with one function per dialog number; each builds its dialog over the
 * active window, runs it modally and returns the result code with no further values.
 */
#include "DataStoreDialogsGui.h"

#include "CConfirmDeviceDelete.h"
#include "CDSObjectDeleteConfirmDlg.h"
#include "CDSOverwriteWarnDlg.h"
#include "CQtDialogService.h"
#include "DataStoreDialogIds.h"

#include <QApplication>

namespace
{

template <typename Dialog>
DialogResult RunPlain(const DialogRequest&)
{
    Dialog dialog(QApplication::activeWindow());
    return DialogResult{dialog.DoModal(), {}};
}

DialogResult RunDeleteConfirm(const DialogRequest& request)
{
    CDSObjectDeleteConfirmDlg dialog(QApplication::activeWindow());
    // Without a prompt in the request the dialog keeps the text it was constructed with.
    auto prompt = request.inputs.find(kDeletePromptInput);
    if (prompt != request.inputs.end())
        dialog.prompt = prompt->second;
    return DialogResult{dialog.DoModal(), {}};
}

} // namespace

void RegisterDataStoreDialogs(CQtDialogService& service)
{
    service.Register(IDD_DS_OBJECT_DELETE_CONFIRM, RunDeleteConfirm);
    service.Register(IDD_DS_OVERWRITE_WARN, RunPlain<CDSOverwriteWarnDlg>);
    service.Register(IDD_CONFIRM_DEVICE_DELETE, RunPlain<CConfirmDeviceDelete>);
}
