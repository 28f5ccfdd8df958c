// The File, View, Data Store and Master Control commands of the main window
// and the working notes.
#include "CMainFrame.h"

#include "BackupSettingsArgs.h"
#include "CConfNameFormatter.h"
#include "CDataView.h"
#include "CDsConfigDlg.h"
#include "CSingleDocTemplate.h"
#include "CTempFolderCleaner.h"
#include "CTreeCtrlBar.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "ChildExitWatch.h"
#include "CWorkingView.h"
#include "DataStoreTree.h"
#include "DesktopTextEditor.h"
#include "ClrTempEventsArgs.h"
#include "DialogService.h"
#include "FileCommandRules.h"
#include "Format.h"
#include "MainWindowTarget.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "WorkingNotes.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>

#include <sys/wait.h>

#include <filesystem>

namespace
{

constexpr CommandEntry<CMainFrame> kFileCommandEntries[] = {
    {32832, &CMainFrame::OnClearTempSettings},
    {32834, &CMainFrame::OnDeleteTempFiles},
    {32812, &CMainFrame::OnTextEditor},
    {32817, &CMainFrame::OnTextEditor},
    {32784, &CMainFrame::OnToggleSmallIcons},
    {32801, &CMainFrame::OnToggleDeviceTooltips},
    {32827, &CMainFrame::OnToggleDescriptionTooltips},
    {333, &CMainFrame::OnToggleNewGroupMessage},
    {32803, &CMainFrame::OnAddController},
    {32804, &CMainFrame::OnAddPanel},
    {32775, &CMainFrame::OnShowContent},
    {32790, &CMainFrame::OnBackupSettings},
    {32789, &CMainFrame::OnBackupDataStore},
    {32791, &CMainFrame::OnRestoreDataStore},
    {32811, &CMainFrame::OnBackupDataStore},
    {32808, &CMainFrame::OnMasterControl},
    {32810, &CMainFrame::OnMasterControl},
};

const CCommandTable<CMainFrame> kFileCommands{kFileCommandEntries};

// Whether the store names a controller is looked up by walking every object
// of the data store, which on a large installation takes milliseconds.
FileCommandRules::Context CurrentContext(CMainFrame& frame, bool lookUpController = true)
{
    const std::string mode = TheAppData().currentView.empty() ? "mainview" : TheAppData().currentView;
    FileCommandRules::Context context = FileCommandRules::Current(
        mode, lookUpController && !frame.WorkingView().GetJR4Editor()->FindControllerName().empty());
    context.toolBarShown = frame.IsToolBarShown();
    context.statusBarShown = frame.statusBar()->isVisible();
    return context;
}

template <std::size_t Count>
std::array<SettingsEvent, Count> ToDialog(const std::array<CVarcSettings::EventRow, Count>& rows)
{
    std::array<SettingsEvent, Count> events;
    for (std::size_t index = 0; index < Count; ++index)
        events[index] = {rows[index].label, rows[index].active};
    return events;
}

template <std::size_t Count>
void FromDialog(const std::array<SettingsEvent, Count>& events, std::array<CVarcSettings::EventRow, Count>& rows)
{
    for (std::size_t index = 0; index < Count; ++index)
        rows[index] = {events[index].name, events[index].active};
}

} // namespace

void CMainFrame::BindFileCommands()
{
    kFileCommands.BindActions(*this, *this);
    for (QMenu* menu : findChildren<QMenu*>())
    {
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateFileActions(); });
        // A greyed item's tool tip says why.
        menu->setToolTipsVisible(true);
    }
    connect(&refreshTimer_, &QTimer::timeout, this, [this] { UpdateFileActionsIfChanged(); });
    UpdateFileActions();
}

bool CMainFrame::IsEnabledByRule(int id)
{
    const auto state = FileCommandRules::StateOf(id, CurrentContext(*this));
    return !state || state->enabled;
}

// Commands whose rule disables them now do not run, also from a key.
bool CMainFrame::RunFileCommand(int id)
{
    return IsEnabledByRule(id) && kFileCommands.Execute(*this, id);
}

