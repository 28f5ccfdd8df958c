/*
 * Programs, verifies, renames and locates devices by building transfer requests and queueing them.
 * The methods for one device make a request of their own, while the runs over the whole store
 * share one loop, steered by a small record of what differs between programming and verifying. In
 * that loop each panel adds its file to a common request, which is queued only after the walk.
 * Messages for QJ panels collect in qjRequests meanwhile and are handed over last.
 * programmingLock_ guards that list and the transfer serial.
 */
#include "CVarcDoc.h"

#include "CConfNameFormatter.h"
#include "CDeviceRecord.h"
#include "CEditorFactory.h"
#include "CPanelTempFile.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "DevMgrMsgXferDevCfg.h"
#include "Format.h"
#include "MessageBox.h"
#include "QJMgrMsg.h"
#include "TransferFileNames.h"
#include "ZebTemplateLoads.h"

#include <chrono>
#include <thread>

#include <algorithm>
#include <cctype>

namespace
{

constexpr const char* kCouldNotStart = "Could not start configuration transfers.";
constexpr const char* kProgramNeedsController = "Program requires a Controller to be defined.";
constexpr const char* kProgramNeedsControllerOnLine = "Program requires a Controller on line and a unique name.";
constexpr const char* kProgramFoundNoDevice = "No device is ACTIVE: nothing was sent. Program failed.";
constexpr const char* kVerifyNeedsController = "Verify requires a Controller to be defined.";
constexpr const char* kVerifyNeedsControllerOnLine = "Verify requires a Controller on line and a unique name.";
constexpr const char* kVerifyFoundNoDevice = "No panel is ACTIVE: nothing was verified. Verify failed.";

bool IsOneOf(const std::string& model, std::initializer_list<const char*> models)
{
    return std::any_of(models.begin(), models.end(), [&model](const char* entry) { return model == entry; });
}

bool IsControllerModel(const std::string& model)
{
    return IsOneOf(model, {"JR4-REV-02", "JR4-TOV3", "PRE-DEFINED"});
}

bool IsQJModel(const std::string& model)
{
    return IsOneOf(model, {"ZEB-QJ32", "ZEB-QJ80", "ZEB-QJ16"});
}

// Panels that carry no configuration the controller could compare.
bool IsUnverifiableModel(const std::string& model)
{
    // Controllers are included, so a caller that treats them differently has to test for them
    // itself, as AddPanelToRun does.
    return IsControllerModel(model) ||
           IsOneOf(model, {"DYM-30", "DYM-40", "DYM-1600", "DYM-1602", "DYM-260", "DYM-1605", "DYM-1610", "DYM-16160",
                           "BE-4", "DYMD", "DYM-1910"});
}

bool StartNfsServer()
{
    CVarcApp* app = CVarcApp::Instance();
    return app != nullptr && app->StartNfsServer();
}

} // namespace

// Shows the message for its failure itself, so callers only have to leave. It has the address,
// port and name of the link filled in but does not set found, which belongs to
// FindControllerAgain.
bool CVarcDoc::FindControllerFor(ControllerLink& link, const char* undefinedText, const char* offLineText)
{
    if (sessionEditor.FindControllerName().empty())
    {
        ShowMessageBox(undefinedText);
        return false;
    }
    if (GetControllerAddress(link.address, link.port, link.name) == 0)
    {
        ShowMessageBox(offLineText);
        return false;
    }
    return true;
}

// The first device of a run that needs the controller looks it up, through
// the run's own model; the others use what it found, so that a run walks
// the store for the controller once and not once per device.
bool CVarcDoc::FindControllerAgain(CJR4Editor& controllerText, ControllerLink& link, const char* undefinedText,
                                   const char* offLineText)
{
    // found is set only by a successful lookup below. A failure leaves it false, and both runs
    // stop on that, so the message appears once and not for each device.
    if (link.found)
        return true;
    if (controllerText.FindControllerName().empty())
    {
        ShowMessageBox(undefinedText);
        return false;
    }
    link.found = GetControllerAddress(link.address, link.port, link.name) != 0;
    if (!link.found)
        ShowMessageBox(offLineText);
    return link.found;
}

// Hands one panel straight to the QJ manager, without the qjRequests list the runs use. False also
// when there is no application object.
bool CVarcDoc::QueueQJProgramming(const std::string& deviceName, const std::string& model)
{
    auto request = std::make_unique<QJMgrMsg>();
    request->SetType(QJMgrMsg::kProgramPanel);
    request->SetDeviceName(deviceName);
    request->SetModel(model);
    CVarcApp* app = CVarcApp::Instance();
    return app != nullptr && app->qjManager.QueueMessage(std::move(request));
}

