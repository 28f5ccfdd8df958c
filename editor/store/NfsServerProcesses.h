#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// The NFS servers (ganesha.nfsd) that run in this computer's network, as
// /proc shows them: which folder one of them exports under a path, and the
// servers that a killed editor left running. An editor runs its server and
// port mapper in the run folder of its installation; a server whose
// configuration lies in such a folder and whose parent is no editor (and
// not this process) was left behind.
class NfsServerProcesses
{
public:
    // A server that a killed editor left, and what it exported.
    struct LeftOver
    {
        std::string runFolder;
        std::vector<std::string> hostPaths;
    };

    // The folder that a server of this network exports as the export path
    // and whose file number is the export root's; empty when none is known.
    static std::string ExportedFolder(const std::string& exportPath, uint64_t rootFileNumber);
    // Kills the servers that killed editors left, with the port mappers
    // their run folders record, and the port mapper recorded in the own run
    // folder when it was left too; returns once they are gone or the wait
    // is over. Returns the servers it ended.
    static std::vector<LeftOver> EndLeftOvers(const std::string& ownRunFolder, std::chrono::milliseconds wait);
    // Notes the port mapper that an editor started in its run folder, so
    // that it is known as the editor's own when the editor is killed.
    static void RecordPortMapper(const std::string& runFolder, pid_t pid);
    static void ForgetPortMapper(const std::string& runFolder);
};
