#pragma once

#include "CDefColorAccess.h"
#include "CFxnAccess.h"
#include "CGetDeviceEncodeThread.h"
#include "CNfsServer.h"
#include "CProgramDeviceThread.h"
#include "CTabList.h"
#include "DeviceManager.h"
#include "ImportServices.h"
#include "MgrNms.h"
#include "MsgRouteTable.h"
#include "PreConfiguredController.h"
#include "QJManager.h"
#include "QVConnectorThread.h"
#include "ThreadLiveDeviceLists.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

class CJR4Editor;
class CVarcDoc;
class IAppShell;
class IMainTabStrip;
class IMessageTarget;

// The editor's application object: one per process. It owns what lives as
// long as the process and offers the small services that the rest of the
// editor reaches through it (the document, tabs and views, local
// addresses, device descriptions).
class CVarcApp
{
public:
    static constexpr const char* kTitle = "VarcV4";
    static constexpr const char* kVersionText = " Version 4.7.12";
    static constexpr unsigned kDescriptionSet = 0x0400 + 54;
    static constexpr unsigned kDescriptionCleared = 0x0400 + 55;
    static constexpr int kMaxLocalAddresses = 25;

    CVarcApp();
    virtual ~CVarcApp();
    CVarcApp(const CVarcApp&) = delete;
    CVarcApp& operator=(const CVarcApp&) = delete;

    // The program's application object, or nullptr.
    static CVarcApp* Instance();

    // Start-up and exit in the program's order; false ends the program.
    bool InitInstance(IAppShell& shell);
    // Whether the system asked the program's start to end: the start's
    // long steps (making the main window) end at their next step then.
    static bool StopRequested();
    int ExitInstance();
    // Reads the function definitions and the QJ default colours from the
    // program folder; false (after the message) without the panel functions.
    bool LoadDefinitionFiles();
    void StartThreads();
    void StartNmsThread();
    // Makes sure that an NFS server serves the transfer folder to the
    // controller, starting the editor's own when none does; a failure is
    // told to the user every time, so that no programming command ends
    // without a word. While start-up's check runs, it waits for that check
    // to end.
    bool StartNfsServer();
    // Start-up's check of the NFS server, on a thread of its own, so that
    // the main window answers at once; a failure is told on the GUI thread
    // without this thread waiting for the user's answer.
    void StartNfsServerInBackground();
    // Waits at most the limit until start-up's check has ended; true when
    // it has (or none runs).
    bool WaitForNfsStartUp(std::chrono::milliseconds limit);
    bool IsOtherNfsServerRunning() const;
    // The document's mount directory on this PC and the path under which
    // the controller mounts it.
    CNfsServer::Folder TransferFolder() const;
    CNfsServer& NfsServer() { return nfsServer_; }
    // Ends the simulator processes an earlier run left behind.
    static void KillStaleProcesses();
    static void KillProcessByName(const std::string& name);

    QVConnectorThread& GetConnectorThread() { return connectorThread; }
    DeviceManager& GetDeviceManager() { return deviceManager; }

    CVarcDoc* GetDocument() const;
    // The name-service thread; null when there is none.
    MgrNms* GetNmsThread() const { return nmsThread; }
    // This PC's IPv4 addresses without loopback, in interface order, at most 25.
    static std::vector<std::string> GetLocalAddresses();
    static std::string GetFamilyName(int family);

    // Tabs and views.
    void BuildTabList();
    void FillMainTabs();
    bool SelectTab(const std::string& caption);
    // The tab of a renamed device keeps its place under the new name.
    void RenameTab(const std::string& caption, const std::string& newCaption);
    void SelectView(const std::string& viewName);

    // Device descriptions (the rows of the application's table).
    void SelectDeviceDescription(const std::string& name);
    int GetDescriptionUpdateReason(const std::string& name);
    void ChangeDescriptionName(const std::string& oldName, const std::string& newName);
    void SetDescriptionDetails(const std::string& name, const std::string& description, const std::string& area,
                               int flag, int reason);
    void UpdateDeviceDescription(const std::string& name, int flag, int reason);
    void NotifyDescriptionChanged(int index, const std::string& name, int flag);
    void AddDeviceDescription(const std::string& name, const std::string& model, const std::string& area,
                              const std::string& description, int flag, int reason);
    void RemoveDeviceDescription(const std::string& name);
    void ClearDeviceDescriptions();
    void ClearExcludeList();

    // Main-window commands on the application's tables: each shows its
    // dialog and, on OK, writes the table back and saves it.
    void OnBroadcastSubnet();
    void ChooseBroadcastSubnet(const std::vector<std::string>& localAddresses);
    void OnMasterControlConfig();

