#include "DurableFile.h"
#include "SyscallKiller.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

namespace
{

namespace fs = std::filesystem;

const std::string kOldBytes = std::string(3000, 'o');
const std::string kNewBytes = std::string(5000, 'n');

std::vector<std::string> FolderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// A file replaced by one killed on entry to any of the calls of the
// replacement holds its old bytes or its new ones, never fewer.
TEST(DurableFile, AKillAtAnyCallOfAReplacementLeavesTheOldBytesOrTheNew)
{
    if (!SyscallKiller::Available())
        GTEST_SKIP() << "this machine lets no process trace its child";
    TestTempDir dir;
    const std::string path = dir.File("doc.vrc");
    const auto replace = [&]
    {
        SyscallKiller::Arm();
        _exit(DurableFile::Replace(path, kNewBytes) ? 0 : 1);
    };
    WriteWholeFile(path, kOldBytes);
    const SyscallKiller::Run whole = SyscallKiller::RunChild(replace, 0, true);
    ASSERT_EQ(whole.exitCode, 0);
    ASSERT_GE(whole.calls.size(), 4u) << "a new file written, flushed, renamed, its folder flushed";
    for (size_t call = 1; call <= whole.calls.size(); ++call)
    {
        WriteWholeFile(path, kOldBytes);
        ASSERT_TRUE(SyscallKiller::RunChild(replace, call, false).killed);
        const std::string found = ReadWholeFile(path);
        EXPECT_TRUE(found == kOldBytes || found == kNewBytes)
            << "killed at " << whole.calls[call - 1] << ": " << found.size() << " bytes";
    }
}

// A write that fails (here a file size limit, as a full disk fails it) is
// told and leaves the file as it was, with nothing beside it.
TEST(DurableFile, AFailedWriteIsToldAndLeavesTheFileAsItWas)
{
    TestTempDir dir;
    const std::string path = dir.File("doc.vrc");
    WriteWholeFile(path, kOldBytes);
    const SyscallKiller::Run run = SyscallKiller::RunChild(
        [&]
        {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit small{100, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &small);
            _exit(DurableFile::Replace(path, kNewBytes) ? 0 : 1);
        },
        0, false);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(ReadWholeFile(path), kOldBytes);
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"doc.vrc"});
    EXPECT_TRUE(DurableFile::Replace(path, kNewBytes));
    EXPECT_EQ(ReadWholeFile(path), kNewBytes);
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"doc.vrc"});
}
