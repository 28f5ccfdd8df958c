#pragma once

#include "QVThread.h"

#include <chrono>
#include <functional>
#include <mutex>

// The programming worker: it runs the document's program-all routine as
// soon as a send-to-all or panels-only request is made, so that
// programming the whole installation never blocks the user interface, and
// it raises the send-to-all request itself on the automatic cycle. It
// sleeps until a request wakes it; only while the automatic cycle is on
// does it also look at the clock, once per pass interval.
class CProgramDeviceThread : public QVThread
{
public:
    using Clock = std::chrono::steady_clock;
    // Runs with 0 for a program-all request, 1 for panels only.
    using ProgramAllRoutine = std::function<void(int panelsOnly)>;

    static constexpr int kDefaultIntervalMinutes = 10;

    CProgramDeviceThread() = default;
    ~CProgramDeviceThread() override { Stop(true); }

    void SetProgramAllRoutine(ProgramAllRoutine routine);
    // Raises the program-all (0) or panels-only (1) request and wakes the
    // worker for it.
    void Request(int panelsOnly);
    // Switching on while on keeps the due time; switching on makes the first
    // program-all due at once.
    void SetAutoProgram(bool on);
    bool IsAutoProgramOn() const;
    // Intervals under one minute are refused (false, nothing changes).
    bool SetInterval(int minutes);
    int GetInterval() const;

    // Test seams: the time between looks at the automatic cycle's clock
    // and the clock.
    void SetPassInterval(std::chrono::milliseconds interval);
    void SetClock(std::function<Clock::time_point()> clock);

protected:
    int Run() override;

private:
    void RunRequested();
    void AdvanceAutoCycle();
    void WaitForNextPass();
    Clock::time_point Now() const;

    mutable std::mutex lock_;
    Clock::time_point nextDue_{};
    int intervalMinutes_ = kDefaultIntervalMinutes;
    bool autoProgram_ = false;
    ProgramAllRoutine routine_;
    std::chrono::milliseconds passInterval_{2000};
    std::function<Clock::time_point()> clock_;
};