// The tick looks at the rules' context only: the items are walked when it
// has changed since they were last set. It leaves the controller out: only
// a menu item reads it (no tool-bar button), and a menu sets its items as
// it opens, so the data store is not walked once a second.
void CMainFrame::UpdateFileActionsIfChanged()
{
    FileCommandRules::Context context = CurrentContext(*this, false);
    context.controllerNamed = fileActionsContext_.controllerNamed;
    if (context != fileActionsContext_)
        UpdateFileActions();
}

void CMainFrame::UpdateFileActions()
{
    const FileCommandRules::Context context = CurrentContext(*this);
    fileActionsContext_ = context;
    for (QAction* action : findChildren<QAction*>())
    {
        const auto state = FileCommandRules::StateOf(action->data().toInt(), context);
        if (!state)
            continue;
        action->setEnabled(state->enabled);
        action->setCheckable(state->checked.has_value());
        action->setChecked(state->checked.value_or(false));
        action->setToolTip(QString::fromStdString(state->whyDisabled));
    }
}

void CMainFrame::OnClearTempSettings()
{
    ClrTempEventsArgs args{ToDialog(TheSettings().tempFileEvents)};
    if (RunDialog(args) != IDOK)
        return;
    FromDialog(args.events, TheSettings().tempFileEvents);
    if (document_ != nullptr)
        document_->SaveSettings();
}

void CMainFrame::OnBackupSettings()
{
    CVarcSettings& settings = TheSettings();
    BackupSettingsArgs args{ToDialog(settings.backupEvents), settings.backupDirectory, settings.allowRenameBackup != 0};
    if (RunDialog(args) != IDOK)
        return;
    settings.backupDirectory = args.folder;
    FromDialog(args.events, settings.backupEvents);
    settings.allowRenameBackup = args.allowRename ? 1 : 0;
    if (document_ != nullptr)
        document_->WriteSettingsFile();
}

// The user who asked is told what went; the clean-up at start stays quiet.
void CMainFrame::OnDeleteTempFiles()
{
    if (document_ != nullptr)
        ShowMessageBox(CTempFolderCleaner::Report(document_->DeleteTempFiles()), MB_OK | MB_ICONINFORMATION);
}

void CMainFrame::OnBackupDataStore()
{
    if (document_ != nullptr)
        document_->BackupOnEvent(0);
}

void CMainFrame::OnRestoreDataStore()
{
    if (document_ == nullptr)
        return;
    // Without a backup folder (a new installation has none, and choosing
    // a file makes none) the dialog starts in the document's folder, not in
    // the program's working folder.
    const std::string& backups = TheSettings().backupDirectory;
    std::error_code error;
    const bool hasBackups = !backups.empty() && std::filesystem::is_directory(ResolvePath(backups), error);
    const std::string folder = ResolvePath(hasBackups ? backups : document_->GetFolder());
    const QString chosen = QFileDialog::getOpenFileName(this, "Restore vrc file from Datastore",
                                                        QString::fromStdString(folder), "Vrc file(*.vrc)");
    if (chosen.isEmpty())
        return;
    const std::string shown = document_->GetPathName();
    // A restore replaces the open installation, or leaves a new one when it
    // cannot be ended: either way the panes, the overview and the title show
    // what is open now, as after an open.
    if (document_->RestoreFromBackup(chosen.toStdString()) || document_->GetPathName() != shown)
    {
        ShowDocumentInViews();
        UpdateStatusPath();
        setWindowTitle(CSingleDocTemplate::WindowTitle(*document_));
    }
}

// ---- data store pane ---------------------------------------------------------

CDataView* CMainFrame::DataStorePane()
{
    return dynamic_cast<CDataView*>(Bar(CPaneVisibility::kDataStoreDevices).GetTreeView());
}

// As if the pane's creation item were chosen: the pane creates the device
// (or refuses it) and, like every choice there, its tree is rebuilt.
void CMainFrame::AddFromDataStorePane(const char* creationItem)
{
    CDataView* pane = DataStorePane();
    if (pane == nullptr)
        return;
    pane->AddStoredDevice(creationItem, DataStoreTree::kCreateNew);
    PostToMainWindow(WM_DEVICE_LIST_CHANGED, CDataView::kStoreChanged, 0);
}

