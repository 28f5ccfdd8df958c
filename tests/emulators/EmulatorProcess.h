#pragma once

#include "TestTempDir.h"

#include <sys/types.h>

#include <string>
#include <vector>

// One emulator program run from a copy in the test's own folder, so that
// the settings file beside it is the test's; its console output goes to a
// file there. A program still running when the object goes away is killed.
class EmulatorProcess
{
public:
    EmulatorProcess(const TestTempDir& dir, const std::string& program, std::vector<std::string> arguments = {});
    ~EmulatorProcess();
    EmulatorProcess(const EmulatorProcess&) = delete;
    EmulatorProcess& operator=(const EmulatorProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    void Terminate();
    // The wait status once the program has ended, or -1 after the time-out.
    int WaitForExit(int timeoutMs = 20000);
    // What the program wrote to its console so far.
    std::string Output() const;

private:
    std::string outputFile_;
    pid_t pid_ = -1;
    bool exited_ = false;
};
