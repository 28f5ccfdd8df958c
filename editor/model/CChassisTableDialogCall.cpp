#include "CChassisTableDialogCall.h"

#include "CJR4Editor.h"
#include "ChassisTableArgs.h"
#include "DialogService.h"

int CChassisTableDialogCall::Run(CJR4Editor& model, int viewOnly)
{
    ChassisTableArgs args{model.chassisTable, viewOnly};
    const int code = RunDialog(args);
    model.chassisTable = args.table;
    return code;
}
