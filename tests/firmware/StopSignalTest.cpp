/*
 * Raises real signals in the test process and reads their effect from the global runFlag. The
 * fixture saves the old handlers before installing zebqj's, since they could not be recovered
 * afterwards.
 */
#include "zebqj.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>

namespace
{

// zebqj's stop signals installed in the test process, the previous
// handlers put back afterwards.
class StopSignalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int signalNumber : kSignals)
            sigaction(signalNumber, nullptr, &saved_[signalNumber]);
        ZEBQJ_SignalsInstall();
    }

    void TearDown() override
    {
        for (const auto& [signalNumber, action] : saved_)
            sigaction(signalNumber, &action, nullptr);
        runFlag = 1;
    }

    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGPIPE};
    std::map<int, struct sigaction> saved_;
};

TEST_F(StopSignalTest, StopEndsARunningLoopButKeepsAHardResetAlreadyAskedFor)
{
    for (int signalNumber : {SIGTERM, SIGINT})
    {
        runFlag = 1;
        raise(signalNumber);
        EXPECT_EQ(runFlag, 0) << signalNumber;

        runFlag = 1;
        PanelShutdownWithReset();
        raise(signalNumber);
        // The reset request has set runFlag to -1, and a stop signal must not turn that into the
        // plain stop value 0.
        EXPECT_EQ(runFlag, -1) << "the reset goes ahead, signal " << signalNumber;
    }
    // Without a handler, SIGPIPE would end the test process here.
    raise(SIGPIPE);
    EXPECT_EQ(runFlag, -1);
}

} // namespace
