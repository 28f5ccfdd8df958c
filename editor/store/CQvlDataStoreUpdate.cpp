#include "CQvlDataStore.h"

#include "CBatchProgress.h"
#include "CCfgQJ32Editor.h"
#include "CControllerLinkMemo.h"
#include "CDeviceDescriptionBatch.h"
#include "CEditorFactory.h"
#include "CJR4Editor.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CappedList.h"
#include "CWorkingViewEditors.h"
#include "Format.h"
#include "Joined.h"
#include "MessageBox.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

namespace
{

constexpr int kSourceDestinationJournal = 1;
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

bool IsQJModel(const std::string& model)
{
    const CEditorFactory::Model* entry = CEditorFactory::FindModel(model);
    return entry != nullptr && entry->refresh == CEditorFactory::kQJRequest;
}

// The device key numbers of the journal's removals, with the name each
// device had.
CCfgQJ32Editor::RemovedDevices RemovedDeviceKeys(const CGlobalSrcDstEdit& journal, std::map<int, std::string>& sources,
                                                 std::map<int, std::string>& destinations)
{
    CCfgQJ32Editor::RemovedDevices removed;
    for (const edit_message& entry : journal.Entries())
    {
        const bool source = entry.kind == CGlobalSrcDstEdit::kSourceRemoved;
        if (entry.number < 0 || (!source && entry.kind != CGlobalSrcDstEdit::kDestinationRemoved))
            continue;
        (source ? removed.sources : removed.destinations).insert(entry.number);
        (source ? sources : destinations).emplace(entry.number, entry.oldName);
    }
    return removed;
}

bool IsSkippedModel(const std::string& model)
{
    return model.empty() || model == "JR4-REV-02" || model == "JR4-TOV3" || model == "PRE-DEFINED";
}

void UpdateDescription(const std::string& name, int reason)
{
    if (CVarcApp* app = CVarcApp::Instance())
        app->UpdateDeviceDescription(name, 1, reason);
}

// A message about hundreds of panels stays readable: the first panels and
// places are named, the rest counted.
constexpr size_t kNamedPanels = 20;
constexpr size_t kNamedPlaces = 8;

// The devices one panel lost, each with the places it held it at, in the
// order they were noted.
struct PanelLoss
{
    std::string panel;
    std::vector<std::pair<std::string, std::vector<std::string>>> devices;
};

std::vector<PanelLoss> GroupByPanel(const std::vector<CGlobalSrcDstEdit::Removal>& removals)
{
    std::vector<PanelLoss> losses;
    for (const CGlobalSrcDstEdit::Removal& removal : removals)
    {
        if (losses.empty() || losses.back().panel != removal.panel)
            losses.push_back({removal.panel, {}});
        auto& devices = losses.back().devices;
        auto device =
            std::find_if(devices.begin(), devices.end(), [&](const auto& held) { return held.first == removal.name; });
        if (device == devices.end())
            device = devices.insert(devices.end(), {removal.name, {}});
        if (!removal.place.empty())
            device->second.push_back(removal.place);
    }
    return losses;
}

// "CAM    2 (key 2, key 5)"; a device the panel only listed has no places.
std::string DeviceLoss(const std::string& name, const std::vector<std::string>& places)
{
    if (places.empty())
        return name;
    return name + " (" + CappedList::Inline(places, kNamedPlaces) + ")";
}

// One line per panel, in the order the panels were updated, naming the
// deleted devices it held and where it held them.
void TellRemovals(const std::vector<CGlobalSrcDstEdit::Removal>& removals)
{
    const std::vector<PanelLoss> losses = GroupByPanel(removals);
    if (losses.empty())
        return;
    std::vector<std::string> lines;
    for (const PanelLoss& loss : losses)
    {
        std::vector<std::string> devices;
        for (const auto& [name, places] : loss.devices)
            devices.push_back(DeviceLoss(name, places));
        lines.push_back(loss.panel + ": " + Joined(devices, "; "));
    }
    ShowMessageBox("The keys and lists that held a deleted source or destination are now empty on these panels:\n\n" +
                       CappedList::Lines(lines, kNamedPanels, "panels"),
                   MB_OK | MB_ICONINFORMATION);
}

} // namespace

