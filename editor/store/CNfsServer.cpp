#include "CNfsServer.h"

#include "CNfsServerConfig.h"
#include "CNfsServerExportTable.h"
#include "Format.h"
#include "Joined.h"
#include "NfsExportList.h"
#include "NfsServerProcesses.h"
#include "PathMapping.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace
{

constexpr const char* kLocalHost = "127.0.0.1";
constexpr uint16_t kPortMapperPort = 111;
constexpr auto kQueryTimeout = std::chrono::milliseconds(300);
constexpr auto kPollPause = std::chrono::milliseconds(20);
constexpr auto kMountTimeout = std::chrono::milliseconds(2000);
constexpr auto kLeftOverEndWait = std::chrono::milliseconds(5000);
// Log lines of the server that say why it stopped, the gravest first.
const char* const kFailureMarks[] = {":FATAL :", ":CRIT :", ":MAJ :"};
// The port mapper gives up root for a user of its own, which clears a
// parent-death signal: a shell in the same process group keeps the signal
// and ends the port mapper in its place.
constexpr const char* kPortMapperGuard =
    "trap 'kill -TERM $child; wait $child; exit' TERM; \"$@\" & child=$!; wait $child";

std::string Introduction(const CNfsServer::Folder& folder)
{
    return Format("No NFS server serves the transfer folder %s to the controller (as %s), so devices cannot be "
                  "programmed. ",
                  folder.hostPath.c_str(), folder.exportPath.c_str());
}

std::string ExportYourself(const CNfsServer::Folder& folder)
{
    return Format("export the folder read-only as %s with the NFS server of this PC (for example in /etc/exports)",
                  folder.exportPath.c_str());
}

// The set-up command of the editor's source folder that has this PC's NFS
// server export the folder, for a user who cannot serve it himself.
std::string SetUpCommand(const CNfsServer::Folder& folder)
{
    std::string quoted = "'";
    for (const char c : folder.hostPath)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return Format("sudo bash scripts/serve-transfer-folder.sh --folder %s' --as %s", quoted.c_str(),
                  folder.exportPath.c_str());
}

std::string MissingPackage(const CNfsServer::Folder& folder, const std::string& program)
{
    return Introduction(folder) +
           Format("The program %s was not found: install the Debian packages nfs-ganesha, nfs-ganesha-vfs and "
                  "rpcbind (bash scripts/install-deps.sh installs them), or ",
                  program.c_str()) +
           ExportYourself(folder) + ".";
}

std::string ReadWhole(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool PortMapperAnswers()
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(kPortMapperPort);
    inet_pton(AF_INET, kLocalHost, &address.sin_addr);
    const bool answers = fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return answers;
}

std::string LogPath()
{
    return CNfsServer::RunFolder() + "/server.log";
}

// The line of the server's log that says why it stopped, without the time
// and place that start it; its last line when none says.
std::string FailureLine(const std::string& log)
{
    std::istringstream lines(log);
    std::string last;
    for (std::string line; std::getline(lines, line);)
    {
        for (const char* mark : kFailureMarks)
            if (line.find(mark) != std::string::npos)
                return line.substr(line.find(mark) + std::strlen(mark));
        if (!line.empty())
            last = line;
    }
    return last;
}

std::optional<uint64_t> FileNumberOf(const std::string& path)
{
    struct stat status
    {
    };
    return stat(path.c_str(), &status) == 0 ? std::optional<uint64_t>(status.st_ino) : std::nullopt;
}

// What this PC sees through an export: the folder, another folder (a
// mount that shows another file), or nothing (the mount was refused).
enum class View
{
    ThisFolder,
    AnotherFolder,
    Unseen
};

std::optional<uint64_t> RootSeenThrough(const CNfsServer::Folder& folder)
{
    return NfsExportList::FileNumber(kLocalHost, folder.exportPath, "/", kMountTimeout);
}

// A file made in the folder for the check and removed after it: seen with
// its own file number through the export, the export is the folder.
// Where no file can be made there, the export's root stands for it.
View LookThrough(const CNfsServer::Folder& folder)
{
    std::error_code ignored;
    fs::create_directories(folder.hostPath, ignored);
    std::string probe = folder.hostPath + "/.varc-export-check-XXXXXX";
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0)
    {
        const auto root = RootSeenThrough(folder);
        return !root ? View::Unseen : root == FileNumberOf(folder.hostPath) ? View::ThisFolder : View::AnotherFolder;
    }
    close(descriptor);
    const auto seen = NfsExportList::FileNumber(kLocalHost, folder.exportPath,
                                                "/" + fs::path(probe).filename().string(), kMountTimeout);
    const View view = seen ? (seen == FileNumberOf(probe) ? View::ThisFolder : View::AnotherFolder)
                           : (RootSeenThrough(folder) ? View::AnotherFolder : View::Unseen);
    fs::remove(probe, ignored);
    return view;
}

