/*
 * Imports device configurations from the controller into the data store, for one device or for all
 * of them. The import commands need the file server, the user's consent and a reachable controller
 * before they queue a transfer request. ImportAllEncodings deals with the controller first and
 * then collects the panels in one shared request. ApplyImportedEncoding and
 * ImportHardwareProfileFile handle the other end: they read a file that has arrived in a folder
 * and write its bytes to the store. The controllerImportPending flag in the application data is
 * raised around the queueing of a controller request.
 */
#include "CVarcDoc.h"

#include "CDeviceRecord.h"
#include "CEditorFactory.h"
#include "CImportWorker.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CViewModeRules.h"
#include "ControllerStatus.h"
#include "DevMgrMsgXferDevCfg.h"
#include "Format.h"
#include "ImportedTieLines.h"
#include "Joined.h"
#include "MessageBox.h"
#include "TextFileReader.h"

#include <chrono>
#include <set>
#include <thread>
#include <utility>

namespace
{

constexpr const char* kHardwareProfileObject = "JR4HWProfile";
constexpr const char* kOneDeviceWarning =
    "WARNING...\nImport Encoding Will Overwrite Any Changes Made To The Device.\nAre You Sure?";
constexpr const char* kAllDevicesWarning =
    "WARNING...\nImport All Encoding Will Overwrite Any Changes Made To The Device's.\nAre You Sure?";
constexpr const char* kNeedsController = "Import Encoding requires a Controller to be defined.";
constexpr const char* kNeedsControllerOnLine = "Import Encoding requires a Controller on line and a unique name.";
// Waited once before the first device of the walk, not between devices.
constexpr std::chrono::milliseconds kPauseBeforeWalk{1000};

// The device's file that the controller left in the folder; false when it
// cannot be read.
bool ReadArrivedFile(const std::string& folder, const std::string& deviceName, std::string& bytes)
{
    TextFileReader reader;
    if (!reader.Open(CImportWorker::ImportFilePath(folder, deviceName)))
        return false;
    bytes = reader.ReadAll();
    return true;
}

// The models whose editors read an imported text and write it again in
// their own form; every other panel keeps the bytes as they arrived.
bool IsRewrittenOnImport(const std::string& model)
{
    // The match is exact and case-sensitive, so a model spelled differently keeps its bytes as
    // they arrived.
    static const std::set<std::string> kRewritten = {"ZEB-XY",    "ZEB-MX",    "ZEB-SX",   "ZEB-1",
                                                     "ZEB-2",     "KOR-2",     "KOR-SD16", "KOR-MX/16",
                                                     "KOR-SX/16", "KOR-XY/16", "ZEB-48"};
    return kRewritten.count(model) != 0;
}

// A missing application object counts as a server that could not start, which lets callers test
// one result.
bool StartNfsServer()
{
    CVarcApp* app = CVarcApp::Instance();
    return app != nullptr && app->StartNfsServer();
}

} // namespace

// A device the name service does not list would never leave its file:
// its row fails at once instead of waiting for it.
bool CVarcDoc::RefuseUnlistedDevice(const std::string& name, const std::string& model, int operation)
{
    // The record only receives the lookup's result; what matters here is whether the device was
    // found.
    CDeviceRecord entry;
    if (FindDeviceOnline(name, model, dataStore.GetDeviceType(name), entry))
        return false;
    // The row is marked before the message box opens, because the box holds this code up until the
    // user closes it.
    if (CVarcApp* app = CVarcApp::Instance())
        app->ReportTransferFailedAtOnce(name, model, operation);
    ShowMessageBox(Format("The device %s is not listed by the controller's name service. Import failed.", name.c_str()),
                   MB_OK);
    return true;
}

// Returns 0 on each path, so the result does not tell a caller whether anything was queued.
int CVarcDoc::ImportPanelEncoding(const std::string& name)
{
    // The order matters: the user is asked only when the server runs, and the device is checked
    // only after a yes.
    if (!StartNfsServer() || ShowMessageBox(kOneDeviceWarning, MB_YESNO) != IDYES ||
        dataStore.IsDeviceActive(name) != 1)
        return 0;
    EnsureTransferParameters();
    std::unique_ptr<DevMgrMsgXferDevCfg> request = PrepareTransferRequest(name, "", -1);
    ControllerLink controller;
    if (!FindControllerFor(controller, "Import panel encoding requires a Controller to be defined.",
                           "Import panel encoding requires a Controller on line and a unique name."))
        return 0;
    request->SetControllerAddress(controller.address.c_str());
    request->SetControllerPort(controller.port);
    const std::string model = dataStore.GetDeviceModel(name);
    const int nodeId = dataStore.GetDeviceId(name);
    const bool isController = CViewModeRules::IsControllerModel(model);
    request->SetType(isController ? DevMgrMsgXferDevCfg::kControllerGenFile : DevMgrMsgXferDevCfg::kPanelGenFile);
    request->SetModel(model.c_str());
    // The request itself gets a node id only for a panel, while the file entry added below carries
    // the id in both cases.
    if (!isController)
        request->SetNodeId(nodeId);
    const int operation = isController ? ControllerStatus::kConfiguration : ControllerStatus::kImportEncoding;
    if (RefuseUnlistedDevice(name, model, operation))
        return 0;
    request->AddFileFor(name.c_str(), ConfFileName(name).c_str(), model.c_str(), nodeId);
    // Raised before queueing, so that no queued controller request exists without the flag. It is
    // taken back if queueing fails, but only for a controller: a failed panel import must not
    // clear a flag it did not set.
    if (isController)
        TheAppData().controllerImportPending = 1;
    if (!QueueTransferRequest(std::move(request), "Could not start configuration transfers.") && isController)
        TheAppData().controllerImportPending = 0;
    if (isController)
        TheAppData().controllerImported = true;
    return 0;
}

