/*
 * Passes the model's chassis table through a dialog and writes it back whatever the result code.
 */
#include "CChassisTableDialogCall.h"

#include "CJR4Editor.h"
#include "ChassisTableArgs.h"
#include "DialogService.h"

int CChassisTableDialogCall::Run(CJR4Editor& model, int viewOnly)
{
    ChassisTableArgs args{model.ChassisTable(), viewOnly};
    const int code = RunDialog(args);
    model.ChassisTable() = args.table;
    return code;
}
