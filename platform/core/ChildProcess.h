#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

// A program that this process starts and owns: started directly (no
// shell) in a process group of its own, so that a terminal's interrupt
// reaches only its owner, with its output in a log file. Stop asks it to
// end and kills it when it does not end in time; the destructor stops it.
class ChildProcess
{
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The full path of a program: a name with "/" as it is when it may be
    // run, else the first match in PATH or the system folders; empty when
    // there is none.
    static std::string FindProgram(const std::string& name);

    // arguments[0] is the program's path; false when it could not be run.
    bool Start(const std::vector<std::string>& arguments, const std::string& logFile);
    // Whether it still runs; an ended program is reaped.
    bool IsRunning();
    // SIGTERM, then SIGKILL after the grace time.
    void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(3000));
    pid_t Pid() const { return pid_; }

private:
    bool WaitForEnd(std::chrono::milliseconds timeout);

    pid_t pid_ = -1;
};