// Returns 0 when the command ended early and 1 when the walk over the devices was completed. A 1
// does not mean that a panel was queued, since all of them may have been skipped.
int CVarcDoc::ImportAllEncodings()
{
    if (!StartNfsServer() || ShowMessageBox(kAllDevicesWarning, MB_YESNO) != IDYES)
        return 0;
    EnsureTransferParameters();
    // One editor serves the whole command: the controller step may load its text, and the panel
    // steps use it to find the controller again.
    CJR4Editor controllerText;
    std::unique_ptr<DevMgrMsgXferDevCfg> request;
    if (!ImportControllerFirst(controllerText, request))
        return 0;
    // A controller request that was queued or refused has been seen on the
    // Program tab or told; otherwise only the panels can show anything.
    const bool controllerAsked = request == nullptr;
    if (controllerAsked)
        request = std::make_unique<DevMgrMsgXferDevCfg>();
    // Counts down from the number of stored devices by one for each skipped one. With five devices
    // and three skipped, 2 remain and the request is queued; at 0 there is nothing to ask for.
    int remaining = dataStore.GetDeviceCount();
    std::string name;
    bool paused = false;
    // The walk starts from -1 and ends at the first negative index.
    for (int index = dataStore.GetNextDevice(-1, name); index >= 0; index = dataStore.GetNextDevice(index, name))
    {
        // exchange returns the old value, so only the first round sleeps. A store without devices
        // does not wait at all.
        if (!std::exchange(paused, true))
            std::this_thread::sleep_for(kPauseBeforeWalk);
        const PanelStep step = AddPanelToImport(controllerText, *request, name);
        // Returning here discards the shared request together with the panels already added to it.
        // A controller request queued earlier is not affected.
        if (step == PanelStep::kStopped)
            return 0;
        if (step == PanelStep::kSkipped)
            --remaining;
    }
    IncreaseTransferSerial();
    if (remaining > 0)
        QueueTransferRequest(std::move(request), "Could not start Import encoding transfers.");
    else if (!controllerAsked)
        TellNothingToImport();
    return 1;
}

// With no device asked for its text the command would end without a word:
// the controller that every import goes through is named as the reason.
void CVarcDoc::TellNothingToImport()
{
    ControllerLink link;
    // A failed search has its own two messages, so the general one is kept for the case where a
    // controller was found.
    if (FindControllerFor(link, kNeedsController, kNeedsControllerOnLine))
        ShowMessageBox("No device on line could be asked for its configuration. Import Encoding failed.", MB_OK);
}

// False when the command must end; a queued controller request leaves the
// request empty, otherwise it is the one the panels share.
bool CVarcDoc::ImportControllerFirst(CJR4Editor& controllerText, std::unique_ptr<DevMgrMsgXferDevCfg>& request)
{
    request = std::make_unique<DevMgrMsgXferDevCfg>();
    std::string controller = controllerText.FindControllerName();
    // An inactive controller is no reason to stop: the panels go on with the fresh request.
    if (dataStore.IsDeviceActive(controller) != 1)
        return true;
    if (!CVarcEditor::IsStoreKey(controller))
    {
        dataStore.ChangeStoredType(controller, "JR4-REV-02");
        // The name is looked up again after the type change, and this second result is the one
        // that gets queued.
        controller = controllerText.FindControllerName();
        ControllerLink link;
        if (!FindControllerFor(link, kNeedsController, kNeedsControllerOnLine))
            return false;
        QueueControllerImport(request, controller, link);
    }
    IncreaseTransferSerial();
    // Tested again because the name may have been replaced by the lookup above.
    if (!CVarcEditor::IsStoreKey(controller))
        LoadControllerText(controllerText, controller, true);
    return true;
}

