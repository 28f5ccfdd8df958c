#pragma once

#include <sys/types.h>

#include "CNfsServerConfig.h"

#include <chrono>
#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

// The NFS servers (ganesha.nfsd) that run in this computer's network, as
// /proc shows them: which folder one of them exports under a path, and the
// servers that a killed editor left running. An editor runs its server and
// port mapper in the run folder of its installation and records there
// which server it started and which editor it is; a recorded server whose
// editor is gone was left behind. Servers that no editor recorded are
// never ended, whoever started them.
class NfsServerProcesses
{
public:
    // A server in the run folder of an installation, and what it exports.
    struct EditorServer
    {
        pid_t pid = 0;
        std::string runFolder;
        std::vector<std::string> hostPaths;
    };

    // The folder that a server of this network exports as the export path
    // and whose file number is the export root's; empty when none is known.
    static std::string ExportedFolder(const std::string& exportPath, uint64_t rootFileNumber);
    // The exports in the configurations of the servers of this network.
    static std::vector<CNfsServerConfig::Export> RunningExports();
    // Whether the kernel's own NFS server answers in this network: the
    // service that answers its mounts from the kernel's export table
    // (rpc.mountd) runs here. Without it the table is what a server that
    // ran once left, whatever answers now.
    static bool KernelServerAnswers();
    // Kills the recorded servers whose editors are gone, with the port
    // mappers their run folders record, and the port mapper recorded in the
    // own run folder when it was left too; returns once they are gone or
    // the wait is over. Returns the servers it ended. Abandoned, it ends
    // partway: the search at the next process, the wait at once.
    static std::vector<EditorServer> EndLeftOvers(const std::string& ownRunFolder, std::chrono::milliseconds wait,
                                                  std::stop_token abandoned);
    // The servers in the run folders of other installations that still
    // run: their editors run, or no editor recorded them. Abandoned, the
    // search ends at the next process.
    static std::vector<EditorServer> OtherInstallationsServers(const std::string& ownRunFolder,
                                                               std::stop_token abandoned);
    // Notes the server that this editor started in its run folder, with
    // the editor, so that a later editor ends it only once this one is gone.
    static void RecordServer(const std::string& runFolder, pid_t server, pid_t editor);
    static void ForgetServer(const std::string& runFolder);
    // Notes the port mapper that an editor started in its run folder, so
    // that it is known as the editor's own when the editor is killed.
    static void RecordPortMapper(const std::string& runFolder, pid_t pid);
    static void ForgetPortMapper(const std::string& runFolder);
};
