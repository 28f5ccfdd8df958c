/*
 * Finds servers by walking /proc for a program name, then takes each one's configuration path from
 * its command line; run folder, exports and record files all follow from that path. Small text
 * files in a run folder pair process ids with start times, so an id that was reused does not
 * match. EndLeftOvers kills what these records show to be left behind and polls until it is gone;
 * the Record and Forget methods write and remove the files. Nothing is cached, so each query scans
 * /proc again.
 */
#include "NfsServerProcesses.h"

#include "CNfsServerConfig.h"
#include "ProcessStatus.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace fs = std::filesystem;

namespace
{

constexpr const char* kServerName = "ganesha.nfsd";
constexpr const char* kEditorName = "VarcV4";
constexpr const char* kKernelExportService = "rpc.mountd";
constexpr const char* kSystemConfiguration = "/etc/ganesha/ganesha.conf";
constexpr const char* kEditorConfiguration = "/ganesha.conf";
constexpr const char* kRunFolderTail = "/run/nfs-server";
constexpr const char* kPortMapperRecord = "/portmapper.pid";
constexpr const char* kServerRecord = "/server.record";
constexpr auto kPollPause = std::chrono::milliseconds(10);

struct ServerProcess
{
    pid_t pid = 0;
    pid_t parent = 0;
    std::string configuration;
};

std::string NameOf(pid_t pid)
{
    // The kernel ends comm with a newline, which must go before the name can equal a constant. It
    // also cuts names to 15 characters, so a longer constant would never match; ganesha.nfsd has
    // 12.
    std::string name = ProcessStatus::File(pid, "comm");
    if (!name.empty() && name.back() == '\n')
        name.pop_back();
    return name;
}

// A negative id names a process group, gone when none of it is left.
bool IsGone(pid_t pid)
{
    if (pid < 0)
        return kill(pid, 0) != 0;
    const std::vector<std::string> fields = ProcessStatus::Fields(pid);
    // A zombie keeps its /proc entry until its parent reaps it. Counting state Z as gone keeps the
    // wait from running to its deadline for a process that has already ended.
    return fields.empty() || fields[0] == "Z";
}

std::vector<std::string> ArgumentsOf(pid_t pid)
{
    std::istringstream text(ProcessStatus::File(pid, "cmdline"));
    std::vector<std::string> arguments;
    // Each argument in cmdline ends with a NUL byte, so splitting there keeps an argument with
    // spaces whole.
    for (std::string argument; std::getline(text, argument, '\0');)
        arguments.push_back(argument);
    return arguments;
}

std::string ConfigurationOf(pid_t pid)
{
    const std::vector<std::string> arguments = ArgumentsOf(pid);
    // The bound i + 1 keeps a last argument -f from reading past the end; that case, like no -f at
    // all, falls through to the system configuration.
    for (size_t i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "-f")
            return arguments[i + 1];
    return kSystemConfiguration;
}

// Processes of another network are another machine's as far as the
// controller is concerned; one whose network cannot be read (another
// user's) counts as this one's.
bool IsOfThisNetwork(pid_t pid)
{
    std::error_code error;
    const fs::path own = fs::read_symlink("/proc/self/ns/net", error);
    const fs::path its = fs::read_symlink("/proc/" + std::to_string(pid) + "/ns/net", error);
    // read_symlink clears the error code when it succeeds, so the error tested here is that of the
    // second call, on the other process's link.
    return error || own == its;
}

// The running processes of the program in this network, with their parents;
// those found until the search was abandoned.
std::vector<std::pair<pid_t, pid_t>> ProcessesOf(const char* program, std::stop_token abandoned = {})
{
    std::vector<std::pair<pid_t, pid_t>> processes;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error))
    {
        // A default-built stop token never reports a stop, so callers that pass none search to the
        // end.
        if (abandoned.stop_requested())
            break;
        const std::string name = entry.path().filename().string();
        // Only the all-digit entries of /proc are processes. The test also keeps stoi from
        // throwing on names such as self.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // The name alone rules out nearly every process: the other files
        // are read for the few that bear it.
        const pid_t pid = std::stoi(name);
        if (NameOf(pid) != program)
            continue;
        const std::vector<std::string> fields = ProcessStatus::Fields(pid);
        // A process can end between the two reads and leave no fields, so the size is checked
        // before the parent in field 1 is used.
        if (fields.size() > 1 && fields[0] != "Z" && IsOfThisNetwork(pid))
            processes.emplace_back(pid, std::stoi(fields[1]));
    }
    return processes;
}

