#include "EmulatorProcess.h"

#include "VarcBuildPaths.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

extern char** environ;

EmulatorProcess::EmulatorProcess(const TestTempDir& dir, const std::string& program)
{
    std::string copy = dir.File(program);
    std::filesystem::copy_file(std::string(varc_build::kBinDir) + "/" + program, copy);
    char* argv[] = {copy.data(), nullptr};
    if (posix_spawn(&pid_, copy.c_str(), nullptr, nullptr, argv, environ) != 0)
        pid_ = -1;
}

EmulatorProcess::~EmulatorProcess()
{
    if (pid_ > 0 && !exited_)
    {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

void EmulatorProcess::Terminate()
{
    kill(pid_, SIGTERM);
}

int EmulatorProcess::WaitForExit(int timeoutMs)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (std::chrono::steady_clock::now() < end)
    {
        if (waitpid(pid_, &status, WNOHANG) == pid_)
        {
            exited_ = true;
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}