    // About, recent files, the status bar and the application's file.
    void OnAppAbout();
    static constexpr int kFirstRecentFile = 57616;
    static constexpr int kLastRecentFile = 57631;
    // After the frame's own update of the recent-file entries: whether they
    // are enabled; none while File Open is enabled (the frame's state stands).
    std::optional<bool> OnUpdateRecentFileMenu() const;
    // Shows a text in a pane of the main window's status bar.
    void SetStatusPaneText(int pane, const std::string& text);
    void CloseAppFile();

    // A status line for the programming status panel: the device manager
    // hands it back through its callback.
    void ReportStatus(const std::string& text);

    // The Program menu's commands: the requests the programming worker
    // runs (after the "On Program" backup), programming the on-line devices
    // of one area, the automatic cycle, and the controller lists that
    // discovery and programming use.
    void RequestProgramAll(int panelsOnly);
    void OnProgramPanelsByArea();
    void SetupAutoReprogram();
    void OnSetupPreDefined();
    // Stores the controller of the model again, so that its text carries
    // the new expander list.
    void OnSetupExpansion(CJR4Editor& controllerModel);
    // The pre-defined controller table as the dialog's rows (an unused
    // entry as an empty row), and the rows the dialog gives back: the named
    // ones fill the table from its first entry on.
    static std::vector<PreConfiguredController> PreDefinedRows();
    void ApplyPreDefinedRows(const std::vector<PreConfiguredController>& rows);

    CTabList tabList;
    // Called with the new mode on every SelectView: the main window makes
    // the working view pick the mode's editor and shows the mode's panes.
    std::function<void(const std::string&)> onViewSelected;
    // Which tree panes hear which device-list change keys.
    MsgRouteTable routeTable;
    IMainTabStrip* mainTab = nullptr;
    // The device-information panel, once created.
    IMessageTarget* deviceInfoPanel = nullptr;
    MgrNms* nmsThread = nullptr;

    CFxnAccess functionDefs;
    CFxnAccess qjFunctionDefs;
    CDefColorAccess qjDefaultColors;
    std::unordered_map<int, CFxnAccess::ColorDefinition> qjColorById;

    // Transfers: the device manager's reports go through the application,
    // which writes the import record a completed transfer asks for and then
    // hands each report to the programming status panel when the windows
    // have installed one before the threads start (else it is dropped).
    static void OnDeviceManagerReport(void* app, std::unique_ptr<DevMgrCBMsg> message);
    void ConnectTransferThreads();
    std::function<void(std::unique_ptr<DevMgrCBMsg>)> transferReportSink;
    // The import workers' rows for the programming status panel, installed
    // with the windows like the transfer reports.
    ImportServices::Progress importProgressSink;
    // A transfer that is not sent because it could never complete: its row
    // reads "Failed" at once, under a job id of its own.
    void ReportTransferFailedAtOnce(const std::string& deviceName, const std::string& model, int operation);

    CProgramDeviceThread programmingWorker;
    CGetDeviceEncodeThread encodingImportThread;
    QJManager qjManager;
    QVConnectorThread connectorThread;
    DeviceManager deviceManager{EncodePipeServer::DefaultPath(), DeviceManager::PipeCreation::kAtStart};

protected:
    // The body of start-up's check, on its own thread.
    virtual void CheckInBackground(const CNfsServer::Folder& folder);

private:
    ImportServices ImportServicesOfTheDocument();
    // Waits up to 10 times 300 ms for the name-service thread to end;
    // false when it has not.
    bool WaitForNmsThread();
    // Waits until the deadline for the worker threads and the import
    // workers, asked to end before; false, after naming each on stderr,
    // when one has not ended by then.
    bool WaitForWorkerThreads(std::chrono::steady_clock::time_point deadline);

    std::unique_ptr<MgrNms> ownedNmsThread_;
    // Serves the folder unless it is served already; postMessage tells a
    // failure without waiting for the answer.
    bool ServeTransferFolder(const CNfsServer::Folder& folder, bool postMessage);

    CNfsServer nfsServer_;
    // One check at a time: an operation waits for start-up's check.
    std::mutex nfsCheckLock_;
    std::thread nfsStartUp_;
    // Ready once the check's thread has done its work.
    std::future<void> nfsStartUpDone_;
    IAppShell* shell_ = nullptr;
    // The application's stdio file; nothing opens it today, exit closes it.
    std::FILE* appFile_ = nullptr;
    ThreadLiveDeviceLists liveLists_{connectorThread, nmsThread};
};