void CVarcDoc::QueueControllerImport(std::unique_ptr<DevMgrMsgXferDevCfg>& request, const std::string& controller,
                                     const ControllerLink& link)
{
    NameTransferRequest(*request, controller, link.address, link.port);
    const std::string model = dataStore.GetDeviceModel(controller);
    CDeviceRecord entry;
    // Returning before anything is queued leaves the request with the caller, which then uses it
    // for the panels.
    if (!FindDeviceOnline(controller, model, dataStore.GetDeviceType(controller), entry) ||
        !CViewModeRules::IsControllerModel(model))
        return;
    request->AddFile(controller.c_str(), ConfFileName(controller).c_str());
    request->SetType(DevMgrMsgXferDevCfg::kControllerGenFile);
    request->SetModel(model.c_str());
    TheAppData().controllerImportPending = 1;
    // The empty pointer is the signal to ImportAllEncodings that the controller was asked and that
    // the panels need a request of their own.
    if (QueueTransferRequest(std::move(request), "Could not start Import Encoding transfers."))
        request.reset();
    else
        TheAppData().controllerImportPending = 0;
}

CVarcDoc::PanelStep CVarcDoc::AddPanelToImport(CJR4Editor& controllerText, DevMgrMsgXferDevCfg& request,
                                               const std::string& name)
{
    // The tests on the stored name and state come first, so a device that fails them costs no
    // controller search.
    if (CVarcEditor::IsStoreKey(name) || dataStore.IsDeviceActive(name) != 1)
        return PanelStep::kSkipped;
    ControllerLink link;
    // Without a controller no later panel could be imported either, so this ends the walk instead
    // of skipping one device.
    if (!FindControllerAgain(controllerText, link, kNeedsController, kNeedsControllerOnLine))
        return PanelStep::kStopped;
    const std::string model = dataStore.GetDeviceModel(name);
    CDeviceRecord entry;
    // Controllers and QJ models are not imported as panels. Their models are tested before the
    // online lookup, which is then not made for them.
    if (CViewModeRules::IsControllerModel(model) || CViewModeRules::IsQJModel(model) ||
        !FindDeviceOnline(name, model, dataStore.GetDeviceType(name), entry))
        return PanelStep::kSkipped;
    // Name and type are set on the shared request again for each panel, while the file entry
    // carries that panel's own model and node id.
    NameTransferRequest(request, name, link.address, link.port);
    request.SetType(DevMgrMsgXferDevCfg::kPanelGenFile);
    request.AddFileFor(name.c_str(), ConfFileName(name).c_str(), model.c_str(), dataStore.GetDeviceId(name));
    return PanelStep::kAdded;
}

// Returns the store's write result, or 0 when the file could not be read. An empty model is filled
// in from the store, and the caller sees that value too.
int CVarcDoc::ApplyImportedEncoding(const std::string& name, std::string& model, const std::string& folder)
{
    std::string bytes;
    const int written = ReadArrivedFile(folder, name, bytes) ? dataStore.WriteDeviceData(name, bytes) : 0;
    if (model.empty())
        model = dataStore.GetDeviceModel(name);
    if (CViewModeRules::IsControllerModel(model))
    {
        std::vector<std::string> dropped;
        {
            // The lock covers the shared importJr4 from its creation to the save. The editor is
            // kept between imports, so it is reset before each load to drop the previous device's
            // content.
            std::lock_guard<std::mutex> guard(programmingLock_);
            if (!importJr4)
                importJr4 = std::make_unique<CJR4Editor>();
            importJr4->ResetForImport();
            // The editor loads from the store and not from the file, so the bytes must have been
            // written above. Unusable tie lines are dropped before the save, which replaces the
            // raw text with the cleaned one.
            importJr4->LoadFromStore(CVarcEditor::kReadStoredEntry, name);
            dropped = ImportedTieLines::DropUnusable(*importJr4);
            importJr4->SaveToStore(name);
        }
        // Shown once the lock is free: the box waits for the user.
        if (!dropped.empty())
            ShowMessageBox(Joined(dropped, "\n"), MB_OK);
    }
    else if (IsRewrittenOnImport(model))
    {
        // When the factory has no editor for the model, the stored bytes stay as they arrived.
        if (std::unique_ptr<CVarcEditor> editor = CEditorFactory::Create(model))
            editor->StoreReadBack(name);
    }
    return written;
}

int CVarcDoc::ImportHardwareProfileFile(std::string& name, const std::string& folder)
{
    std::string bytes;
    const bool read = ReadArrivedFile(folder, name, bytes);
    // The file lies under the device's name, so the name is replaced only after reading. The
    // caller gets the fixed object name back even when the read failed.
    name = kHardwareProfileObject;
    return read ? dataStore.WriteDeviceData(name, bytes) : 0;
}