void CQvlDataStore::UpdateAllEditors()
{
    if (GetEditCount(kSourceDestinationJournal) == 0)
        return;
    progress_ = std::make_unique<CBatchProgress>(GetDeviceCount());
    UpdateEditorsAndStoredDevices();
    // Also when the Save that runs the update holds the list's writes.
    CDeviceDescriptionBatch::WriteHeld();
    TellRemovals(sourceDestinationJournal_.NotedRemovals());
    sourceDestinationJournal_.ClearNotedRemovals();
    TheAppData().editorsBusy = 0;
    progress_.reset();
}

// The marks of the description rows that the update makes reach the list
// file in one write, before the user hears of any removal; nothing the
// update asks of the controller changes while it runs.
void CQvlDataStore::UpdateEditorsAndStoredDevices()
{
    const CDeviceDescriptionBatch descriptions;
    const CControllerLinkMemo controller;
    UpdateOpenEditors();
    progress_->Restart("Processing Device Editors Not Opened");
    TheAppData().editorsBusy = 1;
    UpdateAllEditorsLoop();
    progress_->ShowPending();
}

// An edit copy's key is the store's own name: the editor opens, and the
// user reads, the name of the device it is a copy of.
void CQvlDataStore::UpdateOpenEditors()
{
    std::string name;
    for (int index = GetNextDevice(-1, name); index >= 0; index = GetNextDevice(index, name))
    {
        const std::string model = GetDeviceModel(name);
        CVarcEditor* editor = CWorkingViewEditors::Instance().ModelEditor(model);
        if (!CVarcEditor::IsStoreKey(name) || editor == nullptr || !HasPanelEditor(model))
            continue;
        const std::string device = DeviceOfEditCopy(name);
        if (device.empty())
            continue;
        progress_->Step(Format("Processing/Updating open Device Editor for %-16s", device.c_str()));
        editor->RefreshEditSession(device, sourceDestinationJournal_, model);
    }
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
            // A panel read and stored again makes dozens of store calls back
            // to back, and the store's lock lets the caller that just left
            // it in first again: a breath for the other threads that wait on
            // it. A panel passed over makes two calls, and the walk over
            // hundreds of them takes less than one breath each did.
            if (RefreshStoredDevice(name, model, systemModel))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        UpdateDescription(name, kReasonDone);
    }
    UpdateDescription(name, kReasonDone);
    sourceDestinationJournal_.NoteRemovalsOf(std::string());
}

bool CQvlDataStore::RefreshStoredDevice(const std::string& name, const std::string& model, CJR4Editor& systemModel)
{
    progress_->Step(Format("Processing/Updating Device Editor for %-16s ", name.c_str()));
    UpdateDescription(name, kReasonWorking);
    const bool emptied = IsQJModel(model) && EmptyQJKeysOfRemoved(name, model);
    if (!HasPanelEditor(model) || !JournalMayChangePanel(name))
        return emptied;
    const std::unique_ptr<CVarcEditor> editor = CEditorFactory::Create(model);
    if (editor)
        editor->RefreshStoredDevice(name, sourceDestinationJournal_, systemModel, model);
    return emptied || editor != nullptr;
}

// A text that cannot be judged is refreshed as every text once was.
bool CQvlDataStore::JournalMayChangePanel(const std::string& name)
{
    std::string text;
    return ReadDeviceData(name, text) != 1 || text.empty() || sourceDestinationJournal_.MayChangeNamesIn(text);
}

bool CQvlDataStore::EmptyQJKeysOfRemoved(const std::string& name, const std::string& model)
{
    std::map<int, std::string> sourceNames;
    std::map<int, std::string> destinationNames;
    const CCfgQJ32Editor::RemovedDevices removed =
        RemovedDeviceKeys(sourceDestinationJournal_, sourceNames, destinationNames);
    if (removed.sources.empty() && removed.destinations.empty())
        return false;
    CCfgQJ32Editor panel(model);
    if (this != TheDataStore())
        panel.SetStore(this);
    // The parked edit is what the panel's tab shows next; the user hears of
    // a key emptied in either once.
    for (const std::string& object : {CCfgBaseEditor::MakeSessionKey(name), name})
    {
        if (FindDevice(object) < 0)
            continue;
        for (const CCfgQJ32Editor::EmptiedKey& key : panel.EmptyKeysOfRemoved(name, object, removed))
            sourceDestinationJournal_.NoteRemoval((key.source ? sourceNames : destinationNames)[key.deviceKey],
                                                  key.place);
    }
    return true;
}