// The result is no success flag: 0 says that the device took the QJ path, even if its message
// could not be queued, and each other way out returns 1, failures included.
int CVarcDoc::ProgramDevice(const std::string& name)
{
    TheAppData().templateReloadCount = 0;
    ZebTemplateLoads::Reset();
    if (dataStore.IsDeviceActive(name) != 1)
    {
        ShowMessageBox(
            Format("The device: %s is NOT ACTIVE or there is a DUPLICATE NAME. Program failed.", name.c_str()));
        return 1;
    }
    if (!StartNfsServer())
        return 1;
    EnsureTransferParameters();
    // Made with no address and port -1; the controller's real values are set once
    // FindControllerFor has them. For a QJ panel this request is simply released unsent.
    std::unique_ptr<DevMgrMsgXferDevCfg> request = PrepareTransferRequest(name, "", -1);
    dataStore.IsDeviceActive(name);
    ControllerLink controller;
    if (!FindControllerFor(controller, kProgramNeedsController, kProgramNeedsControllerOnLine))
        return 1;
    const std::string model = dataStore.GetDeviceModel(name);
    if (IsQJModel(model))
    {
        if (!QueueQJProgramming(name, model))
            ShowMessageBox("Could not start QJ panel configuration transfers.");
        return 0;
    }
    request->SetDeviceName(name.c_str());
    request->SetControllerAddress(controller.address.c_str());
    request->SetControllerPort(controller.port);
    const int type = dataStore.GetDeviceType(name);
    const bool known = CEditorFactory::FindModel(model) != nullptr;
    // Must run before the read below, so that the bytes sent are those it leaves in the store.
    RefreshStoredText(name, model, true);
    std::string bytes;
    if (dataStore.ReadDeviceData(name, bytes) == 0 || bytes.empty())
    {
        ShowMessageBox("You can not Program a Device with no configuration. Program failed.");
        return 1;
    }
    request->SetType(IsControllerModel(model) ? DevMgrMsgXferDevCfg::kProgramController
                                              : DevMgrMsgXferDevCfg::kProgramPanel);
    CDeviceRecord entry;
    if (!FindDeviceOnline(name, model, type, entry))
    {
        ShowMessageBox("The device is NOT ACTIVE or there is a DUPLICATE NAME. Program failed.");
        return 1;
    }
    if (known && WriteTransferFile(*request, name, model, bytes))
        QueueTransferRequest(std::move(request), kCouldNotStart);
    return 1;
}

// Returns 1 only when a request was passed on for queueing; a refusal returns 0, and apart from
// the controller lookup no message is shown here.
int CVarcDoc::VerifyDevice(const std::string& name)
{
    if (dataStore.IsDeviceActive(name) != 1 || !StartNfsServer())
        return 0;
    EnsureTransferParameters();
    std::unique_ptr<DevMgrMsgXferDevCfg> request = PrepareTransferRequest(name, "", -1);
    ControllerLink controller;
    if (!FindControllerFor(controller, kVerifyNeedsController, kVerifyNeedsControllerOnLine))
        return 0;
    request->SetDeviceName(name.c_str());
    request->SetControllerAddress(controller.address.c_str());
    request->SetControllerPort(controller.port);
    const std::string model = dataStore.GetDeviceModel(name);
    const int type = dataStore.GetDeviceType(name);
    RefreshStoredText(name, model, false);
    std::string bytes;
    const bool read = dataStore.ReadDeviceData(name, bytes) != 0;
    if (IsUnverifiableModel(model))
        return 0;
    request->SetType(DevMgrMsgXferDevCfg::kVerifyPanel);
    CDeviceRecord entry;
    if (!read || !FindDeviceOnline(name, model, type, entry) || !WriteTransferFile(*request, name, model, bytes))
        return 0;
    QueueTransferRequest(std::move(request), kCouldNotStart);
    return 1;
}

// The request is named after the new name while its file goes by the current one. Address and port
// come from the caller, so no controller lookup is made.
void CVarcDoc::RenameControllerOnDevice(const std::string& currentName, const std::string& newName,
                                        const std::string& address, int port)
{
    EnsureTransferParameters();
    std::unique_ptr<DevMgrMsgXferDevCfg> request = PrepareTransferRequest(newName, address, port);
    request->SetType(DevMgrMsgXferDevCfg::kRenameController);
    request->AddFile(currentName.c_str(), ConfFileName(currentName).c_str());
    QueueTransferRequest(std::move(request), kCouldNotStart);
}

