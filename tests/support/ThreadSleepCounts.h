#pragma once

#include <map>
#include <string>

// How often each thread of this process has gone to sleep: the kernel's
// count of its voluntary context switches (/proc/self/task/*/status). Each
// sleep ends in a wake, so two counts tell how often each thread woke in
// between.
class ThreadSleepCounts
{
public:
    static ThreadSleepCounts Now();
    // Each thread's wakes since the earlier counts, by "<id> <name>"; a
    // thread started since then counts from nothing.
    std::map<std::string, long> WakesSince(const ThreadSleepCounts& earlier) const;

private:
    std::map<std::string, long> sleeps_;
};
