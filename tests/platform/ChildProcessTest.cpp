/*
 * Checks with real programs how ChildProcess finds an executable and how it ends a child that
 * ignores SIGTERM. The lookup test changes PATH for the whole process and restores it as its last
 * step.
 */
#include "ChildProcess.h"
#include "ConditionWait.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

TEST(ChildProcess, FindsProgramsByPathByNameAndInTheSystemFolders)
{
    TestTempDir dir;
    const std::string own = dir.File("tool");
    WriteWholeFile(own, "#!/bin/sh\n");
    std::filesystem::permissions(own, std::filesystem::perms::owner_all);
    const std::string plain = dir.File("plain");
    WriteWholeFile(plain, "not a program");
    // Copied into a string, since the pointer from getenv may no longer be valid after setenv.
    const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    setenv("PATH", dir.Path().c_str(), 1);
    EXPECT_EQ(ChildProcess::FindProgram("tool"), own);
    EXPECT_EQ(ChildProcess::FindProgram(own), own);
    // Only tool was given execute permission, so plain is found neither by name in PATH nor by its
    // full path.
    EXPECT_EQ(ChildProcess::FindProgram("plain"), "");
    EXPECT_EQ(ChildProcess::FindProgram(plain), "");
    EXPECT_EQ(ChildProcess::FindProgram("no-such-program"), "");
    EXPECT_EQ(ChildProcess::FindProgram(""), "");
    // A server in /usr/sbin is found although PATH lacks that folder.
    EXPECT_EQ(ChildProcess::FindProgram("rpcbind"), "/usr/sbin/rpcbind") << "installed by scripts/install-deps.sh";
    setenv("PATH", path.c_str(), 1);
}

TEST(ChildProcess, AProgramThatIgnoresTheStopRequestIsKilledAfterTheGraceTime)
{
    TestTempDir dir;
    ChildProcess child;
    // The program says it is ready once it ignores SIGTERM.
    ASSERT_TRUE(
        child.Start({"/bin/sh", "-c", "trap '' TERM; echo ready; while :; do sleep 1; done"}, dir.File("child.log")));
    const pid_t pid = child.Pid();
    ASSERT_TRUE(child.IsRunning());
    // Without this wait the stop request could arrive before the trap is set and end the shell at
    // once, well inside the grace time.
    ASSERT_TRUE(WaitForCondition([&] { return !ReadWholeFile(dir.File("child.log")).empty(); }));
    const auto asked = std::chrono::steady_clock::now();
    child.Stop(std::chrono::milliseconds(100));
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(100));
    EXPECT_FALSE(child.IsRunning());
    // Signal 0 only asks whether the process exists, and a killed child that was not waited for
    // would still exist.
    EXPECT_NE(kill(pid, 0), 0) << "ended and reaped";
    EXPECT_FALSE(child.Start({dir.File("missing")}, dir.File("missing.log")));
    EXPECT_FALSE(child.IsRunning());
}