// Three names are in play: requestDeviceName labels the request, currentName selects the file, and
// newName is what the panel is to be called. The request goes to the controller's address, hence
// the lookup first.
void CVarcDoc::RenamePanelOnDevice(const std::string& currentName, const std::string& requestDeviceName,
                                   const std::string& model, const std::string& newName, int nodeId)
{
    EnsureTransferParameters();
    std::unique_ptr<DevMgrMsgXferDevCfg> request = PrepareTransferRequest(requestDeviceName, "", -1);
    dataStore.IsDeviceActive(currentName);
    ControllerLink controller;
    if (!FindControllerFor(controller, kProgramNeedsController, kProgramNeedsControllerOnLine))
        return;
    request->SetControllerAddress(controller.address.c_str());
    request->SetControllerPort(controller.port);
    request->SetType(DevMgrMsgXferDevCfg::kRenamePanel);
    request->SetModel(model.c_str());
    request->SetNodeId(nodeId);
    request->SetNewName(newName.c_str());
    request->AddFile(currentName.c_str(), ConfFileName(currentName).c_str());
    QueueTransferRequest(std::move(request), kCouldNotStart);
}

void CVarcDoc::SendLocateCommand(const std::string& name, int nodeId, const std::string& address, int port, int on)
{
    EnsureTransferParameters();
    std::unique_ptr<DevMgrMsgXferDevCfg> request = PrepareTransferRequest(name, address, port);
    dataStore.IsDeviceActive(name);
    ControllerLink controller;
    // Used as a gate only: without a controller on line nothing is sent, but the request keeps the
    // caller's address and port.
    if (!FindControllerFor(controller, kProgramNeedsController, kProgramNeedsControllerOnLine))
        return;
    request->SetType(on == 1 ? DevMgrMsgXferDevCfg::kLocateOn : DevMgrMsgXferDevCfg::kLocateOff);
    request->SetNodeId(nodeId);
    request->AddFile(name.c_str(), ConfFileName(name).c_str());
    QueueTransferRequest(std::move(request), "Could not start Locate ON OFF transfers.");
}

// What a program-all and a verify-all run do differently.
struct CVarcDoc::AllDevicesRun
{
    // Both callers fill this record by position, so the order of the members must match the braces
    // in ProgramAllDevices and VerifyDevices.
    bool verify;
    int panelsOnly;
    int requestType;
    const char* undefinedText;
    const char* offLineText;
    const char* refusedText;
};

namespace
{

void ReportSubmitted(const std::string& deviceName)
{
    if (CVarcApp* app = CVarcApp::Instance())
        app->ReportStatus(Format("Submitting device for programming: %s", deviceName.c_str()));
}

} // namespace

int CVarcDoc::ProgramAll()
{
    return ProgramAllDevices(0);
}

int CVarcDoc::ProgramAllDevices(int panelsOnly)
{
    // Stays 1 through the run and the removal of kept files. An early return added in between
    // would have to set it back.
    programmingUnderWay = 1;
    // As Program on one device, a run with no device on line says so
    // before it asks anything else, instead of ending without a word.
    // The controller's text is not sent when only panels are programmed.
    if (HasActiveDevice([panelsOnly](const std::string& model)
                        { return panelsOnly == 0 || !IsControllerModel(model); }))
        RunOverAllDevices({false, panelsOnly, DevMgrMsgXferDevCfg::kProgramPanel, kProgramNeedsController,
                           kProgramNeedsControllerOnLine, kCouldNotStart});
    else
        ShowMessageBox(kProgramFoundNoDevice);
    CPanelTempFile::RemoveKeptFiles();
    programmingUnderWay = 0;
    return 1;
}

bool CVarcDoc::HasActiveDevice(const std::function<bool(const std::string& model)>& counts)
{
    std::string name;
    // -1 starts the walk and a negative index ends it. Names that are store keys are passed over,
    // and the first hit ends the search.
    for (int index = dataStore.GetNextDevice(-1, name); index >= 0; index = dataStore.GetNextDevice(index, name))
        if (!CVarcEditor::IsStoreKey(name) && dataStore.IsDeviceActive(name) == 1 &&
            counts(dataStore.GetDeviceModel(name)))
            return true;
    return false;
}

int CVarcDoc::VerifyAllPanels()
{
    return VerifyDevices(1);
}

