/*
 * Sends the configuration of a given list of devices. Each name goes through one step that answers
 * added, skipped or stopped, and a count of the names not skipped decides whether the shared
 * request is queued at the end. The steps take the request as a reference to its unique_ptr,
 * because a controller moves it away and the loop then makes a new one. The server has to start
 * before anything is prepared, and one controller lookup serves the whole list.
 */
#include "CVarcDoc.h"

#include "CDeviceRecord.h"
#include "CPanelTempFile.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CViewModeRules.h"
#include "DevMgrMsgXferDevCfg.h"
#include "Format.h"
#include "MessageBox.h"

#include <algorithm>

namespace
{

constexpr const char* kCouldNotStart = "Could not start configuration transfers.";

bool StartNfsServer()
{
    CVarcApp* app = CVarcApp::Instance();
    return app != nullptr && app->StartNfsServer();
}

void ReportListedDevice(const std::string& name)
{
    if (CVarcApp* app = CVarcApp::Instance())
    {
        app->NotifyDescriptionChanged(-1, name, 0);
        app->ReportStatus(Format("Submitting device for programming: %s", name.c_str()));
    }
}

// A controller's request leaves at once and moves the transfer folder on:
// the panels, which share the folder of one request, come after it.
std::vector<std::string> ControllersFirst(const CQvlDataStore& store, std::vector<std::string> names)
{
    // Stable, so the panels keep the order of the list: P1, C, P2 becomes C, P1, P2 when C is the
    // controller.
    std::stable_partition(names.begin(), names.end(),
                          [&store](const std::string& name)
                          { return CViewModeRules::IsControllerModel(store.GetDeviceModel(name)); });
    return names;
}

} // namespace

// The list form of program-all: a controller in the list goes at once in
// a request of its own, the panels share one request, QJ panels go to the
// QJ manager at the end.
void CVarcDoc::ProgramPanelsByArea(const std::vector<std::string>& names)
{
    ProgramListedDevices(names);
    // Reached however the run ended, stopped ones included.
    CPanelTempFile::RemoveKeptFiles();
}

void CVarcDoc::ProgramListedDevices(const std::vector<std::string>& names)
{
    if (!StartNfsServer())
        return;
    EnsureTransferParameters();
    CJR4Editor controllerText;
    const std::string controller = controllerText.FindControllerName();
    if (!CVarcEditor::IsStoreKey(controller))
        LoadControllerText(controllerText, controller, true);
    CJR4Editor panelModel;
    ReadPanelModel(panelModel);
    ControllerLink link;
    std::unique_ptr<DevMgrMsgXferDevCfg> request;
    // Counts down for each name that adds nothing to the shared request: three panels of which one
    // is inactive leave 2, and the request is queued. The null test at the end covers a list whose
    // last name was a controller, which took the request with it.
    int remaining = int(names.size());
    for (const std::string& name : ControllersFirst(dataStore, names))
    {
        if (request == nullptr)
            request = std::make_unique<DevMgrMsgXferDevCfg>();
        const PanelStep step = AddListedDevice(controllerText, panelModel, link, request, name);
        if (step == PanelStep::kStopped)
        {
            // A stopped run hands nothing over; emptying the list under its lock keeps messages
            // from turning up in the next run.
            std::lock_guard<std::mutex> guard(programmingLock_);
            qjRequests.clear();
            return;
        }
        if (step == PanelStep::kSkipped)
            --remaining;
    }
    IncreaseTransferSerial();
    if (remaining > 0 && request != nullptr)
        QueueTransferRequest(std::move(request), kCouldNotStart);
    HandQJRequestsOver();
}

CVarcDoc::PanelStep CVarcDoc::AddListedDevice(CJR4Editor& controllerText, CJR4Editor& panelModel, ControllerLink& link,
                                              std::unique_ptr<DevMgrMsgXferDevCfg>& request, const std::string& name)
{
    // These tests come before the controller lookup, so names that are skipped here never bring up
    // a message about the controller.
    if (name.empty() || CVarcEditor::IsStoreKey(name) || dataStore.IsDeviceActive(name) != 1)
        return PanelStep::kSkipped;
    TheAppData().templateReloadCount = 0;
    if (!FindControllerAgain(controllerText, link, "Program requires a Controller to be defined.",
                             "Program requires a Controller on line and a unique name."))
        return PanelStep::kStopped;
    const std::string model = dataStore.GetDeviceModel(name);
    NameTransferRequest(*request, name, link.address, link.port);
    if (CViewModeRules::IsControllerModel(model))
        return SendListedController(request, name, model);
    request->SetType(DevMgrMsgXferDevCfg::kProgramPanel);
    if (CViewModeRules::IsQJModel(model))
        return GatherQJRequest(name, model);
    if (!AddPanelFile(*request, name, panelModel))
        return PanelStep::kSkipped;
    ReportListedDevice(name);
    return PanelStep::kAdded;
}

// The controller's stored text goes as it is; its request leaves at once.
CVarcDoc::PanelStep CVarcDoc::SendListedController(std::unique_ptr<DevMgrMsgXferDevCfg>& request,
                                                   const std::string& name, const std::string& model)
{
    request->SetType(DevMgrMsgXferDevCfg::kProgramController);
    std::string bytes;
    const bool read = dataStore.ReadDeviceData(name, bytes) != 0 && !bytes.empty();
    CDeviceRecord entry;
    // The file is written last, once the stored text and the device are both found. A skip leaves
    // the request in place, and the next panel sets its own type on it.
    if (!read || !FindDeviceOnline(name, model, dataStore.GetDeviceType(name), entry) ||
        !WriteTransferFile(*request, name, model, bytes))
        return PanelStep::kSkipped;
    IncreaseTransferSerial();
    ReportListedDevice(name);
    QueueTransferRequest(std::move(request), kCouldNotStart);
    return PanelStep::kAdded;
}
