#include "CVarcApp.h"

#include "CConfNameFormatter.h"
#include "CNfsServerSettings.h"
#include "CProcessEnumerator.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "MessageBox.h"
#include "PathMapping.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <future>

namespace
{

constexpr const char* kOtherNfsServer = "Nfs_serv.EXE";
constexpr const char* kDefaultMountDirectory = "c:\\qvl";
constexpr auto kNfsStartWait = std::chrono::milliseconds(1000);
// How long opening a document waits for the previous document's check.
constexpr auto kPreviousCheckWait = std::chrono::milliseconds(2000);
// Start-up's check, and the server and port mapper it starts, yield to the
// window on a busy machine: only programming needs them.
constexpr int kStartUpCheckNiceness = 10;

void YieldToTheWindow()
{
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kStartUpCheckNiceness);
}

void ShowNfsText(const std::string& text, unsigned icon)
{
    ShowMessageBox(text, MB_OK | icon);
}

// Queued to the GUI thread: the caller never waits on a window, so the
// editor's exit can wait for the caller without the two waiting on each
// other. Without an application (tests of the core) it is told at once.
void PostNfsText(const std::string& text, unsigned icon)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        ShowNfsText(text, icon);
    else
        QMetaObject::invokeMethod(
            application, [text, icon] { ShowNfsText(text, icon); }, Qt::QueuedConnection);
}

void Tell(const std::string& text, unsigned icon, bool postMessage)
{
    if (text.empty())
        return;
    if (postMessage)
        PostNfsText(text, icon);
    else
        ShowNfsText(text, icon);
}

} // namespace

bool CVarcApp::IsOtherNfsServerRunning() const
{
    return CProcessEnumerator::FindProcess(kOtherNfsServer, nfsServer_.AbandonToken());
}

bool CVarcApp::StartNfsServer()
{
    return ServeTransferFolder(TransferFolder(), false);
}

// The folder is taken from the document here, on the GUI thread, so that
// the check never reads a document that is being opened.
void CVarcApp::StartNfsServerInBackground()
{
    // The window does not wait on a check that hangs; a programming
    // operation checks the folder itself before it needs it.
    const bool previousEnded = WaitForNfsStartUp(kPreviousCheckWait);
    TheAppData().nfsServerReady = false;
    if (!previousEnded)
    {
        std::fprintf(stderr,
                     "%s: the file-server check of the previous document has not ended; this document's "
                     "transfer folder is checked when it is programmed.\n",
                     kTitle);
        return;
    }
    std::promise<void> done;
    nfsStartUpDone_ = done.get_future();
    nfsStartUp_ = std::thread(
        [this, folder = TransferFolder(), done = std::move(done)]() mutable
        {
            CheckInBackground(folder);
            done.set_value();
        });
}

void CVarcApp::CheckInBackground(const CNfsServer::Folder& folder)
{
    YieldToTheWindow();
    ServeTransferFolder(folder, true);
}

bool CVarcApp::WaitForNfsStartUp(std::chrono::milliseconds limit)
{
    if (!nfsStartUp_.joinable())
        return true;
    if (nfsStartUpDone_.wait_for(limit) != std::future_status::ready)
        return false;
    nfsStartUp_.join();
    return true;
}

bool CVarcApp::ServeTransferFolder(const CNfsServer::Folder& folder, bool postMessage)
{
    std::lock_guard<std::mutex> guard(nfsCheckLock_);
    if (TheAppData().nfsServerReady)
        return true;
    if (IsOtherNfsServerRunning())
        return false;
    const CNfsServer::Outcome outcome = nfsServer_.Serve(folder, CNfsServerSettings::FromEnvironment(), kNfsStartWait);
    // The editor is ending: no one is there to read what the check found.
    if (nfsServer_.Abandoned())
        return false;
    for (const std::string& line : outcome.statusLines)
        ReportStatus(line);
    Tell(outcome.notice, MB_ICONINFORMATION, postMessage);
    Tell(outcome.problem, MB_ICONWARNING, postMessage);
    TheAppData().nfsServerReady = outcome.problem.empty();
    return outcome.problem.empty();
}

// The controller mounts the request's mount path, so the folder is exported
// under the path part of the document's mount path.
CNfsServer::Folder CVarcApp::TransferFolder() const
{
    const CVarcDoc* document = GetDocument();
    const std::string directory = document != nullptr ? document->mountDirectory : kDefaultMountDirectory;
    std::string exportPath = CConfNameFormatter().ToSlashPath(directory);
    if (document != nullptr)
    {
        const size_t colon = document->mountPath.find(':');
        if (colon != std::string::npos && colon + 1 < document->mountPath.size())
            exportPath = document->mountPath.substr(colon + 1);
    }
    return {std::filesystem::absolute(MapPath(directory)).lexically_normal().string(), exportPath};
}