void CMainFrame::OnAddController()
{
    AddFromDataStorePane(DataStoreTree::kNewController);
}

void CMainFrame::OnAddPanel()
{
    if (TheAppData().currentView.empty() || TheAppData().currentView == "mainview")
        AddFromDataStorePane(DataStoreTree::kNewPanel);
}

void CMainFrame::OnShowContent()
{
    if (document_ == nullptr)
        return;
    CDsConfigDlg dialog(document_->dataStore, this);
    dialog.name = document_->dataStore.GetDatabaseName();
    dialog.path = document_->dataStore.GetDirectory();
    dialog.DoModal();
}

void CMainFrame::OnMasterControl()
{
    if (CVarcApp* app = CVarcApp::Instance())
        app->OnMasterControlConfig();
}

// ---- view flags ------------------------------------------------------------

void CMainFrame::ToggleViewFlag(int& flag)
{
    flag = flag != 0 ? 0 : 1;
    AfterViewFlagChange();
}

void CMainFrame::AfterViewFlagChange()
{
    WorkingView().RedrawAll();
    if (document_ != nullptr)
        document_->WriteSettingsFile();
    UpdateFileActions();
}

void CMainFrame::OnToggleSmallIcons()
{
    CConfNameFormatter::SetSmallIcons(CConfNameFormatter::GetSmallIcons() != 0 ? 0 : 1);
    AfterViewFlagChange();
}

void CMainFrame::OnToggleDeviceTooltips()
{
    ToggleViewFlag(TheSettings().deviceTooltip);
}

void CMainFrame::OnToggleDescriptionTooltips()
{
    ToggleViewFlag(TheSettings().deviceDescTooltip);
}

void CMainFrame::OnToggleNewGroupMessage()
{
    ToggleViewFlag(TheSettings().enableAddNewGroupMsg);
}

// ---- working notes -----------------------------------------------------------

std::string CMainFrame::NotesDocumentFolder() const
{
    if (document_ == nullptr)
        return std::string();
    return WorkingNotes::DocumentFolder(document_->GetPathName(), document_->dataStore.GetDirectory());
}

void CMainFrame::OnTextEditor()
{
    const std::string storeFolder = WorkingNotes::StoreFolder(NotesDocumentFolder());
    if (!WorkingNotes::WriteNotesFile(storeFolder))
    {
        ShowMessageBox("Unable to write temp working notes file.", MB_OK);
        return;
    }
    const std::string notes = WorkingNotes::NotesPath(storeFolder);
    const DesktopTextEditor::Started editor = DesktopTextEditor::Open(notes);
    if (editor.pid < 0)
        return void(ShowMessageBox(
            Format("The notes file %s cannot be opened: %s.", notes.c_str(), editor.failure.c_str()), MB_OK));
    notesEditor_ = std::make_unique<ChildExitWatch>(editor.pid, [notes, program = editor.program](int status)
                                                    { ReportNotesEditorEnd(notes, program, status); });
}

// An opener that finds no program for the file ends at once with an error;
// an editor that ran and ended well says nothing.
void CMainFrame::ReportNotesEditorEnd(const std::string& notes, const std::string& program, int status)
{
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        ShowMessageBox(Format("The notes file %s was not opened: %s ended with exit status %d.", notes.c_str(),
                              program.c_str(), WEXITSTATUS(status)),
                       MB_OK);
    else if (WIFSIGNALED(status))
        ShowMessageBox(Format("The notes file %s was not opened: %s was ended by signal %d.", notes.c_str(),
                              program.c_str(), WTERMSIG(status)),
                       MB_OK);
}

void CMainFrame::OnNotesSaved()
{
    const std::string folder = NotesDocumentFolder();
    if (!WorkingNotes::ReadNotesFile(WorkingNotes::StoreFolder(folder), WorkingNotes::CopyFolder(folder)))
        ShowMessageBox("Unable to read temp working notes file.", MB_OK);
}