std::string NotLookedThrough(const CNfsServer::Folder& folder, const CNfsServerExportTable::Entry& entry)
{
    const std::string clients = entry.clients.empty() ? std::string() : " to " + Joined(entry.clients);
    const char* why = entry.secure && geteuid() != 0
                          ? " (the export asks for a privileged port, its option \"secure\", which an editor run by a "
                            "normal user cannot use)"
                          : "";
    return Format("This PC's NFS server exports the transfer folder %s as %s%s. The editor could not look through that "
                  "export from this PC%s and programs through it as the server's export table lists it.",
                  folder.hostPath.c_str(), folder.exportPath.c_str(), clients.c_str(), why);
}

std::string NotChecked(const CNfsServer::Folder& folder)
{
    return Format("This PC's NFS server exports %s, but the editor could not look through that export from this PC, "
                  "and no export table of this PC says which folder it is: it could not check that the controller "
                  "reads this installation's transfer folder %s there. Devices are programmed through it. To check "
                  "it, look for %s exported as %s in the server's exports (\"exportfs -v\" for the kernel's server, "
                  "the EXPORT blocks of /etc/ganesha/ganesha.conf for nfs-ganesha).",
                  folder.exportPath.c_str(), folder.hostPath.c_str(), folder.hostPath.c_str(),
                  folder.exportPath.c_str());
}

} // namespace

CNfsServer::~CNfsServer()
{
    Stop();
}

std::string CNfsServer::RunFolder()
{
    return SystemRoot() + "/run/nfs-server";
}

CNfsServer::Outcome CNfsServer::Serve(const Folder& folder, const CNfsServerSettings& settings,
                                      std::chrono::milliseconds wait)
{
    std::lock_guard<std::mutex> guard(lock_);
    Outcome outcome;
    if (server_.IsRunning() || Abandoned())
        return outcome;
    outcome.notice = EndLeftOverServers(folder);
    if (!Abandoned())
        outcome.statusLines = OtherInstallationsServers();
    if (Abandoned() || UseAnExport(folder, outcome))
        return outcome;
    const std::string refusal = CheckStartable(folder, settings);
    outcome.problem = refusal.empty() && !Abandoned() ? StartOwnServer(folder, settings, wait) : refusal;
    return outcome;
}

bool CNfsServer::IsOwnServerRunning()
{
    std::lock_guard<std::mutex> guard(lock_);
    return server_.IsRunning();
}

void CNfsServer::Stop()
{
    std::lock_guard<std::mutex> guard(lock_);
    if (server_.IsRunning())
        NfsServerProcesses::ForgetServer(serverRunFolder_);
    server_.Stop();
    if (portMapper_.IsRunning())
        NfsServerProcesses::ForgetPortMapper(portMapperRunFolder_);
    portMapper_.Stop();
}

bool CNfsServer::IsExported(const std::string& exportPath)
{
    const auto folders = NfsExportList::Query(kLocalHost, kQueryTimeout);
    return folders && std::find(folders->begin(), folders->end(), exportPath) != folders->end();
}

