#include "ProcessStatus.h"

#include "TextFileReader.h"

#include <sstream>

namespace
{

// The field, counted from 0 after the program's name (the state is field
// 0), that holds the start time; the next one, the memory size, changes as
// the process runs.
constexpr size_t kStartTimeField = 19;

} // namespace

// A stream would throw on the read error that a gone process's file gives.
std::string ProcessStatus::File(pid_t pid, const char* name)
{
    TextFileReader file;
    if (!file.Open("/proc/" + std::to_string(pid) + "/" + name))
        return std::string();
    return file.ReadAll();
}

std::vector<std::string> ProcessStatus::Fields(pid_t pid)
{
    const std::string status = File(pid, "stat");
    const size_t nameEnd = status.rfind(')');
    std::istringstream rest(nameEnd == std::string::npos ? std::string() : status.substr(nameEnd + 1));
    std::vector<std::string> fields;
    for (std::string field; rest >> field;)
        fields.push_back(field);
    return fields;
}

std::string ProcessStatus::StartTime(pid_t pid)
{
    const std::vector<std::string> fields = Fields(pid);
    return fields.size() > kStartTimeField ? fields[kStartTimeField] : std::string();
}

bool ProcessStatus::RunsSince(pid_t pid, const std::string& startTime)
{
    if (pid <= 0)
        return false;
    const std::vector<std::string> fields = Fields(pid);
    return fields.size() > kStartTimeField && fields[0] != "Z" && fields[kStartTimeField] == startTime;
}
