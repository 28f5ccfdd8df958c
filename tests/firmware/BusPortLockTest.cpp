/*
 * Proves that a bus port lock shuts out a second process and that its file lies in a folder only
 * its owner can write. The first test forks a child before locking and steers it over two pipes:
 * one byte tells it to try for the lock, one byte back says it has it. The second test compares
 * this process's open descriptors before and after locking to find the file, then examines its
 * folder.
 */
#include "BusPortLock.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace
{

namespace fs = std::filesystem;

// Another test program on this machine. Started before this process takes
// the lock, so that it inherits no descriptor of it; on Ask it takes the
// lock and says so on a pipe, then ends.
class OtherLockHolder
{
public:
    OtherLockHolder()
    {
        if (pipe(ask_) != 0 || pipe(taken_) != 0)
            return;
        pid_ = fork();
        // The child never returns from this call, so it cannot run on into the test body; the
        // closes below are the parent's alone.
        if (pid_ == 0)
            TakeTheLockWhenAsked();
        close(ask_[0]);
        close(taken_[1]);
    }
    ~OtherLockHolder()
    {
        if (pid_ > 0)
        {
            // The child may still be blocked in its read or waiting for the lock, and it holds its
            // own copy of the ask pipe's write end, so closing ours would not wake it.
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(ask_[1]);
        close(taken_[0]);
    }
    OtherLockHolder(const OtherLockHolder&) = delete;
    OtherLockHolder& operator=(const OtherLockHolder&) = delete;

    bool Started() const { return pid_ > 0; }
    void Ask() const
    {
        const char go = 'G';
        EXPECT_EQ(write(ask_[1], &go, 1), 1);
    }
    bool TookTheLockWithin(int timeoutMs) const
    {
        // If the child dies without writing, the pipe reports a hang-up rather than POLLIN, which
        // counts as not taken.
        pollfd ready{taken_[0], POLLIN, 0};
        return poll(&ready, 1, timeoutMs) == 1 && (ready.revents & POLLIN) != 0;
    }

private:
    [[noreturn]] void TakeTheLockWhenAsked() const
    {
        char go = 0;
        if (read(ask_[0], &go, 1) != 1)
            _exit(1);
        BusPortLock lock;
        const char taken = 'L';
        _exit(write(taken_[1], &taken, 1) == 1 ? 0 : 1);
    }

    int ask_[2] = {-1, -1};
    int taken_[2] = {-1, -1};
    pid_t pid_ = -1;
};

// The files this process has open, by descriptor.
std::map<std::string, fs::path> OpenFiles()
{
    std::map<std::string, fs::path> files;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd"))
    {
        std::error_code error;
        const fs::path target = fs::read_symlink(entry.path(), error);
        if (!error)
            files[entry.path().filename().string()] = target;
    }
    return files;
}

// The file that the lock opened: one that was not open before it.
std::optional<fs::path> FileOpenedBy(const std::map<std::string, fs::path>& before,
                                     const std::map<std::string, fs::path>& after)
{
    for (const auto& [descriptor, target] : after)
    {
        const auto earlier = before.find(descriptor);
        // Descriptor numbers are reused: the lock may get one that was open on something else in
        // the earlier listing, so the targets are compared too.
        if (target.filename() == "varc-bus-48963.lock" && (earlier == before.end() || earlier->second != target))
            return target;
    }
    return std::nullopt;
}

TEST(BusPortLock, AnotherProgramWaitsUntilTheHolderLetsGo)
{
    OtherLockHolder other;
    ASSERT_TRUE(other.Started());
    auto lock = std::make_unique<BusPortLock>();
    other.Ask();
    // This wait has to run out in full, so it is short; the later one ends as soon as the byte
    // arrives, so its minute is only a ceiling.
    EXPECT_FALSE(other.TookTheLockWithin(500));
    lock.reset();
    EXPECT_TRUE(other.TookTheLockWithin(60000));
}

TEST(BusPortLock, TheLockFileLiesInAFolderOnlyThisUserCanWrite)
{
    const std::map<std::string, fs::path> before = OpenFiles();
    BusPortLock lock;
    const std::optional<fs::path> file = FileOpenedBy(before, OpenFiles());
    ASSERT_TRUE(file.has_value());
    struct stat folder
    {
    };
    // lstat does not follow a symbolic link, so a link standing in for the folder fails the
    // directory check.
    ASSERT_EQ(lstat(file->parent_path().c_str(), &folder), 0);
    EXPECT_TRUE(S_ISDIR(folder.st_mode));
    EXPECT_EQ(folder.st_uid, getuid());
    EXPECT_EQ(folder.st_mode & (S_IWGRP | S_IWOTH), 0u) << file->parent_path();
}

} // namespace
