#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <thread>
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
    // As Start, and the program gets the signal (a name as setpriv takes
    // it) when this process ends in any way, a kill included: setpriv gives
    // it the kernel's parent-death signal before it runs. A program that
    // changes its user or group loses that signal.
    // The kernel sends that signal when the thread that started the program
    // ends, so a thread of this object starts it and lasts until it ends.
    bool StartEndingWithThisProcess(const std::vector<std::string>& arguments, const std::string& logFile,
                                    const char* parentDeathSignal = "KILL");
    // Whether it still runs; an ended program is reaped.
    bool IsRunning();
    // SIGTERM, then SIGKILL after the grace time.
    void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(3000));
    pid_t Pid() const { return pid_; }

private:
    bool Spawn(const std::vector<std::string>& arguments, const std::string& logFile);
    bool WaitForEnd(std::chrono::milliseconds timeout);

    pid_t pid_ = -1;
    std::thread starter_;
};
