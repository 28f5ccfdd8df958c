#include "FuzzScratch.h"

#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// The id of a process that has ended and been reaped.
pid_t EndedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

std::string FolderOf(pid_t pid)
{
    return "varc-fuzz-" + std::to_string(pid) + "-a1B2c3";
}

} // namespace

// An aborted harness leaves its folder behind: the next one removes it,
// and leaves the folders of running harnesses and anything else alone.
TEST(FuzzScratch, FoldersOfEndedProcessesAreRemovedAndOthersStay)
{
    TestTempDir parent;
    const std::string ended = FolderOf(EndedProcess());
    const std::string stays[] = {FolderOf(getpid()),     FolderOf(getppid()),
                                 "varc-fuzz-Xy12Zq",     "varc-fuzz--a1B2c3",
                                 "varc-fuzz-12x-a1B2c3", "other-" + std::to_string(EndedProcess()) + "-a1B2c3"};
    std::filesystem::create_directory(parent.Path() / ended);
    std::filesystem::create_directory(parent.Path() / ended / "inner");
    for (const std::string& name : stays)
        std::filesystem::create_directory(parent.Path() / name);
    FuzzScratch::RemoveFoldersOfEndedProcesses(parent.Path().string());
    EXPECT_FALSE(std::filesystem::exists(parent.Path() / ended));
    for (const std::string& name : stays)
        EXPECT_TRUE(std::filesystem::is_directory(parent.Path() / name)) << name;
}

TEST(FuzzScratch, TheProcesssFolderCarriesItsId)
{
    const std::filesystem::path folder = std::filesystem::path(FuzzScratch::Folder()).parent_path();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(folder.filename().string().rfind("varc-fuzz-" + std::to_string(getpid()) + "-", 0), 0u) << folder;
}
