#include "CNfsServer.h"

#include "CNfsServerConfig.h"
#include "Format.h"
#include "NfsExportList.h"
#include "PathMapping.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

namespace
{

constexpr const char* kLocalHost = "127.0.0.1";
constexpr uint16_t kPortMapperPort = 111;
constexpr auto kQueryTimeout = std::chrono::milliseconds(300);
constexpr auto kPollPause = std::chrono::milliseconds(20);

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

} // namespace

CNfsServer::~CNfsServer()
{
    Stop();
}

std::string CNfsServer::RunFolder()
{
    return SystemRoot() + "/run/nfs-server";
}

std::string CNfsServer::Serve(const Folder& folder, const CNfsServerSettings& settings, std::chrono::milliseconds wait)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (server_.IsRunning() || IsExported(folder.exportPath))
        return std::string();
    const std::string refusal = CheckStartable(folder, settings);
    return refusal.empty() ? StartOwnServer(folder, settings, wait) : refusal;
}

bool CNfsServer::IsOwnServerRunning()
{
    std::lock_guard<std::mutex> guard(lock_);
    return server_.IsRunning();
}

void CNfsServer::Stop()
{
    std::lock_guard<std::mutex> guard(lock_);
    server_.Stop();
    portMapper_.Stop();
}

bool CNfsServer::IsExported(const std::string& exportPath)
{
    const auto folders = NfsExportList::Query(kLocalHost, kQueryTimeout);
    return folders && std::find(folders->begin(), folders->end(), exportPath) != folders->end();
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
    if (!server_.Start(
            {program, "-F", "-f", configuration, "-L", LogPath(), "-p", RunFolder() + "/server.pid", "-N", "NIV_EVENT"},
            LogPath()))
        return MissingPackage(folder, settings.program);
    return WaitUntilServed(folder, settings, deadline);
}

std::string CNfsServer::StartPortMapperWhenMissing(const Folder& folder, const CNfsServerSettings& settings,
                                                   Deadline deadline)
{
    if (portMapper_.IsRunning() || PortMapperAnswers())
        return std::string();
    const std::string program = ChildProcess::FindProgram(settings.portMapper);
    if (program.empty() || !portMapper_.Start({program, "-w", "-f"}, RunFolder() + "/portmapper.log"))
        return MissingPackage(folder, settings.portMapper);
    // The server registers its services with the port mapper as it starts.
    while (portMapper_.IsRunning() && !PortMapperAnswers() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kPollPause);
    return std::string();
}

std::string CNfsServer::WaitUntilServed(const Folder& folder, const CNfsServerSettings& settings, Deadline deadline)
{
    while (server_.IsRunning() && std::chrono::steady_clock::now() < deadline)
    {
        if (IsExported(folder.exportPath))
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
    return Introduction(folder) +
           Format("The server %s ended at start-up; its log is %s.", settings.program.c_str(), LogPath().c_str());
}
