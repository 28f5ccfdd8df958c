#include "CQvlDataStore.h"

#include "CEditorFactory.h"
#include "CJR4Editor.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CWorkingViewEditors.h"
#include "Format.h"
#include "IStatusProgress.h"
#include "MessageBox.h"

#include <chrono>
#include <thread>

namespace
{

constexpr int kSourceDestinationJournal = 1;
constexpr int kProgressPane = 0;
constexpr int kProgressSize = 100;
constexpr int kProgressStep = 4;
constexpr int kReasonWorking = 6;
constexpr int kReasonDone = 3;

// The panel models whose editors carry source and destination names; the
// controller and the QJ panels are not among them.
bool HasPanelEditor(const std::string& model)
{
    const CEditorFactory::Model* entry = CEditorFactory::FindModel(model);
    return entry != nullptr &&
           (entry->refresh == CEditorFactory::kRefreshByEditor || entry->refresh == CEditorFactory::kExportFromStore);
}

bool IsSkippedModel(const std::string& model)
{
    return model.empty() || model == "JR4-REV-02" || model == "JR4-TOV3" || model == "PRE-DEFINED";
}

void ShowPaneText(const std::string& label)
{
    if (CVarcApp* app = CVarcApp::Instance())
        app->SetStatusPaneText(kProgressPane, label);
}

void UpdateDescription(const std::string& name, int reason)
{
    if (CVarcApp* app = CVarcApp::Instance())
        app->UpdateDeviceDescription(name, 1, reason);
}

// One line per panel, in the order the panels were updated, naming the
// deleted devices it held.
void TellRemovals(const std::vector<CGlobalSrcDstEdit::Removal>& removals)
{
    if (removals.empty())
        return;
    std::string text = "The keys and lists that held a deleted source or destination are now empty on these panels:\n";
    for (size_t at = 0; at < removals.size(); ++at)
    {
        const bool samePanel = at > 0 && removals[at - 1].panel == removals[at].panel;
        text += (samePanel ? ", " : "\n" + removals[at].panel + ": ") + removals[at].name;
    }
    ShowMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

} // namespace

void CQvlDataStore::UpdateAllEditors()
{
    if (GetEditCount(kSourceDestinationJournal) == 0)
        return;
    StartProgress();
    std::string name;
    for (int index = GetNextDevice(-1, name); index >= 0; index = GetNextDevice(index, name))
    {
        const std::string model = GetDeviceModel(name);
        CVarcEditor* editor = CWorkingViewEditors::Instance().ModelEditor(model);
        if (!CVarcEditor::IsStoreKey(name) || editor == nullptr || !HasPanelEditor(model))
            continue;
        ShowProgress(Format("Processing/Updating open Device Editor for %-16s", name.c_str()), true);
        editor->RefreshEditSession(name, sourceDestinationJournal_, model);
    }
    ShowProgress("Processing Device Editors Not Opened", false);
    if (progress_ != nullptr)
    {
        progress_->SetPos(0);
        progress_->SetStep(kProgressStep);
    }
    TheAppData().editorsBusy = 1;
    UpdateAllEditorsLoop();
    TheAppData().editorsBusy = 0;
    if (progress_ == nullptr)
        ShowPaneText("");
    progress_.reset();
}

// The bar shows in the first status pane while the update runs; without a
// status bar the pane's text alone tells the progress. Destroying the bar
// gives the pane back its idle text.
void CQvlDataStore::StartProgress()
{
    progress_ = IStatusProgress::Make();
    if (progress_ == nullptr)
        return;
    if (!progress_->Create(" ", kProgressSize, GetDeviceCount(), kProgressPane))
    {
        progress_.reset();
        return;
    }
    progress_->SetBarColour(QColor(255, 125, 100));
    progress_->SetStep(kProgressStep);
}

void CQvlDataStore::ShowProgress(const std::string& label, bool step)
{
    if (progress_ == nullptr)
    {
        ShowPaneText(label);
        return;
    }
    progress_->SetText(label);
    if (step)
        progress_->StepIt();
}

void CQvlDataStore::UpdateAllEditorsLoop()
{
    CJR4Editor systemModel;
    systemModel.LoadFromStore(CVarcEditor::kReadStoredEntry, systemModel.FindControllerName());
    std::string name;
    std::string type;
    for (int at = GetNextStoreObjectForUpdate(-1, name, type); at >= 0 && TheAppData().editorsBusy.load() == 1;
         at = GetNextStoreObjectForUpdate(at, name, type))
    {
        const std::string model = CVarcDoc::PluginToModelName(type);
        if (!CVarcEditor::IsStoreKey(name) && !IsSkippedModel(model))
        {
            sourceDestinationJournal_.NoteRemovalsOf(name);
            RefreshStoredDevice(name, model, systemModel);
        }
        // A breath per object for the other threads, which wait on the store.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        UpdateDescription(name, kReasonDone);
    }
    UpdateDescription(name, kReasonDone);
    if (CVarcDoc* document = CVarcDoc::TheDocument())
        document->SetModifiedFlag(true);
    sourceDestinationJournal_.NoteRemovalsOf(std::string());
    TellRemovals(sourceDestinationJournal_.NotedRemovals());
    sourceDestinationJournal_.ClearNotedRemovals();
}

void CQvlDataStore::RefreshStoredDevice(const std::string& name, const std::string& model, CJR4Editor& systemModel)
{
    ShowProgress(Format("Processing/Updating Device Editor for %-16s ", name.c_str()), true);
    UpdateDescription(name, kReasonWorking);
    if (!HasPanelEditor(model))
        return;
    if (const std::unique_ptr<CVarcEditor> editor = CEditorFactory::Create(model))
        editor->RefreshStoredDevice(name, sourceDestinationJournal_, systemModel, model);
}
