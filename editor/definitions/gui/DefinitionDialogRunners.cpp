#include "DefinitionDialogRunners.h"

#include "CConfirmDeviceDelete.h"
#include "CQtDialogService.h"
#include "ConfirmDeviceDeleteArgs.h"

#include <QApplication>

namespace
{

int RunConfirmDeviceDelete(ConfirmDeviceDeleteArgs&)
{
    CConfirmDeviceDelete dialog(QApplication::activeWindow());
    return dialog.DoModal();
}

} // namespace

void InstallDefinitionDialogRunners(CQtDialogService& service)
{
    service.Install<ConfirmDeviceDeleteArgs>(RunConfirmDeviceDelete);
}
