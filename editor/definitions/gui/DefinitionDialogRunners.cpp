#include "DefinitionDialogRunners.h"

#include "CConfirmDeviceDelete.h"
#include "CDeviceReplicateDlg.h"
#include "CSrcDstDeviceDefineTabDlg.h"
#include "CQtDialogService.h"
#include "ConfirmDeviceDeleteArgs.h"
#include "DeviceReplicateArgs.h"
#include "MessageBox.h"
#include "SrcDestDefineArgs.h"

#include <QApplication>

namespace
{

int RunConfirmDeviceDelete(ConfirmDeviceDeleteArgs&)
{
    CConfirmDeviceDelete dialog(QApplication::activeWindow());
    return dialog.DoModal();
}

int RunDeviceReplicate(DeviceReplicateArgs& args)
{
    CDeviceReplicateDlg dialog(args, QApplication::activeWindow());
    return dialog.DoModal();
}

// Without the device pages the dialog has nothing to define: cancelled.
int RunSrcDestDefine(SrcDestDefineArgs& args)
{
    if (!CSrcDstDeviceDefineTabDlg::HasPageFactory())
        return IDCANCEL;
    CSrcDstDeviceDefineTabDlg dialog(args, QApplication::activeWindow());
    return dialog.DoModal();
}

} // namespace

void InstallDefinitionDialogRunners(CQtDialogService& service)
{
    service.Install<ConfirmDeviceDeleteArgs>(RunConfirmDeviceDelete);
    service.Install<DeviceReplicateArgs>(RunDeviceReplicate);
    service.Install<SrcDestDefineArgs>(RunSrcDestDefine);
}
