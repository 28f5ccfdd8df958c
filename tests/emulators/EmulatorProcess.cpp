/*
 * Copies a built program into the test's folder, starts it there with its output going to a file,
 * and later collects its exit by polling.
 */
#include "EmulatorProcess.h"

#include "SpawnWithOutput.h"
#include "TestFiles.h"
#include "VarcBuildPaths.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

EmulatorProcess::EmulatorProcess(const TestTempDir& dir, const std::string& program, std::vector<std::string> arguments)
    : outputFile_(dir.File(program + ".out"))
{
    // The copy's path also becomes the first argument, as programs expect. copy_file fails if the
    // target exists, so a second run in one folder needs the old copy removed.
    const std::string copy = dir.File(program);
    std::filesystem::copy_file(std::string(varc_build::kBinDir) + "/" + program, copy);
    arguments.insert(arguments.begin(), copy);
    pid_ = SpawnWithOutput(copy, arguments, outputFile_);
}

EmulatorProcess::~EmulatorProcess()
{
    // Once WaitForExit has collected the process its number may be reused, so it must not be
    // signalled again. Otherwise the waitpid after the kill clears the zombie.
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

std::string EmulatorProcess::Output() const
{
    return ReadWholeFile(outputFile_);
}

int EmulatorProcess::WaitForExit(int timeoutMs)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (std::chrono::steady_clock::now() < end)
    {
        // WNOHANG returns 0 while the program runs. The result is the raw wait status, to be
        // decoded with WIFEXITED and WEXITSTATUS.
        if (waitpid(pid_, &status, WNOHANG) == pid_)
        {
            exited_ = true;
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}
