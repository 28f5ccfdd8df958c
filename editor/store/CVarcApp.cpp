/*
 * Runs the editor from start to exit and keeps the tables that its windows share. InitInstance
 * loads the definitions, starts the worker threads, shows the window and only then begins the
 * file-server check; ExitInstance asks all of these to end, waits for them within time limits and
 * closes the process hard if one is still running. Tabs and device descriptions work on
 * TheAppData, with the tab strip and the information panel told only when they exist. The
 * constructor publishes the object through g_app, which the static methods read.
 */
#include "CVarcApp.h"

#include "CPanelTempFile.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "CProcessEnumerator.h"
#include "Format.h"
#include "IAppShell.h"
#include "IFactoryColourTable.h"
#include "IMainTabStrip.h"
#include "IMessageTarget.h"
#include "MessageBox.h"
#include "ProgramFolder.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace
{

std::atomic<CVarcApp*> g_app{nullptr};

constexpr std::size_t kCaptionLimit = 99;
const char* const kMainTabs[] = {"System", "Program", "Sources", "Destinations", "Devices Info", "Categories", "Bins"};

constexpr auto kNmsWaitLimit = std::chrono::milliseconds(3000);
// How long the exit waits, in all, for the worker threads to end.
constexpr auto kThreadEndLimit = std::chrono::milliseconds(2000);
constexpr const char* kNfsCheckThread = "file-server check";

void TellThreadLeft(const char* name, std::chrono::milliseconds limit)
{
    std::fprintf(stderr, "%s left its %s thread, which had not ended %lld ms after it was asked to.\n",
                 CVarcApp::kTitle, name, static_cast<long long>(limit.count()));
}

// A thread that was left uses this application's objects: they cannot go
// while it runs, so the process ends here, its document closed already.
[[noreturn]] void EndProcessNow()
{
    // _Exit runs no destructors and need not write buffered output, so the streams are flushed
    // first.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

std::chrono::milliseconds TimeLeft(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return std::max(left, std::chrono::milliseconds(0));
}

std::vector<DevInfo>& Rows()
{
    return TheAppData().deviceDescriptions;
}

// Compares names exactly, including case. The pointer leads into the vector itself, so it must not
// be used after a row is added or removed.
DevInfo* FindRow(const std::string& name)
{
    auto found = std::find_if(Rows().begin(), Rows().end(), [&](const DevInfo& row) { return row.name == name; });
    return found == Rows().end() ? nullptr : &*found;
}

} // namespace

CVarcApp::CVarcApp()
{
    g_app = this;
}

CVarcApp::~CVarcApp()
{
    // The check runs in this object, so it must have ended before the members go. After
    // ExitInstance this is a second request; it matters by itself when the object goes without
    // that call.
    nfsServer_.Abandon();
    if (!WaitForNfsStartUp(kThreadEndLimit))
    {
        TellThreadLeft(kNfsCheckThread, kThreadEndLimit);
        EndProcessNow();
    }
    // The two global pointers are cleared only while they still lead to this object's members, so
    // that a table set by someone else stays installed.
    if (LiveDeviceLists() == &liveLists_)
        SetLiveDeviceLists(nullptr);
    if (TheFactoryColourTable() == &qjDefaultColors)
        SetFactoryColourTable(nullptr);
    // The exchange writes the value it found into its first argument when it fails, so it needs a
    // variable, and g_app is cleared only if it still holds this object.
    CVarcApp* self = this;
    g_app.compare_exchange_strong(self, nullptr);
}

CVarcApp* CVarcApp::Instance()
{
    return g_app.load();
}

bool CVarcApp::InitInstance(IAppShell& shell)
{
    // This comes before anything is cleaned up or loaded, because a running instance may still be
    // using the temporary files removed below.
    if (shell.HandOverToRunningInstance())
        return false;
    // Set before the long steps, since the static StopRequested answers false as long as there is
    // no shell.
    shell_ = &shell;
    // This run alone uses the installation from here on.
    CPanelTempFile::RemoveLeftOvers();
    TheAppData().programFolder = ProgramFolder::Path();
    // "/opt/varc" gives "/opt"; a path without a slash is taken whole.
    TheAppData().parentFolder = TheAppData().programFolder.substr(0, TheAppData().programFolder.find_last_of('/'));
    // A stop request ends the start at its next long step; nothing has
    // been opened before the window is made.
    if (shell.StopRequested() || !LoadDefinitionFiles() || shell.StopRequested() || !shell.ProcessCommandLine())
        return false;
    StartThreads();
    StartNmsThread();
    SetLiveDeviceLists(&liveLists_);
    shell.ShowMainWindow();
    SelectView("mainview");
    TheAppData().sendAllRequested = 0;
    TheAppData().panelsOnlyRequested = 0;
    // An editor that is asked to stop closes its document next: it needs
    // no file server, and the simulators are ended by the next start.
    if (shell.StopRequested())
        return true;
    StartNfsServerInBackground();
    KillStaleProcesses();
    return true;
}

bool CVarcApp::StopRequested()
{
    const CVarcApp* app = g_app.load();
    return app != nullptr && app->shell_ != nullptr && app->shell_->StopRequested();
}

// Only the panel functions are required. A failed load of the QJ functions or of the default
// colours shows a message and the start goes on.
bool CVarcApp::LoadDefinitionFiles()
{
    const std::string folder = ProgramFolder::Path() + "/";
    const std::string functions = folder + CFxnAccess::kFileName;
    if (functionDefs.Load(functions) == 0)
    {
        ShowMessageBox(Format("Error opening the file: %s", functions.c_str()), MB_OK);
        return false;
    }
    qjFunctionDefs.SetMode(1);
    const std::string qjFunctions = folder + CFxnAccess::kQJ32FileName;
    if (qjFunctionDefs.Load(qjFunctions) == 0)
        ShowMessageBox(Format("Error opening the QJ32 function definition file: %s", qjFunctions.c_str()), MB_OK);
    // The map is built anew on each load, and of two colours with the same number the later one
    // stays.
    qjColorById.clear();
    for (const CFxnAccess::ColorDefinition& color : qjFunctionDefs.Colors())
        qjColorById[color.number] = color;
    const std::string colours = folder + CDefColorAccess::kFileName;
    if (qjDefaultColors.Load(colours) == 0)
        ShowMessageBox(Format("Error opening the Factory default Colors  definition file: %s", colours.c_str()), MB_OK);
    // Every controller model built from here on fills its default colours
    // from this table.
    SetFactoryColourTable(&qjDefaultColors);
    return true;
}

void CVarcApp::StartThreads()
{
    // The reports are connected before the threads run, so that the first report already finds its
    // way.
    ConnectTransferThreads();
    deviceManager.Start();
    connectorThread.Start();
    programmingWorker.Start();
    encodingImportThread.Start();
    qjManager.Start();
}

void CVarcApp::StartNmsThread()
{
    // The unique_ptr owns the thread object and nmsThread is only a view of it, which
    // WaitForNmsThread sets to null later. A second call would destroy the earlier object.
    ownedNmsThread_ = std::make_unique<MgrNms>();
    nmsThread = ownedNmsThread_.get();
    TheAppData().nmsThreadEnded.exchange(0);
    nmsThread->Start();
}

// Start-up's check of the NFS server runs at a low priority and would take
// long on a busy machine: it is abandoned first, and ends while the other
// threads do.
int CVarcApp::ExitInstance()
{
    nfsServer_.Abandon();
    // All waits but the one for the name service share this deadline. If the name service ends
    // after 500 ms, about 1500 ms are left for the rest; if it uses its full 3000 ms, the later
    // waits get 0 ms and only see whether their threads have ended.
    const auto deadline = std::chrono::steady_clock::now() + kThreadEndLimit;
    // Every thread is asked to end before the first wait, so they wind down side by side and not
    // one after the other.
    if (nmsThread != nullptr)
        nmsThread->PostQuit();
    deviceManager.Stop(false);
    connectorThread.Stop(false);
    programmingWorker.Stop(false);
    encodingImportThread.RequestEnd();
    qjManager.Stop(false);
    const bool nmsEnded = WaitForNmsThread();
    if (!nmsEnded)
        TellThreadLeft("name-service", kNmsWaitLimit);
    // A check that is left may hold the server: it is not stopped under it.
    const bool nfsCheckEnded = WaitForNfsStartUp(TimeLeft(deadline));
    if (nfsCheckEnded)
        nfsServer_.Stop();
    else
        TellThreadLeft(kNfsCheckThread, kThreadEndLimit);
    // The file is closed before the possible hard end below, which returns to no caller.
    CloseAppFile();
    shell_ = nullptr;
    // WaitForWorkerThreads stands first so that it runs in each case and names the threads that
    // are left, even when another flag already decides the result.
    if (!WaitForWorkerThreads(deadline) || !nmsEnded || !nfsCheckEnded)
        EndProcessNow();
    return 0;
}

// Expects that the threads were asked to end already. It goes on after a thread that is late, so
// that each one left is named and not just the first.
bool CVarcApp::WaitForWorkerThreads(std::chrono::steady_clock::time_point deadline)
{
    const struct
    {
        const char* name;
        QVThread& thread;
    } threads[] = {{"device manager", deviceManager},
                   {"discovery", connectorThread},
                   {"programming worker", programmingWorker},
                   {"encoding import", encodingImportThread},
                   {"QJ manager", qjManager}};
    bool allEnded = true;
    for (const auto& worker : threads)
    {
        if (worker.thread.WaitForEnd(TimeLeft(deadline)))
            continue;
        TellThreadLeft(worker.name, kThreadEndLimit);
        allEnded = false;
    }
    // The import workers come last and get what remains of the same time; the call gives back the
    // devices whose workers have not ended.
    for (const std::string& device : encodingImportThread.EndWorkersWithin(TimeLeft(deadline)))
    {
        TellThreadLeft(("\"" + device + "\" import").c_str(), kThreadEndLimit);
        allEnded = false;
    }
    return allEnded;
}

bool CVarcApp::WaitForNmsThread()
{
    // This is also the case after an earlier successful wait, so a second call returns at once.
    if (nmsThread == nullptr)
        return true;
    if (!nmsThread->WaitForEnd(kNmsWaitLimit))
        return false;
    TheAppData().nmsThreadEnded.exchange(0);
    // Only the view is cleared: ownedNmsThread_ keeps the object until this application goes.
    // After a timeout the pointer stays, as the thread still runs.
    nmsThread = nullptr;
    return true;
}

void CVarcApp::KillStaleProcesses()
{
    KillProcessByName("zebqj.exe");
    KillProcessByName("QJ32PanelEmulator.exe");
}

void CVarcApp::KillProcessByName(const std::string& name)
{
    CProcessEnumerator::TerminateFirst(name);
}

CVarcDoc* CVarcApp::GetDocument() const
{
    return CVarcDoc::TheDocument();
}

std::vector<std::string> CVarcApp::GetLocalAddresses()
{
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return addresses;
    // The limit counts the addresses accepted, not the interfaces passed over.
    for (const ifaddrs* entry = list; entry != nullptr && addresses.size() < kMaxLocalAddresses;
         entry = entry->ifa_next)
    {
        // An interface may have no address at all, so the pointer is tested before its family is
        // read. The family test is also what makes the cast to sockaddr_in below valid.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr)
            addresses.emplace_back(text);
    }
    freeifaddrs(list);
    return addresses;
}

std::string CVarcApp::GetFamilyName(int family)
{
    switch (family)
    {
    case 1:
        return "Active Devices on Local Network";
    case 2:
        return "Master Devices";
    case 3:
        return "Machine Control Devices";
    case 4:
        return "Miscellaneous Devices";
    default:
        return "Unknown Family";
    }
}

void CVarcApp::BuildTabList()
{
    tabList.RemoveAll();
    for (const char* caption : kMainTabs)
        tabList.AddTab(caption);
}

void CVarcApp::FillMainTabs()
{
    // The counters are reset even when there is no strip to fill.
    TheAppData().layoutCounters.fill(0);
    if (mainTab == nullptr)
        return;
    mainTab->DeleteAllItems();
    // The list is newest first; the strip shows the oldest tab first.
    int index = 0;
    // With the seven tabs of BuildTabList, entry 6 is "System" and goes to position 0, and entry 0
    // is "Bins" and goes to position 6. The position moves on only for a caption that is inserted,
    // so an empty one leaves no gap.
    for (int entry = tabList.GetCount() - 1; entry >= 0; --entry)
        if (const std::string caption = tabList.GetTabName(entry); !caption.empty())
            mainTab->InsertItem(index++, caption.substr(0, kCaptionLimit));
    mainTab->SetCurSel(0);
}

void CVarcApp::RenameTab(const std::string& caption, const std::string& newCaption)
{
    // The list is renamed first; if it refuses, the strip keeps the old caption too, so the two
    // stay in step.
    if (!tabList.RenameTab(caption, newCaption) || mainTab == nullptr)
        return;
    for (int index = 0; index < mainTab->GetItemCount(); ++index)
        if (mainTab->GetItemText(index) == caption)
            mainTab->SetItemText(index, newCaption);
}

bool CVarcApp::SelectTab(const std::string& caption)
{
    if (mainTab == nullptr)
        return false;
    for (int index = 0; index < mainTab->GetItemCount(); ++index)
    {
        if (mainTab->GetItemText(index).substr(0, kCaptionLimit) == caption)
        {
            mainTab->SetCurSel(index);
            return true;
        }
    }
    return false;
}

void CVarcApp::SelectView(const std::string& viewName)
{
    // Stored before the callback runs, so that code called from there already reads the new view.
    TheAppData().currentView = viewName;
    if (onViewSelected)
        onViewSelected(viewName);
}

// Copies the row into the shared current description, so later changes to the row do not show
// there until it is selected again. For an unknown name the texts are empty and no update is
// requested, while key and updateReason keep their earlier values.
void CVarcApp::SelectDeviceDescription(const std::string& name)
{
    DevInfo& current = TheAppData().currentDescription;
    current.name.clear();
    current.model.clear();
    current.description.clear();
    current.area.clear();
    current.updateRequested = 0;
    if (const DevInfo* row = FindRow(name))
        current = *row;
}

// This is more than a query: a row that is found becomes the current description. An unknown name
// gives 0 and leaves the other fields of the current description alone.
int CVarcApp::GetDescriptionUpdateReason(const std::string& name)
{
    DevInfo& current = TheAppData().currentDescription;
    current.updateReason = 0;
    if (const DevInfo* row = FindRow(name))
        current = *row;
    return current.updateReason;
}

void CVarcApp::ChangeDescriptionName(const std::string& oldName, const std::string& newName)
{
    if (DevInfo* row = FindRow(oldName))
    {
        // From here on the row is found under the new name only, so a caller must use that name
        // for further changes.
        row->name = newName;
        row->updateRequested = 1;
        row->updateReason = 2;
    }
}

void CVarcApp::SetDescriptionDetails(const std::string& name, const std::string& description, const std::string& area,
                                     int flag, int reason)
{
    if (DevInfo* row = FindRow(name))
    {
        row->description = description;
        row->area = area;
        // The flag is kept in one byte, so 256 would be stored as 0.
        row->updateRequested = static_cast<unsigned char>(flag);
        row->updateReason = reason;
    }
}

// Unlike the other lookups this one ignores case, so "PANEL 1" finds "Panel 1". It is also the one
// change to a row that tells the panel and has the document save the table; the others alter
// memory alone.
void CVarcApp::UpdateDeviceDescription(const std::string& name, int flag, int reason)
{
    auto& rows = Rows();
    auto found = std::find_if(rows.begin(), rows.end(),
                              [&](const DevInfo& row) { return strcasecmp(row.name.c_str(), name.c_str()) == 0; });
    if (found == rows.end())
        return;
    found->updateRequested = static_cast<unsigned char>(flag);
    found->updateReason = reason;
    // The panel gets the row's position and the caller's spelling of the name, which may differ in
    // case from the row's.
    NotifyDescriptionChanged(static_cast<int>(found - rows.begin()), name, 1);
    if (CVarcDoc* document = GetDocument())
        document->SaveDeviceDescriptions();
}

void CVarcApp::NotifyDescriptionChanged(int index, const std::string& name, int flag)
{
    // The message carries the address of the caller's string, not a copy, so it is good only as
    // long as that string lives.
    if (deviceInfoPanel != nullptr)
        deviceInfoPanel->SendMessage(flag != 0 ? kDescriptionSet : kDescriptionCleared,
                                     static_cast<std::uintptr_t>(index), reinterpret_cast<std::intptr_t>(&name));
}

void CVarcApp::AddDeviceDescription(const std::string& name, const std::string& model, const std::string& area,
                                    const std::string& description, int flag, int reason)
{
    // A name that is already in the table is left unchanged, with no sign to the caller. A new row
    // takes its key from the current description, so the selection made before the call matters.
    if (FindRow(name) == nullptr)
        Rows().push_back({TheAppData().currentDescription.key, name, model, description, area,
                          static_cast<unsigned char>(flag), reason});
}

void CVarcApp::RemoveDeviceDescription(const std::string& name)
{
    auto& rows = Rows();
    auto found = std::find_if(rows.begin(), rows.end(), [&](const DevInfo& row) { return row.name == name; });
    // An unknown name changes nothing; erasing moves the later rows down by one, so positions
    // noted earlier no longer fit.
    if (found != rows.end())
        rows.erase(found);
}

void CVarcApp::ClearDeviceDescriptions()
{
    Rows().clear();
}

void CVarcApp::ClearExcludeList()
{
    TheSettings().excludeList.clear();
}
