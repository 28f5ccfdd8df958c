/*
 * Checks how a thread object starts, is asked to stop, is waited for and reports its result. The
 * bodies are supplied by the tests and return distinct numbers, so a result shows which body ran
 * and how it ended. Atomic flags hold a body at a known point, which lets a test look at the
 * object while the thread is certainly running. Time limits are checked with a steady clock, which
 * changes of the system time do not affect.
 */
#include "QVThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <system_error>

namespace
{

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A worker whose body the test supplies.
class ScriptedThread : public QVThread
{
public:
    explicit ScriptedThread(std::function<int(ScriptedThread&)> body) : body_(std::move(body)) {}
    // Waits here and not just in the base destructor: body_ is destroyed once this destructor is
    // done, and Run may still be using it.
    ~ScriptedThread() override { Stop(true); }

protected:
    int Run() override { return body_(*this); }

private:
    std::function<int(ScriptedThread&)> body_;
};

// A worker whose thread can never be created.
class UncreatableThread : public ScriptedThread
{
public:
    // The body would return 1, so a result of 0 shows that it did not run.
    UncreatableThread() : ScriptedThread([](ScriptedThread&) { return 1; }) {}

protected:
    std::unique_ptr<std::thread> CreateThread() override
    {
        // The same exception type that the std::thread constructor throws when the system cannot
        // create a thread.
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
};

int PollUntilStopped(ScriptedThread& self)
{
    while (!self.IsStopRequested())
        std::this_thread::sleep_for(1ms);
    // A fixed value that tells a body ended by request from the idle result 0.
    return 7;
}

bool WaitUntilNotRunning(QVThread& thread)
{
    // The limit turns a thread that does not end into a failed test instead of a hang.
    const auto deadline = Clock::now() + 5s;
    while (thread.IsRunning() && Clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    return !thread.IsRunning();
}

} // namespace

TEST(QVThread, StopOfAThreadNeverStartedReturnsAtOnce)
{
    ScriptedThread thread(PollUntilStopped);
    const auto before = Clock::now();
    thread.Stop(true);
    EXPECT_LT(Clock::now() - before, 1s);
    EXPECT_FALSE(thread.IsRunning());
    // A stop without a run must leave no request behind.
    EXPECT_FALSE(thread.IsStopRequested());
    EXPECT_EQ(thread.GetResult(), 0);
}

TEST(QVThread, StopWithoutWaitOnlyAsksTheBody)
{
    std::atomic<bool> mayReturn{false};
    std::atomic<bool> sawRequest{false};
    ScriptedThread thread(
        [&](ScriptedThread& self)
        {
            PollUntilStopped(self);
            sawRequest = true;
            // Holds the body after it has seen the request, so that it is still running when the
            // test looks.
            while (!mayReturn)
                std::this_thread::sleep_for(1ms);
            return 3;
        });
    ASSERT_TRUE(thread.Start());
    thread.Stop(false);
    EXPECT_TRUE(thread.IsStopRequested());
    // Without this wait, the check below could pass merely because the body had not yet noticed
    // the request.
    while (!sawRequest)
        std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(thread.IsRunning());
    mayReturn = true;
    thread.Stop(true);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(thread.GetResult(), 3);
}

TEST(QVThread, StopWithWaitWaitsAsLongAsTheBodyRuns)
{
    std::atomic<bool> mayReturn{false};
    ScriptedThread thread(
        [&](ScriptedThread&)
        {
            while (!mayReturn) // never polls the request
                std::this_thread::sleep_for(1ms);
            return 5;
        });
    ASSERT_TRUE(thread.Start());
    // Taken before the releaser starts, so its 50 ms sleep lies wholly within the measured time
    // and the lower bound holds on a slow machine too.
    const auto before = Clock::now();
    std::thread releaser(
        [&]
        {
            std::this_thread::sleep_for(50ms);
            mayReturn = true;
        });
    thread.Stop(true);
    EXPECT_GE(Clock::now() - before, 50ms);
    releaser.join();
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(thread.GetResult(), 5);
}

// The end of the program waits for each thread within a limit, so that one
// that does not end cannot hold the end up for ever.
TEST(QVThread, WaitForEndGivesUpAtItsLimitWhileTheBodyRuns)
{
    std::atomic<bool> mayReturn{false};
    ScriptedThread thread(
        [&](ScriptedThread&)
        {
            while (!mayReturn)
                std::this_thread::sleep_for(1ms);
            return 2;
        });
    EXPECT_TRUE(thread.WaitForEnd(0ms)) << "none runs yet";
    ASSERT_TRUE(thread.Start());
    // The body ignores the request, so the wait below has to run into its limit.
    thread.Stop(false);
    const auto before = Clock::now();

    EXPECT_FALSE(thread.WaitForEnd(50ms));

    EXPECT_GE(Clock::now() - before, 50ms);
    mayReturn = true;
    // A wait that gave up must leave the thread joinable: a later one still sees the end and the
    // result.
    EXPECT_TRUE(thread.WaitForEnd(5s));
    EXPECT_EQ(thread.GetResult(), 2);
}

TEST(QVThread, ABodyThatReturnsAtOnceLeavesTheObjectNotRunningWithItsResult)
{
    ScriptedThread thread([](ScriptedThread&) { return 42; });
    ASSERT_TRUE(thread.Start());
    // No stop is requested: the object has to notice by itself that the body returned.
    EXPECT_TRUE(WaitUntilNotRunning(thread));
    EXPECT_EQ(thread.GetResult(), 42);
    EXPECT_FALSE(thread.IsStopRequested());
}

TEST(QVThread, StartEndsThePreviousRunFirst)
{
    std::atomic<int> runs{0};
    ScriptedThread thread(
        [&](ScriptedThread& self)
        {
            ++runs;
            // The first run gives 7 + 1 = 8, the second 7 + 2 = 9.
            return PollUntilStopped(self) + runs;
        });
    ASSERT_TRUE(thread.Start());
    ASSERT_TRUE(thread.Start());
    EXPECT_TRUE(thread.IsRunning());
    EXPECT_FALSE(thread.IsStopRequested());
    // The second body is still polling, so the result is that of the first run, which the second
    // Start stopped and waited for.
    EXPECT_EQ(thread.GetResult(), 8);
    thread.Stop(true);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(thread.GetResult(), 9);
}

TEST(QVThread, AFailedCreationIsReportedAndLeavesTheObjectIdle)
{
    UncreatableThread thread;
    EXPECT_FALSE(thread.Start());
    EXPECT_FALSE(thread.IsRunning());
    // Stopping after a failed start must return, although there is no thread to wait for.
    thread.Stop(true);
    EXPECT_EQ(thread.GetResult(), 0);
}