std::vector<ServerProcess> Servers(std::stop_token abandoned = {})
{
    std::vector<ServerProcess> servers;
    for (const auto& [pid, parent] : ProcessesOf(kServerName, abandoned))
        servers.push_back({pid, parent, ConfigurationOf(pid)});
    return servers;
}

bool IsInARunFolder(const ServerProcess& server)
{
    // Compares text only: /opt/a/run/nfs-server/ganesha.conf qualifies and gives the run folder
    // /opt/a/run/nfs-server, while the system configuration never does.
    return server.configuration.ends_with(std::string(kRunFolderTail) + kEditorConfiguration);
}

std::string RunFolderOf(const ServerProcess& server)
{
    return fs::path(server.configuration).parent_path().string();
}

// The server that its run folder records, when the editor that recorded it
// is gone.
bool IsLeftOver(const ServerProcess& server)
{
    std::ifstream record(RunFolderOf(server) + kServerRecord);
    pid_t recorded = 0;
    pid_t editor = 0;
    std::string startTime;
    std::string editorStartTime;
    // A missing or short record fails the reads, so its server is spared. With the record "812
    // 5000 640 4100", server 812 is left over if 812 still runs with start time 5000 and 640 no
    // longer runs with 4100; another process that now has id 640 does not count as the editor.
    return record >> recorded >> startTime >> editor >> editorStartTime && recorded == server.pid &&
           ProcessStatus::RunsSince(recorded, startTime) && !ProcessStatus::RunsSince(editor, editorStartTime);
}

NfsServerProcesses::EditorServer Described(const ServerProcess& server)
{
    NfsServerProcesses::EditorServer described{server.pid, RunFolderOf(server), {}};
    for (const CNfsServerConfig::Export& exported : CNfsServerConfig::Exports(server.configuration))
        described.hostPaths.push_back(exported.hostPath);
    return described;
}

// The recorded port mapper (its guard, which leads its process group), when
// it still runs as the one recorded and no editor (nor this process) is its
// parent; 0 otherwise.
pid_t LeftPortMapper(const std::string& runFolder)
{
    std::ifstream record(runFolder + kPortMapperRecord);
    pid_t pid = 0;
    std::string startTime;
    if (!(record >> pid >> startTime) || !ProcessStatus::RunsSince(pid, startTime))
        return 0;
    const std::vector<std::string> fields = ProcessStatus::Fields(pid);
    const pid_t parent = fields.size() > 1 ? std::stoi(fields[1]) : 0;
    // A process whose parent has died gets a new parent, so one that is neither this process nor
    // named as the editor shows that the starter is gone.
    return parent != getpid() && NameOf(parent) != kEditorName ? pid : 0;
}

void WaitUntilGone(const std::vector<pid_t>& processes, std::chrono::milliseconds wait, std::stop_token abandoned)
{
    // One deadline covers the whole list, so the limit does not grow with the number of processes.
    // Those still there afterwards are given up without a report.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (const pid_t pid : processes)
        while (!IsGone(pid) && std::chrono::steady_clock::now() < deadline && !abandoned.stop_requested())
            std::this_thread::sleep_for(kPollPause);
}

} // namespace

std::string NfsServerProcesses::ExportedFolder(const std::string& exportPath, uint64_t rootFileNumber)
{
    for (const CNfsServerConfig::Export& exported : RunningExports())
    {
        struct stat folder
        {
        };
        // Servers may export different folders under the same path, so the inode number decides
        // between them. A folder that stat cannot reach is passed over and the next export is
        // tried.
        if (exported.exportPath == exportPath && stat(exported.hostPath.c_str(), &folder) == 0 &&
            folder.st_ino == rootFileNumber)
            return exported.hostPath;
    }
    return std::string();
}

