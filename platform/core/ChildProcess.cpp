/*
 * Starts a program with posix_spawn, watches it with waitpid and ends it with signals. The methods
 * share pid_: above 0 it is a child not yet reaped, -1 means none. Both starts call Stop first, so
 * an object owns at most one program. StartEndingWithThisProcess spawns from starter_, which lasts
 * as long as the program, and Stop joins that thread after the program has ended.
 */
#include "ChildProcess.h"

#include "SpawnAttributes.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <future>
#include <sstream>

namespace
{

// Folders that hold servers but are often missing from a user's PATH.
constexpr const char* kSystemFolders = "/usr/local/sbin:/usr/sbin:/sbin";

bool IsRunnable(const std::string& path)
{
    return access(path.c_str(), X_OK) == 0;
}

} // namespace

ChildProcess::~ChildProcess()
{
    Stop();
}

std::string ChildProcess::FindProgram(const std::string& name)
{
    if (name.empty())
        return std::string();
    if (name.find('/') != std::string::npos)
        return IsRunnable(name) ? name : std::string();
    const char* path = std::getenv("PATH");
    // The system folders come last, so PATH wins; empty entries, which would mean the current
    // folder, are skipped.
    std::istringstream folders(std::string(path != nullptr ? path : "") + ":" + kSystemFolders);
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && IsRunnable(folder + "/" + name))
            return folder + "/" + name;
    return std::string();
}

bool ChildProcess::Start(const std::vector<std::string>& arguments, const std::string& logFile)
{
    Stop();
    return Spawn(arguments, logFile);
}

// The starting thread waits without reaping the program, so that IsRunning
// and Stop still learn its end.
bool ChildProcess::StartEndingWithThisProcess(const std::vector<std::string>& arguments, const std::string& logFile,
                                              const char* parentDeathSignal)
{
    Stop();
    const std::string setpriv = FindProgram("setpriv");
    if (setpriv.empty())
        return false;
    std::vector<std::string> wrapped = {setpriv, "--pdeathsig", parentDeathSignal, "--"};
    wrapped.insert(wrapped.end(), arguments.begin(), arguments.end());
    std::promise<bool> started;
    std::future<bool> result = started.get_future();
    starter_ = std::thread(
        [this, wrapped, logFile, &started]
        {
            const bool spawned = Spawn(wrapped, logFile);
            // Copied before the result is given out, as from then on the owner may set pid_ to -1
            // while this thread still waits.
            const pid_t pid = pid_;
            started.set_value(spawned);
            siginfo_t ended{};
            while (spawned && waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT) != 0 && errno == EINTR)
            {
            }
        });
    return result.get();
}

bool ChildProcess::Spawn(const std::vector<std::string>& arguments, const std::string& logFile)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Must follow the opening of the log file as standard output, so that both streams share it
    // and its append position.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const SpawnAttributes attributes(true);
    const int error = posix_spawn(&pid_, argv[0], &actions, attributes.Get(), argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn leaves the pid unspecified on failure, so it is reset for IsRunning and Stop.
    if (error != 0)
        pid_ = -1;
    return error == 0;
}

bool ChildProcess::IsRunning()
{
    if (pid_ <= 0)
        return false;
    // Zero means still running; otherwise the child has been reaped or is no longer ours, and its
    // pid must not be signalled, as the system may reuse it.
    if (waitpid(pid_, nullptr, WNOHANG) == 0)
        return true;
    pid_ = -1;
    return false;
}

void ChildProcess::Stop(std::chrono::milliseconds grace)
{
    if (IsRunning())
    {
        kill(pid_, SIGTERM);
        if (!WaitForEnd(grace))
        {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
    // Joined even when the program ended by itself or never started: assigning a new thread over a
    // joinable one would terminate this process.
    if (starter_.joinable())
        starter_.join();
}

bool ChildProcess::WaitForEnd(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (IsRunning())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
