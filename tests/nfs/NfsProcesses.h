#pragma once

#include <sys/types.h>

#include <fstream>
#include <string>

// What /proc tells of the processes that the NFS tests watch.
namespace nfs_processes
{

inline std::string ProcFileLine(pid_t process, const char* file)
{
    std::ifstream in("/proc/" + std::to_string(process) + "/" + file);
    std::string line;
    std::getline(in, line);
    return line;
}

// Ended: no longer there, or a zombie that nobody reaped yet.
inline bool IsGone(pid_t process)
{
    const std::string status = ProcFileLine(process, "stat");
    return status.empty() || status.find(") Z ") != std::string::npos;
}

inline std::string NameOf(pid_t process)
{
    return ProcFileLine(process, "comm");
}

} // namespace nfs_processes
