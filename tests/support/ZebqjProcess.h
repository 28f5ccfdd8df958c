#pragma once

#include <sys/types.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The real zebqj run from its own folder, with flash files made by the real
// zebqjConfig pointed at loopback first; its console goes to a file there.
class ZebqjProcess
{
public:
    explicit ZebqjProcess(std::filesystem::path folder);
    ~ZebqjProcess();
    ZebqjProcess(const ZebqjProcess&) = delete;
    ZebqjProcess& operator=(const ZebqjProcess&) = delete;

    // Runs zebqjConfig with the arguments in the folder; its exit status.
    int Configure(const std::vector<std::string>& args) const;
    // Points the flash settings at loopback, programs the configuration text
    // file and applies each further zebqjConfig run; false when one fails.
    bool ProgramForLoopback(const std::string& configurationFile,
                            const std::vector<std::vector<std::string>>& settings = {}) const;
    // Points the top settings at a controller on this loopback port; false
    // when zebqjConfig failed or the settings text had no port to change.
    bool SetControllerPort(uint16_t port) const;
    void Start(const std::vector<std::string>& args = {});
    // Starts zebqj and waits until it polls its modules, its bus listening;
    // false when it did not get there in time or the bus port was taken.
    bool StartServingBus(const std::vector<std::string>& args = {});
    bool WaitForOutput(const std::string& text, int timeoutMs) const;
    std::string Output() const;
    // Sends the signal and waits for the exit; the exit status, or -1 when
    // the program did not end in time (it is then killed).
    int Stop(int signalNumber = SIGTERM, int timeoutMs = 15000);
    // Waits for the program to end by itself; its exit status, or -1 when it
    // did not end in time (it is then killed).
    int WaitForExit(int timeoutMs);
    pid_t Pid() const { return pid_; }
    const std::filesystem::path& Folder() const { return folder_; }

    static std::string BinPath(const std::string& program);

private:
    static pid_t Spawn(const std::filesystem::path& folder, const std::string& program,
                       const std::vector<std::string>& args, const std::filesystem::path& console);
    static int WaitExit(pid_t pid, int timeoutMs);

    std::filesystem::path folder_;
    pid_t pid_ = -1;
};
