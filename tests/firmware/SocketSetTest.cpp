/*
 * Exercises the shared select sets: which handles the read set accepts, how it keeps their order,
 * and when a wait on it ends. Each test starts with InitializeSelects because the sets are global.
 */
#include "socketSet.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace
{

TEST(SocketSets, HandlesAreHeldOnceInOrderUpToSixtyFour)
{
    InitializeSelects();
    AddToSelectsRead(0);
    AddToSelectsRead(-3);
    EXPECT_EQ(activeFDSetRead.count, 0);
    // The 70 handles are offered twice each; the first 64, 100 to 163, fill the set.
    for (int handle = 100; handle < 170; handle++)
    {
        AddToSelectsRead(handle);
        AddToSelectsRead(handle);
    }
    ASSERT_EQ(activeFDSetRead.count, 64);
    EXPECT_EQ(activeFDSetRead.handles[63], 163);
    RemoveFromSelectsRead(101);
    EXPECT_EQ(activeFDSetRead.count, 63);
    EXPECT_EQ(activeFDSetRead.handles[0], 100);
    EXPECT_EQ(activeFDSetRead.handles[1], 102);
    AddToSelectsRead(101);
    // The freed place is closed up and 101 goes to the end, so the order is that of adding, not of
    // value.
    EXPECT_EQ(activeFDSetRead.handles[63], 101);
    EXPECT_EQ(activeFDSetWrite.count, 0);
}

TEST(SocketSets, WaitEndsWhenASocketIsReadableOrAfterTheTime)
{
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    InitializeSelects();
    AddToSelectsRead(fds[0]);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitOnSelects(10000, 0), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(9));
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    EXPECT_EQ(WaitOnSelects(0, 5), 1);
    RemoveFromSelectsRead(fds[0]);
    close(fds[0]);
    close(fds[1]);
}

} // namespace
