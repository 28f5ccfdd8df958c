// The main window's import and export commands.
#include "CMainFrame.h"

#include "CAddJR4Port.h"
#include "CJR4Editor.h"
#include "CSrcDestEditorPage.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "CWorkingView.h"
#include "CXPointListDlg.h"
#include "DialogControlFactory.h"
#include "DialogService.h"
#include "ExportSettingsArgs.h"
#include "FileCommandRules.h"
#include "ISrcDestTable.h"
#include "ImportExportCommandRules.h"
#include "MessageBox.h"

#include <QAction>

namespace
{

using Rules = ImportExportCommandRules;
using Command = void (*)(CMainFrame& frame, CVarcDoc& document);

// One row of the command table: the command's id and the code that runs it. The code is a plain
// function pointer, so a named function, a template instance and a lambda without captures all
// fit, and the table can be built at compile time.
struct ImportExportCommand
{
    int id;
    Command run;
};

void LoadPdkList(CMainFrame&, CVarcDoc& document)
{
    // Only a result of exactly 1 counts as a loaded list; any other value brings up the failure
    // message.
    if (document.ImportPdkDeviceList() != 1)
        ShowMessageBox(Rules::kPdkLoadFailed);
}

void EditExportSettings(CMainFrame&, CVarcDoc& document)
{
    // The dialog edits the copy in args, so a cancel leaves the live settings as they were.
    CVarcSettings& settings = TheSettings();
    // Both loops run over the dialog's event count and use the same index into
    // settings.exportEvents, so that table must hold at least as many rows, in the same order.
    ExportSettingsArgs args{settings.exportDirectory, {}};
    for (size_t event = 0; event < args.events.size(); ++event)
        args.events[event] = {settings.exportEvents[event].label, settings.exportEvents[event].active};
    if (RunDialog(args) != IDOK)
        return;
    // Only the folder and the active flags come back from the dialog; the event labels in the
    // settings stay untouched. Saving comes last, so that it sees the new values.
    settings.exportDirectory = args.folder;
    for (size_t event = 0; event < args.events.size(); ++event)
        settings.exportEvents[event].active = args.events[event].active;
    document.SaveSettings();
}

// The editable-list commands work on the table the editor shows, and not
// over edits that are not saved yet when names are checked.
void RunOnEditableList(CMainFrame& frame, CVarcDoc& document, void (CVarcDoc::*operation)())
{
    // The table is null when the editor page cannot be found. That counts as having no pending
    // changes, and the null is still passed on to the document.
    ISrcDestTable* table = frame.CurrentSrcDestTable();
    if (Rules::GuardStops(TheSettings().check4Char, table != nullptr && table->HasPendingChanges()))
    {
        ShowMessageBox(Rules::kUnsavedChanges);
        return;
    }
    // The operation takes no arguments, so the document must be given the current table before the
    // call. Otherwise it would work with whatever table was set earlier.
    document.SetSrcDestTable(table);
    (document.*operation)();
}

// The controller's hardware profile commands act on the document alone.
template <void (CVarcDoc::*Operation)()>
void RunOnDocument(CMainFrame&, CVarcDoc& document)
{
    (document.*Operation)();
}

// A list imported or cleared is the live store's at once, as a device
// page's own Save is: the document is changed by it and a stop keeps it.
template <int Mode, int Kind>
void OpenCrosspointList(CMainFrame& frame, CVarcDoc& document)
{
    // Without crosspoint lists the command ends silently. Otherwise Mode and Kind choose what the
    // one dialog does and for which side, and the lists are saved after OK in every mode.
    if (CXPointListEditor* lists = document.GetCrosspointLists())
    {
        CXPointListDlg dialog(*lists, Mode, Kind, &frame);
        if (dialog.DoModal() == IDOK)
            document.SaveCrosspointLists();
    }
}

// The dialog saves the model it edits under the controller's name, so the
// working view's model must hold the controller's whole text first.
void SetupAlternatePort(CMainFrame& frame, CVarcDoc&)
{
    CJR4Editor& model = *frame.WorkingView().GetJR4Editor();
    // The call both fills the model and tells whether there is a controller text at all; an empty
    // one means there is nothing to set up, and no dialog opens.
    if (model.LoadController().empty())
        return;
    CAddJR4Port dialog(model, &frame);
    dialog.DoModal();
}

// Commands are found here by id, so the order of the rows does not matter, but each id must appear
// once. With a second row for an id, FindCommand would still return the first, and
// BindImportExportCommands would connect the action twice, running that first row twice per click.
constexpr ImportExportCommand kImportExportCommands[] = {
    {Rules::kImportControllerConf,
     [](CMainFrame&, CVarcDoc& document)
     {
         document.ImportControllerConf();
     }},
    {Rules::kImportDatatek,
     [](CMainFrame&, CVarcDoc& document)
     {
         document.ImportDatatekCommand();
     }},
    {Rules::kEditExcludes,
     [](CMainFrame&, CVarcDoc& document)
     {
         document.EditDatatekExcludes();
     }},
    {Rules::kLoadPdkList, LoadPdkList},
    {Rules::kSetExportSettings, EditExportSettings},
    {Rules::kExportList,
     [](CMainFrame&, CVarcDoc& document)
     {
         document.ExportSrcDestList(0);
     }},
    {Rules::kExportCsv,
     [](CMainFrame&, CVarcDoc& document)
     {
         document.ExportSrcDestCsvCommand();
     }},
    {Rules::kExportEditableList,
     [](CMainFrame& frame, CVarcDoc& document)
     {
         RunOnEditableList(frame, document, &CVarcDoc::OnExportEditableList);
     }},
    {Rules::kImportEditedList,
     [](CMainFrame& frame, CVarcDoc& document)
     {
         RunOnEditableList(frame, document, &CVarcDoc::OnImportEditedList);
     }},
    {Rules::kImportSourceCrosspoints, OpenCrosspointList<CXPointListDlg::importList, CVarcDoc::kSourceTable>},
    {Rules::kImportDestCrosspoints, OpenCrosspointList<CXPointListDlg::importList, CVarcDoc::kDestinationTable>},
    {Rules::kExportSourceCrosspoints, OpenCrosspointList<CXPointListDlg::exportList, CVarcDoc::kSourceTable>},
    {Rules::kExportDestCrosspoints, OpenCrosspointList<CXPointListDlg::exportList, CVarcDoc::kDestinationTable>},
    {Rules::kShowSourceCrosspoints, OpenCrosspointList<CXPointListDlg::showList, CVarcDoc::kSourceTable>},
    {Rules::kShowDestCrosspoints, OpenCrosspointList<CXPointListDlg::showList, CVarcDoc::kDestinationTable>},
    {Rules::kImportAllDevices,
     [](CMainFrame&, CVarcDoc& document)
     {
         document.ImportAllEncodings();
     }},
    {Rules::kUpdateHardwareProfile, RunOnDocument<&CVarcDoc::UpdateHardwareProfile>},
    {Rules::kSetHardwareProfile, RunOnDocument<&CVarcDoc::SetHardwareProfile>},
    {Rules::kClearHardwareProfile, RunOnDocument<&CVarcDoc::ClearHardwareProfile>},
    {Rules::kGetHardwareProfile, RunOnDocument<&CVarcDoc::GetHardwareProfile>},
    {Rules::kPreviewHardwareProfile, RunOnDocument<&CVarcDoc::PreviewHardwareProfile>},
    {Rules::kSetupAlternatePort, SetupAlternatePort},
};

// Returns a pointer into the constant table, valid for the whole run of the program, or null for
// an id that is not in it.
const ImportExportCommand* FindCommand(int id)
{
    for (const ImportExportCommand& command : kImportExportCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

} // namespace

ISrcDestTable* CMainFrame::CurrentSrcDestTable()
{
    // The cast gives null both when there is no such page and when the page is of another type, so
    // callers have one case to test. The table returned belongs to the page.
    auto* page = dynamic_cast<CSrcDestEditorPage*>(WorkingView().PageForMode(CSrcDestEditor::kViewName));
    return page != nullptr ? &page->SrcDestEditor() : nullptr;
}

bool CMainFrame::IsImportExportCommandEnabled(int id) const
{
    const std::string mode = TheAppData().currentView.empty() ? "mainview" : TheAppData().currentView;
    // The false stands where the File commands pass whether a controller is named, so no data
    // store walk is made here. An id without a rule counts as enabled.
    const auto state = FileCommandRules::StateOf(id, FileCommandRules::Current(mode, false));
    return !state || state->enabled;
}

// False when the command is not one of this family or not available now.
bool CMainFrame::RunImportExportCommand(int id)
{
    const ImportExportCommand* command = FindCommand(id);
    // The table lookup has to be part of this test: the rule check alone answers true for ids it
    // does not know. The document is tested because the commands receive it as a reference.
    if (command == nullptr || document_ == nullptr || !IsImportExportCommandEnabled(id))
        return false;
    // The commands return nothing, so true means that the command was run, not that it succeeded;
    // a cancelled dialog gives true as well.
    command->run(*this, *document_);
    return true;
}

// The menu items' states follow the rule table with the File commands'.
void CMainFrame::BindImportExportCommands()
{
    // Actions are found by the object name made from their id, so the menu and tool bar must be
    // built before this runs. One id may match several actions, and all are connected. The lambda
    // keeps its own copy of the id, since the loop's row is gone from scope when a click arrives.
    for (const ImportExportCommand& command : kImportExportCommands)
        for (QAction* action : findChildren<QAction*>(DialogControlFactory::ControlName(command.id)))
            connect(action, &QAction::triggered, this, [this, id = command.id] { RunImportExportCommand(id); });
}
