/*
 * Launches a simulation as a chain of child processes: the configuration text is written, the old
 * simulation closed, the config tool run three times, then firmware and emulator started.
 * RunCommandLine starts every one of them and blocks until the child ends or its wait runs out, so
 * Launch holds up its caller. The firmware and emulator ids are kept for CloseSimulation, which
 * runs before a new start and in the destructor. WaitForChild also reaps ended children, so those
 * still running after their start wait are collected when they are closed.
 */
#include "QJSimulationLauncher.h"

#include "CJR4Editor.h"
#include "CQJConfigurator.h"
#include "CQvlDataStore.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "ProgramFolder.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <thread>

extern char** environ;

namespace
{

constexpr auto kPollStep = std::chrono::milliseconds(5);
constexpr int kCloseWaitMs = 5000;

// The exit status once the child has ended within waitMs, else -1 (still
// running, or not our child).
int WaitForChild(pid_t pid, int waitMs, bool& ended)
{
    // A steady clock keeps the limit right when the system time is changed. The child is polled
    // before the deadline is checked, so a wait of 0 still reaps one that has already ended.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    int status = 0;
    ended = false;
    while (true)
    {
        const pid_t result = waitpid(pid, &status, WNOHANG);
        if (result == pid)
        {
            ended = true;
            // A child ended by a signal has no exit status and also gives -1; only the ended flag
            // tells it from one still running.
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (result < 0 || std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(kPollStep);
    }
}

// The file name of the program a process runs; empty when it has ended.
std::string ExecutableName(pid_t pid)
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink(Format("/proc/%d/exe", static_cast<int>(pid)), error);
    return error ? std::string() : program.filename().string();
}

bool IsOwnProcess(const std::string& procEntry)
{
    struct stat info
    {
    };
    return stat(procEntry.c_str(), &info) == 0 && info.st_uid == getuid();
}

// A dotted IPv4 quad that names a machine: the store keeps "0.0.0.0" for a
// controller whose address is not known, and no controller answers there.
bool IsControllerAddress(const std::string& text)
{
    in_addr address{};
    // inet_pton returns 1 only for a complete numeric address, so host names and empty text are
    // refused too.
    return inet_pton(AF_INET, text.c_str(), &address) == 1 && address.s_addr != htonl(INADDR_ANY);
}

// The pointers refer to the strings passed in, which must stay alive and unchanged until the spawn
// call returns. The closing null marks the end of the list.
std::vector<char*> ArgumentVector(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

} // namespace

QJSimulationLauncher::~QJSimulationLauncher()
{
    CloseSimulation();
}

bool QJSimulationLauncher::IsSimulatedModel(const std::string& modelText)
{
    return !EmulatorOf(modelText).empty();
}

std::string QJSimulationLauncher::EmulatorOf(const std::string& modelText)
{
    if (modelText == "ZEB-QJ32")
        return kEmulators[0];
    if (modelText == "ZEB-QJ80")
        return kEmulators[1];
    if (modelText == "ZEB-QJ16")
        return kEmulators[2];
    return {};
}

std::vector<std::string> QJSimulationLauncher::FirmwareArguments(const std::string& modelText)
{
    if (modelText == "ZEB-QJ80")
        return {"-paneltype", "2"};
    if (modelText == "ZEB-QJ16")
        return {"-paneltype", "3"};
    return {};
}

std::string QJSimulationLauncher::SimulatorFolder()
{
    // The trailing slash is needed, as Launch appends program names directly.
    return ProgramFolder::Path() + "/" + kFolderName + "/";
}

std::string QJSimulationLauncher::FallbackAddress()
{
    const char* configured = std::getenv(kAddressVariable);
    return configured != nullptr && IsControllerAddress(configured) ? configured : kDefaultAddress;
}

std::string QJSimulationLauncher::ControllerAddress(CJR4Editor* controller, CQvlDataStore* store)
{
    if (controller == nullptr || store == nullptr)
        return FallbackAddress();
    const std::string name = controller->FindControllerName();
    if (name.empty())
        return FallbackAddress();
    store->IsDeviceActive(name);
    std::string address;
    store->GetDeviceIpAddress(name, address);
    // The address starts out empty, so if the store leaves it that way the test fails and the
    // fallback is used.
    return IsControllerAddress(address) ? address : FallbackAddress();
}

void QJSimulationLauncher::Launch(const std::string& deviceName, const std::string& modelText,
                                  const std::string& controllerAddress)
{
    // The text is written before the old simulation is closed, so a panel that cannot be written
    // leaves the running one alone.
    if (!IsSimulatedModel(modelText) || !WriteConfiguration(deviceName, modelText))
        return;
    CloseSimulation();
    const std::string folder = SimulatorFolder();
    const std::vector<std::string> configSteps[] = {
        {"ipsc", controllerAddress}, {"commtype", "tov3"}, {"program", "ZEBQJSim.conf"}};
    // Steps are counted from 1 for the messages. A failed step leaves the firmware and emulator
    // unstarted, with the old simulation already closed.
    for (int step = 0; step < static_cast<int>(std::size(configSteps)); ++step)
        if (!RunConfigTool(folder, step + 1, configSteps[step]))
            return;
    firmwarePid_ = RunCommandLine(folder + kFirmware, folder, FirmwareArguments(modelText), kStartWaitMs);
    const std::string emulator = EmulatorOf(modelText);
    // Each emulator has its own slot, so CloseSimulation can check a process id against the
    // program expected there.
    for (size_t slot = 0; slot < kEmulators.size(); ++slot)
        if (emulator == kEmulators[slot])
            emulatorPids_[slot] = RunCommandLine(folder + emulator, folder, {}, kStartWaitMs);
}

bool QJSimulationLauncher::WriteConfiguration(const std::string& deviceName, const std::string& modelText) const
{
    CQJConfigurator writer;
    const int result = writer.CreateConfigFile(deviceName, modelText, true);
    if (result == 1)
        return true;
    if (result == 0)
        ShowMessageBox(Format("Panel %s is not present in the Datastore", deviceName.c_str()));
    else if (result == -1)
        ShowMessageBox(Format("Panel %s has no Data", deviceName.c_str()));
    else
        ShowMessageBox(
            Format("The simulation text %s could not be written", PathOnThisComputer(writer.GetFileName()).c_str()));
    return false;
}

// Unlike a launch that gives each step a second and goes on, the flash
// files are complete before zebqj reads them: each zebqjConfig run is
// waited for, and the first one that fails ends the launch with a message
// that names the step and the file holding its output.
bool QJSimulationLauncher::RunConfigTool(const std::string& folder, int step, const std::vector<std::string>& args)
{
    int exitCode = -1;
    // An id of 0 means the start failed and RunCommandLine has already shown a message, so none is
    // added here.
    if (RunCommandLine(folder + kConfigTool, folder, args, kConfigToolWaitMs, &exitCode) == 0)
        return false;
    if (exitCode == 0)
        return true;
    const std::string command = args.front() + (args.size() > 1 ? " " + args[1] : std::string());
    const std::string failure = exitCode < 0 ? Format("did not finish within %d s", kConfigToolWaitMs / 1000)
                                             : Format("failed with exit code %d", exitCode);
    // The runs share one log that is truncated at each start. As the first failure stops the
    // launch, the log named here belongs to the failed step.
    ShowMessageBox(Format("Simulation stopped at step %d of %d: zebqjConfig %s %s.\nIts output is in %s", step,
                          kLaunchSteps, command.c_str(), failure.c_str(),
                          PathOnThisComputer(ConsoleLog(folder, kConfigTool)).c_str()));
    return false;
}

std::string QJSimulationLauncher::ConsoleLog(const std::string& folder, const std::string& program)
{
    return (std::filesystem::path(folder) / (program + ".log")).string();
}

pid_t QJSimulationLauncher::RunCommandLine(const std::string& program, const std::string& folder,
                                           const std::vector<std::string>& args, int waitMs, int* exitCode)
{
    const std::string name = std::filesystem::path(program).filename().string();
    const std::string console = ConsoleLog(folder, name);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in this order: change folder, open the log as standard output,
    // then point standard error at it. Duplicating before the open would leave errors out of the
    // log.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv = ArgumentVector(name, args);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, so strerror gets that value and not errno.
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
    {
        ShowMessageBox(
            Format("::executeCommandLine() failed at CreateProcess()\nMessage=%s\n\n", std::strerror(error)));
        return 0;
    }
    bool ended = false;
    const int status = WaitForChild(pid, waitMs, ended);
    if (exitCode != nullptr)
        *exitCode = ended ? status : -1;
    return pid;
}

bool QJSimulationLauncher::IsProcessRunning(const std::string& name)
{
    DIR* proc = opendir("/proc");
    if (proc == nullptr)
        return false;
    bool found = false;
    while (const dirent* entry = readdir(proc))
    {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        // Entries of /proc that are not process ids, such as "self", turn into 0 in atoi and are
        // skipped here.
        if (pid <= 0 || !IsOwnProcess(std::string("/proc/") + entry->d_name))
            continue;
        const std::string program = ExecutableName(pid);
        // Only the length of the given name is compared, so "zebqj" is also found while
        // zebqjConfig runs.
        if (!program.empty() && strncasecmp(program.c_str(), name.c_str(), name.size()) == 0)
        {
            found = true;
            break;
        }
    }
    closedir(proc);
    return found;
}

pid_t QJSimulationLauncher::EmulatorPid(const std::string& emulator) const
{
    for (size_t slot = 0; slot < kEmulators.size(); ++slot)
        if (emulator == kEmulators[slot])
            return emulatorPids_[slot];
    return 0;
}

void QJSimulationLauncher::CloseSimulation()
{
    CloseIfRunning(firmwarePid_, kFirmware);
    // Clearing the ids makes a second call, such as the destructor's, do nothing.
    firmwarePid_ = 0;
    for (size_t slot = 0; slot < kEmulators.size(); ++slot)
    {
        CloseIfRunning(emulatorPids_[slot], kEmulators[slot]);
        emulatorPids_[slot] = 0;
    }
}

bool QJSimulationLauncher::CloseIfRunning(pid_t pid, const std::string& program)
{
    // Zero and negative ids address process groups or any child in kill and waitpid, so they must
    // not get past this point.
    if (pid <= 0)
        return false;
    const bool runsProgram = ExecutableName(pid) == program && kill(pid, SIGTERM) == 0;
    bool ended = false;
    // Without a request one poll is enough to reap an ended child. With one, the wait is at most 5
    // seconds, and the result tells that the request was sent, not that the process has ended.
    WaitForChild(pid, runsProgram ? kCloseWaitMs : 0, ended);
    return runsProgram;
}