// An export of this PC's server under the mount path decides, when one is
// known: it is used when it serves the folder, or when it is listed and
// nothing tells which folder it serves; it is told when it serves another.
bool CNfsServer::UseAnExport(const Folder& folder, Outcome& outcome)
{
    // Without a server that answers, no table is in force.
    const auto listed = NfsExportList::Query(kLocalHost, kQueryTimeout);
    if (!listed)
        return false;
    const bool shown = std::find(listed->begin(), listed->end(), folder.exportPath) != listed->end();
    const View view = shown ? LookThrough(folder) : View::Unseen;
    if (view == View::ThisFolder)
        return true;
    if (view == View::AnotherFolder)
    {
        const auto root = RootSeenThrough(folder);
        outcome.problem = AnotherFolderExported(
            folder, root ? NfsServerProcesses::ExportedFolder(folder.exportPath, *root) : std::string());
        return true;
    }
    const CNfsServerExportTable::Answer answer =
        CNfsServerExportTable::Find(CNfsServerExportTable::OfThisPc(), folder.hostPath, folder.exportPath);
    switch (answer.holder)
    {
    case CNfsServerExportTable::Holder::ThisFolder:
        outcome.statusLines.push_back(NotLookedThrough(folder, answer.entry));
        return true;
    case CNfsServerExportTable::Holder::AnotherFolder:
        outcome.problem = AnotherFolderExported(folder, answer.entry.folder);
        return true;
    case CNfsServerExportTable::Holder::Unknown:
        break;
    }
    if (shown)
        outcome.notice += (outcome.notice.empty() ? "" : " ") + NotChecked(folder);
    return shown;
}

std::string CNfsServer::AnotherFolderExported(const Folder& folder, const std::string& other)
{
    return Format("This PC's NFS server exports %s as %s, not this installation's transfer folder %s, so devices are "
                  "not programmed: the controller would read the other folder. Have that server export %s as %s "
                  "instead (for example with the command \"%s\" in the editor's source folder), stop that server "
                  "so that the editor can serve the folder itself, or choose another mount path in the transfer "
                  "parameters and export the folder there.",
                  other.empty() ? "another folder" : other.c_str(), folder.exportPath.c_str(), folder.hostPath.c_str(),
                  folder.hostPath.c_str(), folder.exportPath.c_str(), SetUpCommand(folder).c_str());
}

// The editor's own server of a killed run of this installation is replaced
// without a word; one of another installation is told, since it served
// another folder to the controller.
std::string CNfsServer::EndLeftOverServers(const Folder& folder) const
{
    std::string notice;
    for (const auto& leftOver : NfsServerProcesses::EndLeftOvers(RunFolder(), kLeftOverEndWait, AbandonToken()))
        if (leftOver.runFolder != RunFolder())
            notice += Format("An NFS server that a killed editor left running served %s as the transfer folder; it "
                             "was ended so that the controller reads this installation's transfer folder %s. ",
                             Joined(leftOver.hostPaths).c_str(), folder.hostPath.c_str());
    if (!notice.empty())
        notice.pop_back();
    return notice;
}

// Its editor runs, or no editor recorded it as its own: it is not this
// editor's to end.
std::vector<std::string> CNfsServer::OtherInstallationsServers() const
{
    std::vector<std::string> lines;
    for (const auto& other : NfsServerProcesses::OtherInstallationsServers(RunFolder(), AbandonToken()))
        lines.push_back(Format("An NFS server of another installation (process %d, run folder %s) serves %s; the "
                               "editor leaves it running.",
                               static_cast<int>(other.pid), other.runFolder.c_str(), Joined(other.hostPaths).c_str()));
    return lines;
}

std::string CNfsServer::CheckStartable(const Folder& folder, const CNfsServerSettings& settings)
{
    if (!settings.startServer)
        return Introduction(folder) +
               "VARC_NFS_SERVER=off keeps the editor from starting one: " + ExportYourself(folder) +
               ", or unset VARC_NFS_SERVER.";
    if (ChildProcess::FindProgram(settings.program).empty())
        return MissingPackage(folder, settings.program);
    if (geteuid() != 0)
        return Introduction(folder) +
               "Serving a folder over NFS needs root: have this PC's NFS server export it, once, with the command \"" +
               SetUpCommand(folder) + "\" in the editor's source folder, start the editor as root, or " +
               ExportYourself(folder) + ".";
    if (!CNfsServerConfig::CanCarry(folder.hostPath) || !CNfsServerConfig::CanCarry(folder.exportPath))
        return Introduction(folder) + "The server cannot be told the folder's name: choose a mount directory without "
                                      "quotes, \"\\\", \"$\" or control characters.";
    return std::string();
}

