#include "QVThread.h"

#include "QVLockGuard.h"

#include <chrono>
#include <algorithm>
#include <system_error>
#include <thread>

namespace
{
constexpr std::chrono::milliseconds kStopPollInterval{10};
}

QVThread::~QVThread()
{
    Stop(true);
    JoinPreviousThread();
}

void QVThread::SleepUnlessStopped(std::chrono::milliseconds duration)
{
    const auto due = std::chrono::steady_clock::now() + duration;
    while (!IsStopRequested() && std::chrono::steady_clock::now() < due)
        std::this_thread::sleep_for(std::min(duration, kStopPollInterval));
}

bool QVThread::Start()
{
    Stop(true);
    QVLockGuard guard(lock_);
    JoinPreviousThread();
    stopRequested_ = false;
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
    QVLockGuard guard(lock_);
    if (!thread_ || !running_)
        return;
    stopRequested_ = true;
    if (!wait)
        return;
    while (running_)
    {
        lock_.Unlock();
        std::this_thread::sleep_for(kStopPollInterval);
        lock_.Lock();
    }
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
    QVLockGuard guard(self->lock_);
    self->running_ = false;
    self->result_ = result;
}

// Only called when the previous body has returned (running is false), so
// the join waits at most for the thread function's last steps.
void QVThread::JoinPreviousThread()
{
    if (thread_ && thread_->joinable())
        thread_->join();
    thread_.reset();
}
