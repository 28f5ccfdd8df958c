#include "DurableFile.h"
#include "SyscallKiller.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "TextFileWriter.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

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

// Every way a file is replaced by a new one renamed over it.
struct Replacer
{
    const char* name;
    std::function<bool(const std::string& path, const std::string& bytes)> replace;
};

const Replacer kReplacers[] = {
    {"DurableFile",
     [](const std::string& path, const std::string& bytes)
     {
         return DurableFile::Replace(path, bytes);
     }},
    {"TextFileWriter",
     [](const std::string& path, const std::string& bytes)
     {
         TextFileWriter file;
         return file.Open(path, TextFileWriter::replace) && file.Write(bytes) && file.Close();
     }},
};

struct stat StatusOf(const std::string& path)
{
    struct stat status = {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

// The process's file creation mask for the life of the object.
class Umask
{
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t old_;
};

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

// The replacement keeps what the user set on the file, whatever the mask
// would give a new file: a document kept private stays private, one shared
// with the group stays shared. A file that was not there gets the mode of
// any new file.
TEST(DurableFile, EveryReplacementKeepsTheModeOfTheFileItReplaces)
{
    const Umask mask(022);
    for (const Replacer& replacer : kReplacers)
    {
        TestTempDir dir;
        for (const mode_t mode : {0600, 0640, 0664, 0400})
        {
            SCOPED_TRACE(testing::Message() << replacer.name << " mode " << std::oct << mode);
            const std::string path = dir.File("doc" + std::to_string(mode) + ".vrc");
            WriteWholeFile(path, kOldBytes);
            ASSERT_EQ(::chmod(path.c_str(), mode), 0);
            ASSERT_TRUE(replacer.replace(path, kNewBytes));
            EXPECT_EQ(ReadWholeFile(path), kNewBytes);
            EXPECT_EQ(StatusOf(path).st_mode & 07777, mode);
        }
        const std::string fresh = dir.File("new.vrc");
        ASSERT_TRUE(replacer.replace(fresh, kNewBytes));
        EXPECT_EQ(StatusOf(fresh).st_mode & 07777, 0644u) << replacer.name;
    }
}

// Owner and group can be kept only by a process that may give them.
TEST(DurableFile, AReplacementKeepsTheOwnerAndGroupWherePermitted)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser may give a file to another owner";
    constexpr uid_t kOwner = 4321;
    constexpr gid_t kGroup = 4322;
    for (const Replacer& replacer : kReplacers)
    {
        TestTempDir dir;
        const std::string path = dir.File("doc.vrc");
        WriteWholeFile(path, kOldBytes);
        ASSERT_EQ(::chown(path.c_str(), kOwner, kGroup), 0);
        ASSERT_EQ(::chmod(path.c_str(), 02640), 0);
        ASSERT_TRUE(replacer.replace(path, kNewBytes)) << replacer.name;
        const struct stat status = StatusOf(path);
        EXPECT_EQ(status.st_uid, kOwner) << replacer.name;
        EXPECT_EQ(status.st_gid, kGroup) << replacer.name;
        EXPECT_EQ(status.st_mode & 07777, 02640u) << replacer.name << ": the set-group-id bit survives the chown";
    }
}

// A path that is a symbolic link (absolute, relative, a chain of links, or
// one whose target is not there yet) stays a link: the new bytes go to the
// file it leads to, which keeps its mode, and nothing is left beside either.
TEST(DurableFile, AReplacementThroughALinkWritesTheTargetAndTheLinkStaysALink)
{
    for (const Replacer& replacer : kReplacers)
    {
        TestTempDir dir;
        const fs::path real = dir.Path() / "real";
        const fs::path links = dir.Path() / "links";
        fs::create_directories(real);
        fs::create_directories(links);
        const struct
        {
            const char* link;
            std::string leadsTo;
            const char* target;
        } cases[] = {
            {"absolute.vrc", (real / "a.vrc").string(), "a.vrc"},
            {"relative.vrc", "../real/b.vrc", "b.vrc"},
            {"chain.vrc", "relative.vrc", "b.vrc"},
            {"dangling.vrc", "../real/c.vrc", "c.vrc"},
        };
        WriteWholeFile((real / "a.vrc").string(), kOldBytes);
        WriteWholeFile((real / "b.vrc").string(), kOldBytes);
        ASSERT_EQ(::chmod((real / "b.vrc").c_str(), 0600), 0);
        for (const auto& test : cases)
            fs::create_symlink(test.leadsTo, links / test.link);
        for (const auto& test : cases)
        {
            SCOPED_TRACE(testing::Message() << replacer.name << " " << test.link);
            const std::string bytes = kNewBytes + test.link;
            ASSERT_TRUE(replacer.replace((links / test.link).string(), bytes));
            EXPECT_TRUE(fs::is_symlink(links / test.link));
            EXPECT_EQ(fs::read_symlink(links / test.link).string(), test.leadsTo);
            EXPECT_EQ(ReadWholeFile((real / test.target).string()), bytes);
        }
        EXPECT_EQ(StatusOf((real / "b.vrc").string()).st_mode & 07777, 0600u) << replacer.name;
        EXPECT_EQ(FolderEntries(real), (std::vector<std::string>{"a.vrc", "b.vrc", "c.vrc"})) << replacer.name;
        EXPECT_EQ(FolderEntries(links),
                  (std::vector<std::string>{"absolute.vrc", "chain.vrc", "dangling.vrc", "relative.vrc"}))
            << replacer.name;
    }
}
