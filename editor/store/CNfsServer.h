#pragma once

#include "CNfsServerSettings.h"
#include "ChildProcess.h"

#include <chrono>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

// Serves the transfer folder to the controller over NFS. A server of this
// PC that already exports the folder itself (the same folder on disk)
// under the name the controller mounts is used as it is; one that exports
// another folder under that name is told, and nothing is programmed
// through it. Where this PC cannot look through the export (it is limited
// to the controller, or refuses this PC's mount), the server's own export
// table tells which folder it is. Otherwise the editor runs its own server
// as a child: it writes the server's configuration (a read-only export of
// the folder) into its run folder, records the server as its own, starts
// the port mapper that NFSv3 clients ask first when none answers, and ends
// both when it ends, a kill included. Servers that killed editors left
// running are ended first.
class CNfsServer
{
public:
    // The folder on this PC and the path under which the controller
    // mounts it ("/c/qvl").
    struct Folder
    {
        std::string hostPath;
        std::string exportPath;
    };

    // What Serve found: a problem when the folder is not served (why, and
    // what to do), a notice for what the user should know although it is,
    // and lines for the status that tell how it was found served.
    struct Outcome
    {
        std::string problem;
        std::string notice;
        std::vector<std::string> statusLines;
    };

    CNfsServer() = default;
    ~CNfsServer();
    CNfsServer(const CNfsServer&) = delete;
    CNfsServer& operator=(const CNfsServer&) = delete;

    // No problem when the folder is served, or the editor's own server
    // still runs, once the wait is over.
    Outcome Serve(const Folder& folder, const CNfsServerSettings& settings, std::chrono::milliseconds wait);
    bool IsOwnServerRunning();
    pid_t OwnServerPid() const { return server_.Pid(); }
    // Ends the editor's own server and port mapper, when it started them.
    void Stop();
    // The editor is ending: a Serve that runs gives up at its next step,
    // and later ones at once, so that the end never waits for a check
    // whose answer no one reads any more.
    void Abandon() { abandon_.request_stop(); }
    bool Abandoned() const { return abandon_.stop_requested(); }
    // Ends the check's searches through the running processes partway once
    // it is abandoned.
    std::stop_token AbandonToken() const { return abandon_.get_token(); }

    static std::string RunFolder();

private:
    using Deadline = std::chrono::steady_clock::time_point;

    static bool IsExported(const std::string& exportPath);
    static bool UseAnExport(const Folder& folder, Outcome& outcome);
    static std::string AnotherFolderExported(const Folder& folder, const std::string& other);
    std::string EndLeftOverServers(const Folder& folder) const;
    std::vector<std::string> OtherInstallationsServers() const;
    static std::string CheckStartable(const Folder& folder, const CNfsServerSettings& settings);
    std::string StartOwnServer(const Folder& folder, const CNfsServerSettings& settings,
                               std::chrono::milliseconds wait);
    std::string StartPortMapperWhenMissing(const Folder& folder, const CNfsServerSettings& settings, Deadline deadline);
    std::string WaitUntilServed(const Folder& folder, const CNfsServerSettings& settings, Deadline deadline);

    std::mutex lock_;
    std::stop_source abandon_;
    ChildProcess portMapper_;
    // Where the port mapper is recorded as the editor's own.
    std::string portMapperRunFolder_;
    ChildProcess server_;
    // Where the server is recorded as this editor's.
    std::string serverRunFolder_;
};
