#include "CJR4Editor.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "DialogService.h"
#include "ExpansionDevicesArgs.h"
#include "NamedSlots.h"
#include "PreDefinedArgs.h"

#include <algorithm>

std::vector<PreConfiguredController> CVarcApp::PreDefinedRows()
{
    std::vector<PreConfiguredController> rows;
    for (const PreConfiguredController& entry : TheSettings().preConfiguredControllers)
        rows.push_back(entry.name.empty() ? PreConfiguredController{} : entry);
    return rows;
}

void CVarcApp::ApplyPreDefinedRows(const std::vector<PreConfiguredController>& rows)
{
    NamedSlots::PackNamed(rows, TheSettings().preConfiguredControllers);
    if (CVarcDoc* document = GetDocument())
        document->SaveSettings();
    connectorThread.RefreshPreDefined();
}

void CVarcApp::OnSetupPreDefined()
{
    PreDefinedArgs args;
    const std::vector<PreConfiguredController> rows = PreDefinedRows();
    std::copy_n(rows.begin(), std::min(rows.size(), args.entries.size()), args.entries.begin());
    if (RunDialog(args) == IDOK)
        ApplyPreDefinedRows({args.entries.begin(), args.entries.end()});
}

// The model is loaded with the controller's stored text first when it holds
// another one: storing it would otherwise replace the controller's whole
// configuration with what the model happens to hold. Loading reads the
// stored expander list, so it goes before the dialog.
void CVarcApp::OnSetupExpansion(CJR4Editor& controllerModel)
{
    const std::string controller = controllerModel.FindControllerName();
    if (controller.empty())
        return;
    if (controllerModel.EditedDeviceName() != controller)
        controllerModel.LoadByName(controller);
    auto& table = TheAppData().expanderControllers;
    ExpansionDevicesArgs args;
    for (size_t entry = 0; entry < table.size(); ++entry)
        args.entries[entry] = table[entry].name.empty() ? CVarcAppData::ExpanderController{-1, "", ""} : table[entry];
    if (RunDialog(args) != IDOK)
        return;
    NamedSlots::PackNamed(args.entries, table);
    controllerModel.SaveToStore(controller);
    TheAppData().srcDestChangedSinceExport = 1;
    if (CVarcDoc* document = GetDocument())
        document->SetModifiedFlag(true);
}
