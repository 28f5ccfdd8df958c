/*
 * Moves the pre-defined controllers and the expander table into their dialogs and back. Each
 * dialog edits a copy in its arguments, so a cancel leaves the program's tables as they were.
 * After OK the copy is packed into the table first, and only then is it saved or stored.
 */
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
    // An unnamed entry becomes a blank row instead of being skipped, so the later rows keep their
    // positions.
    for (const PreConfiguredController& entry : TheSettings().preConfiguredControllers)
        rows.push_back(entry.name.empty() ? PreConfiguredController{} : entry);
    return rows;
}

void CVarcApp::ApplyPreDefinedRows(const std::vector<PreConfiguredController>& rows)
{
    NamedSlots::PackNamed(rows, TheSettings().preConfiguredControllers);
    // SaveSettings writes TheSettings(), so the table must be filled by now. Without a document no
    // file is written here, but the connector thread is still refreshed.
    if (CVarcDoc* document = GetDocument())
        document->SaveSettings();
    connectorThread.RefreshPreDefined();
}

void CVarcApp::OnSetupPreDefined()
{
    PreDefinedArgs args;
    const std::vector<PreConfiguredController> rows = PreDefinedRows();
    // The shorter length limits the copy: with 3 rows and 8 entries, 3 are copied and the other 5
    // keep their defaults.
    std::copy_n(rows.begin(), std::min(rows.size(), args.entries.size()), args.entries.begin());
    if (RunDialog(args) == IDOK)
        ApplyPreDefinedRows({args.entries.begin(), args.entries.end()});
}

// The model holds the controller's stored text before the dialog: it reads
// the stored expander list, and the whole model is stored afterwards.
void CVarcApp::OnSetupExpansion(CJR4Editor& controllerModel)
{
    if (controllerModel.LoadController().empty())
        return;
    auto& table = TheAppData().expanderControllers;
    ExpansionDevicesArgs args;
    // An unused entry is shown with port -1 and empty texts, whatever port or address its slot
    // still holds.
    for (size_t entry = 0; entry < table.size(); ++entry)
        args.entries[entry] = table[entry].name.empty() ? CVarcAppData::ExpanderController{-1, "", ""} : table[entry];
    if (RunDialog(args) != IDOK)
        return;
    NamedSlots::PackNamed(args.entries, table);
    controllerModel.StoreController();
    TheAppData().srcDestChangedSinceExport = 1;
}
