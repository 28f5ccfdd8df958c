/*
 * Reads the status file of each thread under /proc/self/task into a map keyed by thread id and
 * name; subtracting an earlier map from a later one gives the wakes in between.
 */
#include "ThreadSleepCounts.h"

#include <filesystem>
#include <fstream>

namespace
{

constexpr const char* kNameField = "Name:";
constexpr const char* kSleepsField = "voluntary_ctxt_switches:";

// The field's value in a status file, blanks before it left out.
std::string Value(const std::string& line, const std::string& field)
{
    const size_t start = line.find_first_not_of(" \t", field.size());
    return start == std::string::npos ? std::string() : line.substr(start);
}

} // namespace

ThreadSleepCounts ThreadSleepCounts::Now()
{
    ThreadSleepCounts counts;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error))
    {
        std::ifstream status(task.path() / "status");
        std::string name;
        for (std::string line; std::getline(status, line);)
        {
            // The kernel writes the name above the switch counts, so it is known when the key is
            // built. Matching at the line start leaves nonvoluntary_ctxt_switches out.
            if (line.starts_with(kNameField))
                name = Value(line, kNameField);
            else if (line.starts_with(kSleepsField))
                counts.sleeps_[task.path().filename().string() + " " + name] = std::stol(Value(line, kSleepsField));
        }
    }
    return counts;
}

std::map<std::string, long> ThreadSleepCounts::WakesSince(const ThreadSleepCounts& earlier) const
{
    std::map<std::string, long> wakes;
    for (const auto& [thread, sleeps] : sleeps_)
    {
        // A thread renamed in between has a new key and so counts from zero; one that has ended is
        // missing from the result.
        const auto before = earlier.sleeps_.find(thread);
        wakes[thread] = sleeps - (before == earlier.sleeps_.end() ? 0 : before->second);
    }
    return wakes;
}
