/*
 * Registers one function for each argument struct, which shows the matching dialog over the active
 * window and returns its DoModal code.
 */
#include "ModelDialogRunners.h"

#include "CChassisTableList.h"
#include "CCustomStatusDlg.h"
#include "CJR4Editor.h"
#include "CQtDialogService.h"
#include "ChassisTableArgs.h"
#include "CustomStatusArgs.h"

#include <QApplication>

namespace
{

int RunChassisTable(ChassisTableArgs& args)
{
    // The dialog edits a table inside a model, so a temporary model holds a copy. It is copied
    // back whatever code DoModal returns.
    CJR4Editor model;
    model.ChassisTable() = args.table;
    CChassisTableList dialog(QApplication::activeWindow(), args.viewOnly, model, model.ChassisTable());
    const int code = dialog.DoModal();
    args.table = model.ChassisTable();
    return code;
}

int RunCustomStatus(CustomStatusArgs& args)
{
    CCustomStatusDlg dialog(args, QApplication::activeWindow());
    return dialog.DoModal();
}

} // namespace

void InstallModelDialogRunners(CQtDialogService& service)
{
    service.Install<ChassisTableArgs>(RunChassisTable);
    service.Install<CustomStatusArgs>(RunCustomStatus);
}
