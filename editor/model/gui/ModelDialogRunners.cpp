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
    model.ChassisTable() = args.table;
    CChassisTableList dialog(QApplication::activeWindow(), args.viewOnly, model, model.ChassisTable());
    const int code = dialog.DoModal();
    args.table = model.ChassisTable();
    return code;
}

} // namespace

void InstallModelDialogRunners(CQtDialogService& service)
{
    service.Install<ChassisTableArgs>(RunChassisTable);
}