std::string CNfsServer::StartOwnServer(const Folder& folder, const CNfsServerSettings& settings,
                                       std::chrono::milliseconds wait)
{
    std::error_code ignored;
    fs::create_directories(folder.hostPath, ignored);
    fs::create_directories(RunFolder() + "/recovery", ignored);
    fs::remove(LogPath(), ignored);
    const std::string configuration = RunFolder() + "/ganesha.conf";
    std::ofstream(configuration, std::ios::binary | std::ios::trunc)
        << CNfsServerConfig::Text(folder.hostPath, folder.exportPath, settings, RunFolder() + "/recovery");
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const std::string refusal = StartPortMapperWhenMissing(folder, settings, deadline);
    if (!refusal.empty())
        return refusal;
    const std::string program = ChildProcess::FindProgram(settings.program);
    if (!server_.StartEndingWithThisProcess(
            {program, "-F", "-f", configuration, "-L", LogPath(), "-p", RunFolder() + "/server.pid", "-N", "NIV_EVENT"},
            LogPath()))
        return MissingPackage(folder, settings.program);
    serverRunFolder_ = RunFolder();
    NfsServerProcesses::RecordServer(serverRunFolder_, server_.Pid(), getpid());
    return WaitUntilServed(folder, settings, deadline);
}

std::string CNfsServer::StartPortMapperWhenMissing(const Folder& folder, const CNfsServerSettings& settings,
                                                   Deadline deadline)
{
    if (portMapper_.IsRunning() || PortMapperAnswers())
        return std::string();
    const std::string program = ChildProcess::FindProgram(settings.portMapper);
    if (program.empty() ||
        !portMapper_.StartEndingWithThisProcess({"/bin/sh", "-c", kPortMapperGuard, "sh", program, "-w", "-f"},
                                                RunFolder() + "/portmapper.log", "TERM"))
        return MissingPackage(folder, settings.portMapper);
    portMapperRunFolder_ = RunFolder();
    NfsServerProcesses::RecordPortMapper(portMapperRunFolder_, portMapper_.Pid());
    // The server registers its services with the port mapper as it starts.
    while (portMapper_.IsRunning() && !PortMapperAnswers() && std::chrono::steady_clock::now() < deadline &&
           !Abandoned())
        std::this_thread::sleep_for(kPollPause);
    return std::string();
}

std::string CNfsServer::WaitUntilServed(const Folder& folder, const CNfsServerSettings& settings, Deadline deadline)
{
    // A server of another folder that is still ending answers for the path
    // while this one fails to bind its ports: only the folder seen through
    // the export tells that this server serves it.
    while (server_.IsRunning() && std::chrono::steady_clock::now() < deadline && !Abandoned())
    {
        if (IsExported(folder.exportPath) && LookThrough(folder) == View::ThisFolder)
            return std::string();
        std::this_thread::sleep_for(kPollPause);
    }
    if (server_.IsRunning())
        return std::string();
    if (ReadWhole(LogPath()).find("Error binding") != std::string::npos)
        return Introduction(folder) +
               Format("Port %d or %d is taken by another server that does not export the folder: ", settings.nfsPort,
                      settings.mountPort) +
               ExportYourself(folder) + ", stop that server, or choose other ports with VARC_NFS_PORT and " +
               "VARC_NFS_MOUNT_PORT.";
    return Introduction(folder) + Format("The server %s ended at start-up: \"%s\" (its log is %s).",
                                         settings.program.c_str(), FailureLine(ReadWhole(LogPath())).c_str(),
                                         LogPath().c_str());
}
