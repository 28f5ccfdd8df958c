#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// One run of the real zebqjConfig program with the given folder as its
// working folder; the console output (both streams) is kept.
struct ConfigToolResult
{
    int exitCode = -1;
    std::string output;
};

class ConfigToolRun
{
public:
    explicit ConfigToolRun(std::string folder) : folder_(std::move(folder)) {}

    // whileRunning, when given, is called with the process id before the
    // run is waited for.
    ConfigToolResult Run(const std::vector<std::string>& arguments,
                         const std::function<void(pid_t)>& whileRunning = {}) const;

    // Points the panel's controller at this machine, as every run starts.
    void UseLoopbackController() const;

private:
    std::string folder_;
};

// The console output with what differs from run to run masked: addresses
// (long hexadecimal numbers) and the timing figures.
std::string MaskTranscript(const std::string& output);
