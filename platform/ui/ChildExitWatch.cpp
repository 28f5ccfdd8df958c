/*
 * Waits for a child through a process descriptor in the event loop and hands its wait status to
 * the handler once. The child is reaped either by OnEnded or by a detached thread, so it does not
 * stay a zombie.
 */
#include "ChildExitWatch.h"

#include <QSocketNotifier>

#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

ChildExitWatch::ChildExitWatch(pid_t child, Ended ended) : child_(child), ended_(std::move(ended))
{
    // The C library's own wrapper of this call is not declared for C++ here.
    descriptor_ = static_cast<int>(syscall(SYS_pidfd_open, child_, 0));
    if (descriptor_ < 0)
    {
        ReapLater();
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { OnEnded(); });
}

ChildExitWatch::~ChildExitWatch()
{
    notifier_.reset();
    if (descriptor_ >= 0)
    {
        close(descriptor_);
        ReapLater();
    }
}

void ChildExitWatch::OnEnded()
{
    int status = 0;
    // WNOHANG keeps the event loop from blocking if there is no status to collect yet.
    if (waitpid(child_, &status, WNOHANG) != child_)
        return;
    notifier_.reset();
    // Cleared before the handler runs, so the destructor finds nothing left to close or reap.
    close(descriptor_);
    descriptor_ = -1;
    child_ = -1;
    // The handler may end the watch itself.
    const Ended ended = std::move(ended_);
    if (ended)
        ended(status);
}

void ChildExitWatch::ReapLater()
{
    if (child_ > 0)
        std::thread([child = child_] { waitpid(child, nullptr, 0); }).detach();
}
