#include "ModelDialogRunners.h"

#include "CChassisTableList.h"
#include "CJR4Editor.h"
#include "CQtDialogService.h"
#include "ChassisTableArgs.h"

#include <QApplication>

namespace
{

int RunChassisTable(ChassisTableArgs& args)
{
    CJR4Editor model;
    model.chassisTable = args.table;
    CChassisTableList dialog(QApplication::activeWindow(), args.viewOnly, model, model.chassisTable);
    const int code = dialog.DoModal();
    args.table = model.chassisTable;
    return code;
}

} // namespace

void InstallModelDialogRunners(CQtDialogService& service)
{
    service.Install<ChassisTableArgs>(RunChassisTable);
}
