/*
 * Drives a worker thread through a recording routine and a settable clock, so a test decides how
 * long a run lasts and when a minute has passed. Requests show up in two flags of the application
 * data, which the fixture clears first and the tests then poll to learn that the worker is done.
 * The worker calls the routine while the test thread reads its record, so what they share is
 * locked or atomic. A held routine has to be released before the worker is stopped.
 */
#include "CProgramDeviceThread.h"
#include "CVarcAppData.h"
#include "TransferFixture.h"

#include <atomic>
#include <condition_variable>

namespace
{

// A program-all routine that records its runs and can be held inside one.
class RecordingRoutine
{
public:
    void operator()(int panelsOnly)
    {
        // A unique_lock, because the wait below gives the lock up while it blocks; otherwise Runs
        // and Release could not get in during a held run.
        std::unique_lock<std::mutex> guard(lock_);
        // Recorded before the wait, so a test can see that a run has begun while it is still held.
        runs_.push_back(panelsOnly);
        released_.wait(guard, [this] { return !holding_; });
    }
    std::vector<int> Runs() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return runs_;
    }
    void Hold()
    {
        std::lock_guard<std::mutex> guard(lock_);
        holding_ = true;
    }
    void Release()
    {
        std::lock_guard<std::mutex> guard(lock_);
        holding_ = false;
        released_.notify_all();
    }

private:
    mutable std::mutex lock_;
    std::condition_variable released_;
    bool holding_ = false;
    std::vector<int> runs_;
};

class CProgramDeviceThreadTest : public testing::Test
{
protected:
    CProgramDeviceThreadTest()
    {
        TheAppData().sendAllRequested = 0;
        TheAppData().panelsOnlyRequested = 0;
        worker.SetPassInterval(std::chrono::milliseconds(2));
        worker.SetProgramAllRoutine([this](int panelsOnly) { routine(panelsOnly); });
        worker.SetClock([this]
                        { return CProgramDeviceThread::Clock::time_point(std::chrono::seconds(seconds.load())); });
    }
    ~CProgramDeviceThreadTest() override
    {
        // Released first: a run still held would not return, and a stop that waits for the thread
        // would hang.
        routine.Release();
        worker.Stop(true);
    }

    static bool Idle() { return TheAppData().sendAllRequested == 0 && TheAppData().panelsOnlyRequested == 0; }

    // Declared before the worker and so destroyed after it, since the worker's clock and routine
    // callbacks use these members.
    std::atomic<long> seconds{1000};
    RecordingRoutine routine;
    CProgramDeviceThread worker;
};

} // namespace

TEST_F(CProgramDeviceThreadTest, ProgramAllRunsBeforePanelsOnlyWhenBothAreRequested)
{
    // Asked for in the opposite order and before the start, so {0, 1} comes from the kind of
    // request, not its arrival.
    worker.Request(1);
    worker.Request(0);
    ASSERT_TRUE(worker.Start());
    ASSERT_TRUE(WaitUntil(Idle));
    EXPECT_EQ(routine.Runs(), (std::vector<int>{0, 1}));
}

TEST_F(CProgramDeviceThreadTest, RequestRaisedDuringARunIsAbsorbedByIt)
{
    routine.Hold();
    worker.Request(0);
    ASSERT_TRUE(worker.Start());
    // The run has to be under way before the next two requests, or they would merge with the first
    // one before it starts.
    ASSERT_TRUE(WaitUntil([&] { return routine.Runs().size() == 1; }));
    worker.Request(0);
    worker.Request(0);
    routine.Release();
    ASSERT_TRUE(WaitUntil(Idle));
    worker.Request(1);
    ASSERT_TRUE(WaitUntil(Idle));
    EXPECT_EQ(routine.Runs(), (std::vector<int>{0, 1}));
}

TEST_F(CProgramDeviceThreadTest, AutomaticCycleRunsAtOnceThenEveryInterval)
{
    ASSERT_TRUE(worker.SetInterval(1));
    ASSERT_TRUE(worker.Start());
    worker.SetAutoProgram(true);
    ASSERT_TRUE(WaitUntil([&] { return routine.Runs().size() == 1; }));
    seconds += 30;
    worker.SetAutoProgram(true); // already on: the due time stays at 60 s after the start
    // The clock stands at 1059, one second short of 1060. The panels-only run shows that the
    // worker passed without finding the cycle due.
    seconds += 29;
    worker.Request(1);
    ASSERT_TRUE(WaitUntil([&] { return routine.Runs().size() == 2; }));
    EXPECT_EQ(routine.Runs().back(), 1);
    seconds += 1;
    ASSERT_TRUE(WaitUntil([&] { return routine.Runs().size() == 3; }));
    EXPECT_EQ(routine.Runs().back(), 0);

    worker.SetAutoProgram(false);
    EXPECT_FALSE(worker.IsAutoProgramOn());
    seconds += 600;
    worker.Request(1);
    ASSERT_TRUE(WaitUntil([&] { return routine.Runs().size() == 4; }));
    EXPECT_EQ(routine.Runs().back(), 1);
}

TEST_F(CProgramDeviceThreadTest, IntervalsUnderOneMinuteAreRefused)
{
    EXPECT_EQ(worker.GetInterval(), 10);
    EXPECT_FALSE(worker.SetInterval(0));
    EXPECT_FALSE(worker.SetInterval(-5));
    EXPECT_EQ(worker.GetInterval(), 10);
    EXPECT_TRUE(worker.SetInterval(1));
    EXPECT_EQ(worker.GetInterval(), 1);
}

TEST_F(CProgramDeviceThreadTest, ARequestWakesTheWaitingWorkerAtOnce)
{
    // The clock is looked at once an hour: only the request can wake it.
    worker.SetPassInterval(std::chrono::hours(1));
    // The first run brings the worker to its hour-long wait, so the timed request below meets a
    // waiting thread.
    worker.Request(0);
    ASSERT_TRUE(worker.Start());
    ASSERT_TRUE(WaitUntil([&] { return routine.Runs().size() == 1; }));
    ASSERT_TRUE(WaitUntil(Idle));
    const auto asked = std::chrono::steady_clock::now();
    worker.Request(1);
    ASSERT_TRUE(WaitUntil([&] { return routine.Runs().size() == 2; }));
    // Far under the hour; generous for a loaded machine under the sanitizers.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5));
    EXPECT_EQ(routine.Runs().back(), 1);
}
