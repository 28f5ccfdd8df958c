/*
 * Carries a table dialog across a service that passes text fields: the fields fill a model local
 * to one request, the dialog works on that model, and its table is turned back into fields.
 */
#include "ModelDialogsGui.h"

#include "CChassisTableDialogCall.h"
#include "CChassisTableList.h"
#include "CJR4Editor.h"
#include "CQtDialogService.h"
#include "ChassisTableDialogIds.h"

#include <QApplication>

namespace
{

DialogResult RunChassisTable(const DialogRequest& request)
{
    CJR4Editor model;
    CChassisTableDialogCall::FieldsToTable(request.inputs, model.ChassisTable());
    const auto viewOnly = request.inputs.find(kChassisViewOnlyInput);
    const int viewOnlyFlag = viewOnly != request.inputs.end() && viewOnly->second == "1" ? 1 : 0;
    CChassisTableList dialog(QApplication::activeWindow(), viewOnlyFlag, model, model.ChassisTable());
    DialogResult result{dialog.DoModal(), {}};
    // The fields are filled whatever DoModal returned, so the result code alone tells how the
    // dialog ended.
    CChassisTableDialogCall::TableToFields(model.ChassisTable(), result.outputs);
    return result;
}

} // namespace

void RegisterModelDialogs(CQtDialogService& service)
{
    service.Register(IDD_CHASSIS_TABLE, RunChassisTable);
}
