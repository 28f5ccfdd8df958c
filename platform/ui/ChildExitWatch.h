#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>

class QSocketNotifier;

// Tells, on the GUI thread and without waiting for it, how a program this
// process started ended: the kernel's descriptor of the process wakes the
// event loop when it ends, and the watch reaps it. A watch ended before
// the program leaves a waiter behind that only reaps it; so does a kernel
// without process descriptors.
class ChildExitWatch
{
public:
    // The wait status, as waitpid gives it.
    using Ended = std::function<void(int status)>;

    ChildExitWatch(pid_t child, Ended ended);
    ~ChildExitWatch();
    ChildExitWatch(const ChildExitWatch&) = delete;
    ChildExitWatch& operator=(const ChildExitWatch&) = delete;

private:
    void OnEnded();
    void ReapLater();

    pid_t child_;
    int descriptor_ = -1;
    Ended ended_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