std::vector<CNfsServerConfig::Export> NfsServerProcesses::RunningExports()
{
    std::vector<CNfsServerConfig::Export> exports;
    for (const ServerProcess& server : Servers())
        for (const CNfsServerConfig::Export& exported : CNfsServerConfig::Exports(server.configuration))
            exports.push_back(exported);
    return exports;
}

bool NfsServerProcesses::KernelServerAnswers()
{
    return !ProcessesOf(kKernelExportService).empty();
}

std::vector<NfsServerProcesses::EditorServer> NfsServerProcesses::EndLeftOvers(const std::string& ownRunFolder,
                                                                               std::chrono::milliseconds wait,
                                                                               std::stop_token abandoned)
{
    std::vector<EditorServer> ended;
    std::vector<pid_t> killed;
    for (const ServerProcess& server : Servers(abandoned))
    {
        // The kill comes last, once both tests have passed. A server that cannot be signalled is
        // neither waited for nor returned.
        if (!IsInARunFolder(server) || !IsLeftOver(server) || kill(server.pid, SIGKILL) != 0)
            continue;
        killed.push_back(server.pid);
        // The configuration path was saved by Servers, so this does not need the /proc entry of
        // the process just killed.
        ended.push_back(Described(server));
    }
    // The own folder is listed first, so its port mapper is checked even when no server was ended.
    std::vector<std::string> runFolders = {ownRunFolder};
    for (const EditorServer& server : ended)
        runFolders.push_back(server.runFolder);
    for (const std::string& runFolder : runFolders)
    {
        const pid_t portMapper = LeftPortMapper(runFolder);
        // The negative id signals the whole process group. The test for a positive id is
        // essential, since kill with 0 would strike this process's own group.
        if (portMapper > 0 && kill(-portMapper, SIGKILL) == 0)
            killed.push_back(-portMapper);
    }
    WaitUntilGone(killed, wait, abandoned);
    return ended;
}

std::vector<NfsServerProcesses::EditorServer>
NfsServerProcesses::OtherInstallationsServers(const std::string& ownRunFolder, std::stop_token abandoned)
{
    std::vector<EditorServer> others;
    // Folders are compared as text, so ownRunFolder must be spelled as on the server's command
    // line and without a trailing slash, which parent_path does not give.
    for (const ServerProcess& server : Servers(abandoned))
        if (IsInARunFolder(server) && RunFolderOf(server) != ownRunFolder)
            others.push_back(Described(server));
    return others;
}

void NfsServerProcesses::RecordServer(const std::string& runFolder, pid_t server, pid_t editor)
{
    const std::string startTime = ProcessStatus::StartTime(server);
    const std::string editorStartTime = ProcessStatus::StartTime(editor);
    // An empty start time would shift the fields when IsLeftOver reads them back, so an earlier
    // record is removed rather than replaced by a broken one.
    if (startTime.empty() || editorStartTime.empty())
        return ForgetServer(runFolder);
    std::ofstream(runFolder + kServerRecord, std::ios::trunc)
        << server << ' ' << startTime << ' ' << editor << ' ' << editorStartTime << '\n';
}

void NfsServerProcesses::ForgetServer(const std::string& runFolder)
{
    std::error_code ignored;
    fs::remove(runFolder + kServerRecord, ignored);
}

void NfsServerProcesses::RecordPortMapper(const std::string& runFolder, pid_t pid)
{
    // If the process has already ended, the start time is empty; LeftPortMapper then fails to read
    // it and returns 0.
    std::ofstream(runFolder + kPortMapperRecord, std::ios::trunc)
        << pid << ' ' << ProcessStatus::StartTime(pid) << '\n';
}

void NfsServerProcesses::ForgetPortMapper(const std::string& runFolder)
{
    std::error_code ignored;
    fs::remove(runFolder + kPortMapperRecord, ignored);
}