// As a program run, a verify run with no panel it could compare says so
// instead of ending without a word.
int CVarcDoc::VerifyDevices(int /*unused*/)
{
    // QJ panels are left out because AddPanelToRun skips them in a verify run, so a store with
    // nothing else active has nothing to verify.
    if (!HasActiveDevice([](const std::string& model) { return !IsUnverifiableModel(model) && !IsQJModel(model); }))
    {
        ShowMessageBox(kVerifyFoundNoDevice);
        return 1;
    }
    const int result =
        RunOverAllDevices({true, 0, DevMgrMsgXferDevCfg::kVerifyPanel, kVerifyNeedsController,
                           kVerifyNeedsControllerOnLine, "Could not start verify configuration transfers."});
    CPanelTempFile::RemoveKeptFiles();
    return result;
}

// The controller goes first, in a request of its own; every panel then
// travels in one shared request and QJ panels go to the QJ manager. A
// missing or off-line controller ends the run with nothing more sent.
int CVarcDoc::RunOverAllDevices(const AllDevicesRun& run)
{
    // Any text here means the run is refused, before the server is started or a request is made.
    // Every way out returns 1, so the result does not tell whether something was sent.
    const std::string shared = TransferFileNames::RunRefusal(dataStore);
    if (!shared.empty())
    {
        ShowMessageBox(shared);
        return 1;
    }
    CJR4Editor controllerText;
    if (!StartNfsServer())
        return 1;
    EnsureTransferParameters();
    auto request = std::make_unique<DevMgrMsgXferDevCfg>();
    // Starts at the number of stored devices and drops by one for each that puts no file into the
    // shared request. With a controller, two panels, a QJ panel and an inactive one it goes from 5
    // to 2, so the request is queued. This needs GetDeviceCount to cover the same entries as the
    // walk below.
    int remaining = dataStore.GetDeviceCount();
    if (!RunControllerPhase(run, controllerText, request))
        return 1;
    // Empty when the controller's request was queued; the panels then need one of their own.
    if (request == nullptr)
        request = std::make_unique<DevMgrMsgXferDevCfg>();
    CJR4Editor panelModel;
    ReadPanelModel(panelModel);
    ControllerLink link;
    std::string name;
    for (int index = dataStore.GetNextDevice(-1, name); index >= 0; index = dataStore.GetNextDevice(index, name))
    {
        const PanelStep step = AddPanelToRun(run, controllerText, panelModel, link, *request, name);
        if (step == PanelStep::kStopped)
        {
            std::lock_guard<std::mutex> guard(programmingLock_);
            qjRequests.clear();
            return 1;
        }
        if (step == PanelStep::kSkipped)
            --remaining;
    }
    IncreaseTransferSerial();
    if (remaining > 0)
        QueueTransferRequest(std::move(request), run.refusedText);
    // Outside the test above, since a store with only QJ panels queues no shared request but still
    // has messages to hand over.
    HandQJRequestsOver();
    return 1;
}

// False when the run must stop; a queued controller request leaves the
// request empty.
bool CVarcDoc::RunControllerPhase(const AllDevicesRun& run, CJR4Editor& controllerText,
                                  std::unique_ptr<DevMgrMsgXferDevCfg>& request)
{
    std::string controller = controllerText.FindControllerName();
    // A controller that is not active does not end the run here; the lookup for the first active
    // device decides.
    if (dataStore.IsDeviceActive(controller) != 1)
        return true;
    if (!CVarcEditor::IsStoreKey(controller))
    {
        dataStore.ChangeStoredType(controller, "JR4-REV-02");
        dataStore.IsDeviceActive(controller);
        controller = controllerText.FindControllerName();
        ControllerLink link;
        if (!FindControllerFor(link, run.undefinedText, run.offLineText))
            return false;
        SendControllerText(run, request, controller, link);
    }
    // Raised between the controller's request and that of the panels, also when no controller
    // request went out.
    IncreaseTransferSerial();
    if (!CVarcEditor::IsStoreKey(controller))
        LoadControllerText(controllerText, controller, true);
    return true;
}

// The controller's stored text goes as it is, without a refresh.
void CVarcDoc::SendControllerText(const AllDevicesRun& run, std::unique_ptr<DevMgrMsgXferDevCfg>& request,
                                  const std::string& controller, const ControllerLink& link)
{
    NameTransferRequest(*request, controller, link.address, link.port);
    request->SetType(DevMgrMsgXferDevCfg::kProgramController);
    std::string bytes;
    const bool read = dataStore.ReadDeviceData(controller, bytes) != 0;
    const std::string model = dataStore.GetDeviceModel(controller);
    CDeviceRecord entry;
    const bool onLine = FindDeviceOnline(controller, model, dataStore.GetDeviceType(controller), entry);
    // In each of these cases the request stays with the caller and becomes the panels' request,
    // where name and type are set anew. A verify run therefore never sends the controller's text.
    if (run.verify || !read || !onLine || run.panelsOnly != 0 || !IsControllerModel(model))
        return;
    std::string path;
    MakeFilePath(path, request->GetLocalFolder(), "", "", ConfFileName(controller), "");
    if (WriteBytesToFile(path, bytes) != int(bytes.size()))
        return;
    request->AddFile(controller.c_str(), ConfFileName(controller).c_str());
    QueueTransferRequest(std::move(request), run.refusedText);
    // RunOverAllDevices tests for an empty pointer to know that it needs a new request.
    request.reset();
}

