/*
 * Runs a subclass's body on its own thread and lets others stop, wake or await it. Stop and run
 * state sit under lock_, while wakeLock_ and wake_ carry the waiting. A stop also makes an eventfd
 * readable, which ends a poll that the condition variable cannot reach.
 */
#include "QVThread.h"

#include "QVLockGuard.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

QVThread::QVThread() : stopSignal_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

QVThread::~QVThread()
{
    Stop(true);
    JoinPreviousThread();
    if (stopSignal_ >= 0)
        close(stopSignal_);
}

void QVThread::SleepUnlessStopped(std::chrono::milliseconds duration)
{
    std::unique_lock<std::mutex> guard(wakeLock_);
    wake_.wait_for(guard, duration, [this] { return IsStopRequested(); });
}

void QVThread::SleepUntilWoken(std::chrono::milliseconds duration)
{
    std::unique_lock<std::mutex> guard(wakeLock_);
    wake_.wait_for(guard, duration, [this] { return woken_ || IsStopRequested(); });
    // Several wakes before this point end only one pause, so a body should take all waiting work
    // on each pass.
    woken_ = false;
}

void QVThread::WaitUntilWoken()
{
    std::unique_lock<std::mutex> guard(wakeLock_);
    wake_.wait(guard, [this] { return woken_ || IsStopRequested(); });
    woken_ = false;
}

void QVThread::Wake()
{
    {
        const std::lock_guard<std::mutex> guard(wakeLock_);
        woken_ = true;
    }
    wake_.notify_all();
}

bool QVThread::WaitReadableUnlessStopped(int descriptor, std::chrono::milliseconds duration)
{
    pollfd waited[2] = {{descriptor, POLLIN, 0}, {stopSignal_, POLLIN, 0}};
    const auto deadline = std::chrono::steady_clock::now() + duration;
    while (!IsStopRequested())
    {
        // Recomputed after each interruption so that signals do not lengthen the wait. Rounding up
        // turns 0.4 ms into 1, not an early timeout, and the clamp to 0 matters because poll takes
        // a negative limit as endless.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        const int ready = poll(waited, 2, static_cast<int>(std::max<long long>(left, 0)));
        if (ready > 0)
            return (waited[0].revents & POLLIN) != 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
    return false;
}

bool QVThread::Start()
{
    // Must come before lock_ is taken: the ending body needs that lock to clear running_, so
    // waiting while holding it would deadlock.
    Stop(true);
    QVLockGuard guard(lock_);
    JoinPreviousThread();
    stopRequested_ = false;
    eventfd_t ignored = 0;
    // Drains what the last run's notifications left, or the next descriptor wait would end at
    // once. The eventfd is non-blocking, so an empty counter does not hang the read.
    eventfd_read(stopSignal_, &ignored);
    try
    {
        thread_ = CreateThread();
    }
    catch (const std::system_error&)
    {
        running_ = false;
        return false;
    }
    // The lock is held until running is set, so a body that returns at once
    // still leaves the object not running afterwards.
    running_ = true;
    return true;
}

void QVThread::Stop(bool wait)
{
    {
        QVLockGuard guard(lock_);
        if (!thread_ || !running_)
            return;
        stopRequested_ = true;
    }
    // Called with lock_ released, because waiters hold wakeLock_ when they take lock_; the
    // opposite order here could deadlock.
    NotifyWaiters();
    if (!wait)
        return;
    std::unique_lock<std::mutex> guard(wakeLock_);
    wake_.wait(guard, [this] { return !IsRunning(); });
}

bool QVThread::WaitForEnd(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> guard(wakeLock_);
    return wake_.wait_for(guard, limit, [this] { return !IsRunning(); });
}

bool QVThread::IsStopRequested()
{
    QVLockGuard guard(lock_);
    return stopRequested_;
}

bool QVThread::IsRunning()
{
    QVLockGuard guard(lock_);
    return running_;
}

int QVThread::GetResult()
{
    QVLockGuard guard(lock_);
    return result_;
}

std::unique_ptr<std::thread> QVThread::CreateThread()
{
    return std::make_unique<std::thread>(&QVThread::ThreadProc, this);
}

void QVThread::ThreadProc(QVThread* self)
{
    const int result = self->Run();
    {
        QVLockGuard guard(self->lock_);
        self->running_ = false;
        // Set under the same lock as running_, so whoever sees the body ended also reads its new
        // result.
        self->result_ = result;
    }
    self->NotifyWaiters();
}

// Taking the wake lock orders the change before a waiter's next check.
void QVThread::NotifyWaiters()
{
    {
        const std::lock_guard<std::mutex> guard(wakeLock_);
    }
    wake_.notify_all();
    eventfd_write(stopSignal_, 1);
}

// Only called when the previous body has returned (running is false), so
// the join waits at most for the thread function's last steps.
void QVThread::JoinPreviousThread()
{
    if (thread_ && thread_->joinable())
        thread_->join();
    thread_.reset();
}
