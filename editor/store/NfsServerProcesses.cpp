#include "NfsServerProcesses.h"

#include "CNfsServerConfig.h"
#include "TextFileReader.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace
{

constexpr const char* kServerName = "ganesha.nfsd";
constexpr const char* kEditorName = "VarcV4";
constexpr const char* kSystemConfiguration = "/etc/ganesha/ganesha.conf";
constexpr const char* kEditorConfiguration = "/ganesha.conf";
constexpr const char* kRunFolderTail = "/run/nfs-server";
constexpr const char* kPortMapperRecord = "/portmapper.pid";
constexpr auto kPollPause = std::chrono::milliseconds(10);
// The field of /proc/PID/stat, counted after the program's name, that
// holds the start time.
constexpr int kStartTimeField = 20;

struct ServerProcess
{
    pid_t pid = 0;
    pid_t parent = 0;
    std::string configuration;
};

// Empty when the process ended meanwhile: a stream would throw on the
// read error that a gone process's file gives.
std::string ProcFile(pid_t pid, const char* name)
{
    TextFileReader file;
    if (!file.Open("/proc/" + std::to_string(pid) + "/" + name))
        return std::string();
    return file.ReadAll();
}

std::string NameOf(pid_t pid)
{
    std::string name = ProcFile(pid, "comm");
    if (!name.empty() && name.back() == '\n')
        name.pop_back();
    return name;
}

// The fields after the name in /proc/PID/stat: state first, parent second.
std::vector<std::string> StatusFields(pid_t pid)
{
    const std::string status = ProcFile(pid, "stat");
    const size_t nameEnd = status.rfind(')');
    std::istringstream rest(nameEnd == std::string::npos ? std::string() : status.substr(nameEnd + 1));
    std::vector<std::string> fields;
    for (std::string field; rest >> field;)
        fields.push_back(field);
    return fields;
}

// A negative id names a process group, gone when none of it is left.
bool IsGone(pid_t pid)
{
    if (pid < 0)
        return kill(pid, 0) != 0;
    const std::vector<std::string> fields = StatusFields(pid);
    return fields.empty() || fields[0] == "Z";
}

std::string StartTimeOf(pid_t pid)
{
    const std::vector<std::string> fields = StatusFields(pid);
    return fields.size() > kStartTimeField ? fields[kStartTimeField] : std::string();
}

std::vector<std::string> ArgumentsOf(pid_t pid)
{
    std::istringstream text(ProcFile(pid, "cmdline"));
    std::vector<std::string> arguments;
    for (std::string argument; std::getline(text, argument, '\0');)
        arguments.push_back(argument);
    return arguments;
}

std::string ConfigurationOf(pid_t pid)
{
    const std::vector<std::string> arguments = ArgumentsOf(pid);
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
    return error || own == its;
}

std::vector<ServerProcess> Servers()
{
    std::vector<ServerProcess> servers;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error))
    {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = std::stoi(name);
        const std::vector<std::string> fields = StatusFields(pid);
        if (NameOf(pid) == kServerName && fields.size() > 1 && fields[0] != "Z" && IsOfThisNetwork(pid))
            servers.push_back({pid, std::stoi(fields[1]), ConfigurationOf(pid)});
    }
    return servers;
}

// An editor's server whose editor is gone: it was started by an editor,
// or by this process, which it would have as its parent.
bool IsLeftOver(const ServerProcess& server)
{
    return server.configuration.ends_with(std::string(kRunFolderTail) + kEditorConfiguration) &&
           server.parent != getpid() && NameOf(server.parent) != kEditorName;
}

// The recorded port mapper (its guard, which leads its process group), when
// it still runs as the one recorded and no editor (nor this process) is its
// parent; 0 otherwise.
pid_t LeftPortMapper(const std::string& runFolder)
{
    std::ifstream record(runFolder + kPortMapperRecord);
    pid_t pid = 0;
    std::string startTime;
    if (!(record >> pid >> startTime) || pid <= 0 || StartTimeOf(pid) != startTime)
        return 0;
    const std::vector<std::string> fields = StatusFields(pid);
    const pid_t parent = fields.size() > 1 ? std::stoi(fields[1]) : 0;
    return parent != getpid() && NameOf(parent) != kEditorName ? pid : 0;
}

void WaitUntilGone(const std::vector<pid_t>& processes, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (const pid_t pid : processes)
        while (!IsGone(pid) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(kPollPause);
}

} // namespace

std::string NfsServerProcesses::ExportedFolder(const std::string& exportPath, uint64_t rootFileNumber)
{
    for (const ServerProcess& server : Servers())
        for (const CNfsServerConfig::Export& exported : CNfsServerConfig::Exports(server.configuration))
        {
            struct stat folder
            {
            };
            if (exported.exportPath == exportPath && stat(exported.hostPath.c_str(), &folder) == 0 &&
                folder.st_ino == rootFileNumber)
                return exported.hostPath;
        }
    return std::string();
}

std::vector<NfsServerProcesses::LeftOver> NfsServerProcesses::EndLeftOvers(const std::string& ownRunFolder,
                                                                           std::chrono::milliseconds wait)
{
    std::vector<LeftOver> ended;
    std::vector<pid_t> killed;
    for (const ServerProcess& server : Servers())
    {
        if (!IsLeftOver(server) || kill(server.pid, SIGKILL) != 0)
            continue;
        killed.push_back(server.pid);
        LeftOver leftOver{fs::path(server.configuration).parent_path().string(), {}};
        for (const CNfsServerConfig::Export& exported : CNfsServerConfig::Exports(server.configuration))
            leftOver.hostPaths.push_back(exported.hostPath);
        ended.push_back(leftOver);
    }
    std::vector<std::string> runFolders = {ownRunFolder};
    for (const LeftOver& leftOver : ended)
        runFolders.push_back(leftOver.runFolder);
    for (const std::string& runFolder : runFolders)
    {
        const pid_t portMapper = LeftPortMapper(runFolder);
        if (portMapper > 0 && kill(-portMapper, SIGKILL) == 0)
            killed.push_back(-portMapper);
    }
    WaitUntilGone(killed, wait);
    return ended;
}

void NfsServerProcesses::RecordPortMapper(const std::string& runFolder, pid_t pid)
{
    std::ofstream(runFolder + kPortMapperRecord, std::ios::trunc) << pid << ' ' << StartTimeOf(pid) << '\n';
}

void NfsServerProcesses::ForgetPortMapper(const std::string& runFolder)
{
    std::error_code ignored;
    fs::remove(runFolder + kPortMapperRecord, ignored);
}