CVarcDoc::PanelStep CVarcDoc::AddPanelToRun(const AllDevicesRun& run, CJR4Editor& controllerText,
                                            CJR4Editor& panelModel, ControllerLink& link, DevMgrMsgXferDevCfg& request,
                                            const std::string& name)
{
    // The pause comes before each stored entry, skipped ones included, so a verify run over 50
    // entries waits at least 10 seconds.
    if (run.verify)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::string model = dataStore.GetDeviceModel(name);
    // Controllers pass this test although they cannot be compared: an active one goes on to the
    // controller lookup and is skipped after it.
    if (run.verify && IsUnverifiableModel(model) && !IsControllerModel(model))
        return PanelStep::kSkipped;
    TheAppData().templateReloadCount = 0;
    ZebTemplateLoads::Reset();
    if (CVarcEditor::IsStoreKey(name) || dataStore.IsDeviceActive(name) != 1)
        return PanelStep::kSkipped;
    if (!FindControllerAgain(controllerText, link, run.undefinedText, run.offLineText))
        return PanelStep::kStopped;
    NameTransferRequest(request, name, link.address, link.port);
    if (IsControllerModel(model))
        return PanelStep::kSkipped;
    request.SetType(run.requestType);
    if (IsQJModel(model))
        return run.verify ? PanelStep::kSkipped : GatherQJRequest(name, model);
    if (!AddPanelFile(request, name, panelModel))
        return PanelStep::kSkipped;
    ReportSubmitted(name);
    return PanelStep::kAdded;
}

// Answers kSkipped although the message is kept: it waits in qjRequests for HandQJRequestsOver and
// adds nothing to the shared request, so the run must not count it.
CVarcDoc::PanelStep CVarcDoc::GatherQJRequest(const std::string& name, const std::string& model)
{
    auto message = std::make_unique<QJMgrMsg>();
    message->SetType(QJMgrMsg::kProgramPanel);
    message->SetDeviceName(name);
    message->SetModel(model);
    std::lock_guard<std::mutex> guard(programmingLock_);
    qjRequests.push_back(std::move(message));
    return PanelStep::kSkipped;
}

// The file is written after all tests have passed, so a panel refused by them adds no file to the
// request.
bool CVarcDoc::AddPanelFile(DevMgrMsgXferDevCfg& request, const std::string& name, CJR4Editor& panelModel)
{
    std::string model = dataStore.GetDeviceModel(name);
    RefreshStoredText(name, model, false, &panelModel);
    std::string bytes;
    const bool read = dataStore.ReadDeviceData(name, bytes) != 0 && !bytes.empty();
    const int type = dataStore.GetDeviceType(name);
    // Read again after the refresh, so the checks and the file use the model the store holds now.
    model = dataStore.GetDeviceModel(name);
    CDeviceRecord entry;
    if (!read || CEditorFactory::FindModel(model) == nullptr || !FindDeviceOnline(name, model, type, entry))
        return false;
    return WriteTransferFile(request, name, model, bytes);
}

void CVarcDoc::IncreaseTransferSerial()
{
    std::lock_guard<std::mutex> guard(programmingLock_);
    ++transferSerial;
}

void CVarcDoc::HandQJRequestsOver()
{
    std::vector<std::unique_ptr<QJMgrMsg>> gathered;
    {
        std::lock_guard<std::mutex> guard(programmingLock_);
        // The swap empties the shared list in one step, and the lock is released before messages
        // are queued or a message box waits for the user.
        gathered.swap(qjRequests);
    }
    CVarcApp* app = CVarcApp::Instance();
    for (std::unique_ptr<QJMgrMsg>& message : gathered)
    {
        // Taken before the move, after which the message can no longer be asked.
        const std::string name = message->GetDeviceName();
        if (app != nullptr && app->qjManager.QueueMessage(std::move(message)))
            ReportSubmitted(name);
        else
            ShowMessageBox("Could not start QJ configuration transfers.");
    }
}
