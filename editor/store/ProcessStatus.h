#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A process as /proc shows it. A process is known by its id together with
// its start time, so that another process that got the same id later is
// not taken for it.
class ProcessStatus
{
public:
    // The file of /proc/PID; empty when the process ended meanwhile.
    static std::string File(pid_t pid, const char* name);
    // The fields of /proc/PID/stat after the program's name: state first,
    // parent second.
    static std::vector<std::string> Fields(pid_t pid);
    // Empty when there is no such process.
    static std::string StartTime(pid_t pid);
    // Whether the process still runs as the one that started at that time.
    static bool RunsSince(pid_t pid, const std::string& startTime);
};
