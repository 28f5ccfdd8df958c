/*
 * Runs the program-all routine on a worker thread whenever one of two request flags in the shared
 * application data is set. Each pass serves the flags, lets the automatic cycle raise the
 * send-to-all flag when it is due, then sleeps until woken or until the pass time is over. The
 * settings are guarded by lock_, which is released while the routine or a substitute clock runs.
 */
#include "CProgramDeviceThread.h"

#include "CVarcAppData.h"

void CProgramDeviceThread::SetProgramAllRoutine(ProgramAllRoutine routine)
{
    std::lock_guard<std::mutex> guard(lock_);
    routine_ = std::move(routine);
}

void CProgramDeviceThread::Request(int panelsOnly)
{
    (panelsOnly != 0 ? TheAppData().panelsOnlyRequested : TheAppData().sendAllRequested) = 1;
    // Comes after the flag is set, so that the woken pass finds the request.
    Wake();
}

void CProgramDeviceThread::SetAutoProgram(bool on)
{
    // Read before locking, because Now takes lock_ itself and the mutex is not recursive.
    const Clock::time_point now = Now();
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (on && !autoProgram_)
            nextDue_ = now;
        autoProgram_ = on;
    }
    Wake();
}

bool CProgramDeviceThread::IsAutoProgramOn() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return autoProgram_;
}

bool CProgramDeviceThread::SetInterval(int minutes)
{
    if (minutes < 1)
        return false;
    std::lock_guard<std::mutex> guard(lock_);
    // The due time already set stays; the new length counts from the next time the cycle advances.
    intervalMinutes_ = minutes;
    return true;
}

int CProgramDeviceThread::GetInterval() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return intervalMinutes_;
}

void CProgramDeviceThread::SetPassInterval(std::chrono::milliseconds interval)
{
    std::lock_guard<std::mutex> guard(lock_);
    passInterval_ = interval;
}

void CProgramDeviceThread::SetClock(std::function<Clock::time_point()> clock)
{
    std::lock_guard<std::mutex> guard(lock_);
    clock_ = std::move(clock);
}

CProgramDeviceThread::Clock::time_point CProgramDeviceThread::Now() const
{
    std::function<Clock::time_point()> clock;
    {
        std::lock_guard<std::mutex> guard(lock_);
        clock = clock_;
    }
    return clock ? clock() : Clock::now();
}

int CProgramDeviceThread::Run()
{
    while (!IsStopRequested())
    {
        RunRequested();
        // A request raised here is served by RunRequested at the start of the next pass, after the
        // sleep.
        AdvanceAutoCycle();
        WaitForNextPass();
    }
    return 0;
}

// A flag is cleared only once its run has returned, so a request raised
// again during the run is absorbed by it.
void CProgramDeviceThread::RunRequested()
{
    ProgramAllRoutine routine;
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Copied so that a long run does not hold the lock and block the setters.
        routine = routine_;
    }
    CVarcAppData& app = TheAppData();
    if (app.sendAllRequested != 0)
    {
        // Without a routine the request is still cleared, so it does not linger until one is set.
        if (routine)
            routine(0);
        app.sendAllRequested = 0;
    }
    if (app.panelsOnlyRequested != 0)
    {
        if (routine)
            routine(1);
        app.panelsOnlyRequested = 0;
    }
}

void CProgramDeviceThread::AdvanceAutoCycle()
{
    const Clock::time_point now = Now();
    std::lock_guard<std::mutex> guard(lock_);
    if (!autoProgram_ || now < nextDue_)
        return;
    TheAppData().sendAllRequested = 1;
    // Counts from the old due time, not from now, so late looks do not shift the cycle: due at
    // 12:00 and seen at 12:00:02 with 10 minutes gives 12:10. After a long run it moves one
    // interval per pass until it has caught up.
    nextDue_ += std::chrono::minutes(intervalMinutes_);
}

// Without the automatic cycle nothing but a request or a stop has to wake
// the worker; the day-long pause only bounds the wait.
void CProgramDeviceThread::WaitForNextPass()
{
    std::chrono::milliseconds pass = std::chrono::hours(24);
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (autoProgram_)
            pass = passInterval_;
    }
    SleepUntilWoken(pass);
}
