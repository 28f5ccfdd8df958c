#pragma once

#include "QVLock.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// Base of the editor's long-running worker threads. The body (Run) polls
// IsStopRequested and returns when asked; stopping is cooperative, nothing
// ever terminates a thread. A subclass must call Stop(true) in its own
// destructor, because its Run may still be active when the base destructor
// would otherwise wait for it.
class QVThread
{
public:
    QVThread();
    virtual ~QVThread();
    QVThread(const QVThread&) = delete;
    QVThread& operator=(const QVThread&) = delete;

    // Ends a previous run (waiting for it), then starts the body on a new
    // thread. False when the thread cannot be created.
    bool Start();
    // Asks a running body to return; with wait, waits with no time limit
    // until it has.
    void Stop(bool wait);
    // Waits at most the limit for the body to return; true when it has
    // (or none runs).
    bool WaitForEnd(std::chrono::milliseconds limit);
    bool IsStopRequested();
    bool IsRunning();
    // What the body returned last; 0 before the first body has returned.
    int GetResult();

protected:
    virtual int Run() = 0;
    // Waits for the duration unless a stop is requested first, and wakes at
    // once when it is; the body's pause between its passes.
    void SleepUnlessStopped(std::chrono::milliseconds duration);
    // The same pause, ended early also by Wake: a body that waits for work
    // sleeps here and its producers wake it. A Wake before the pause ends
    // the next pause at once, so none is lost.
    void SleepUntilWoken(std::chrono::milliseconds duration);
    // The same without a time limit: a body with nothing to do sleeps here
    // until a producer wakes it or a stop is requested.
    void WaitUntilWoken();
    void Wake();
    // Waits until the descriptor has something to read, a stop is requested
    // or the duration passes; true when it has something to read.
    bool WaitReadableUnlessStopped(int descriptor, std::chrono::milliseconds duration);
    // Creates the thread that runs ThreadProc(this); throws std::system_error
    // when the system cannot create one.
    virtual std::unique_ptr<std::thread> CreateThread();
    static void ThreadProc(QVThread* self);

private:
    void JoinPreviousThread();
    void NotifyWaiters();

    QVLock lock_;
    // Wakes a sleeping body when a stop is asked and a stopping caller when
    // the body has returned. Taken before lock_ where both are held.
    std::mutex wakeLock_;
    std::condition_variable wake_;
    bool stopRequested_ = false;
    bool woken_ = false;
    // Readable from a stop request until the next start, for bodies that
    // wait on a descriptor.
    int stopSignal_ = -1;
    bool running_ = false;
    int result_ = 0;
    std::unique_ptr<std::thread> thread_;
};
