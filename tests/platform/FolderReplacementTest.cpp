#include "ShellFolder.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace
{

namespace fs = std::filesystem;

// One folder's state: absent, or the generation its one file holds.
struct LeftByKill
{
    const char* name;
    const char* folder;
    const char* fresh;
    const char* old;
    const char* finished;
};

void MakeGeneration(const fs::path& folder, const char* generation)
{
    if (generation == nullptr)
        return;
    fs::create_directories(folder);
    WriteWholeFile((folder / "store.dat").string(), generation);
}

std::string Generation(const fs::path& folder)
{
    return fs::exists(folder) ? ReadWholeFile((folder / "store.dat").string()) : "absent";
}

// A test folder on the memory file system, when that is another disk than
// the one the test's own folder lies on; none otherwise.
std::unique_ptr<TestTempDir> FolderOnAnotherDisk(const fs::path& besides)
{
    const char* before = std::getenv("TMPDIR");
    const std::optional<std::string> kept = before != nullptr ? std::optional<std::string>(before) : std::nullopt;
    setenv("TMPDIR", "/dev/shm", 1);
    std::unique_ptr<TestTempDir> other;
    struct stat memory = {};
    struct stat own = {};
    if (::stat("/dev/shm", &memory) == 0 && ::stat(besides.c_str(), &own) == 0 && memory.st_dev != own.st_dev)
        other = std::make_unique<TestTempDir>();
    if (kept)
        setenv("TMPDIR", kept->c_str(), 1);
    else
        unsetenv("TMPDIR");
    return other;
}

} // namespace

// What a kill at each step of a replacement leaves ("<folder>.new" built,
// the folder renamed "<folder>.old", the new one renamed into its place, the
// old one deleted), and the generation the folder then holds.
TEST(FolderReplacement, AnInterruptedReplacementEndsWithTheNewestCompleteGeneration)
{
    const LeftByKill cases[] = {
        {"while the new folder is built", "1", "2-partial", nullptr, "1"},
        {"after the folder was set aside", nullptr, "2", "1", "2"},
        {"after the new folder took its place", "2", nullptr, "1", "2"},
        {"while a folder moved in is renamed", nullptr, nullptr, "1", "1"},
        {"while the first folder is built", nullptr, "1-partial", nullptr, "absent"},
        {"never", "1", nullptr, nullptr, "1"},
    };
    for (const LeftByKill& left : cases)
    {
        TestTempDir dir;
        const fs::path folder = dir.Path() / "varcdatastore";
        MakeGeneration(folder, left.folder);
        MakeGeneration(folder.string() + ".new", left.fresh);
        MakeGeneration(folder.string() + ".old", left.old);
        ShellFolder::FinishReplacement(folder.string());
        EXPECT_EQ(Generation(folder), left.finished) << left.name;
        EXPECT_FALSE(fs::exists(folder.string() + ".new")) << left.name;
        EXPECT_FALSE(fs::exists(folder.string() + ".old")) << left.name;
    }
}

// A folder replaced with a copy holds exactly the copied files; a copy that
// fails leaves it as it was.
TEST(FolderReplacement, AReplacementTakesTheWholeCopyOrNothing)
{
    TestTempDir dir;
    const fs::path source = dir.Path() / "varcdatastore";
    const fs::path target = dir.Path() / "varcdatastore_copy";
    MakeGeneration(source, "2");
    MakeGeneration(target, "1");
    WriteWholeFile((target / "only-in-target").string(), "x");
    EXPECT_EQ(ShellFolder::ReplaceWithCopy((dir.Path() / "missing").string(), target.string()) != 0, true);
    EXPECT_EQ(Generation(target), "1");
    EXPECT_TRUE(fs::exists(target / "only-in-target"));
    EXPECT_EQ(ShellFolder::ReplaceWithCopy(source.string(), target.string()), 0);
    EXPECT_EQ(Generation(target), "2");
    EXPECT_FALSE(fs::exists(target / "only-in-target"));
    EXPECT_TRUE(ShellFolder::HoldSameFiles(source.string(), target.string()));
    EXPECT_TRUE(ShellFolder::MoveInPlaceOf(target.string(), source.string()));
    EXPECT_EQ(Generation(source), "2");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// A folder reached through a link is replaced where the link leads, and a
// kill while the folder there was set aside is finished there too: the link
// stays a link to the newest complete generation.
TEST(FolderReplacement, AFolderReachedThroughALinkIsReplacedWhereTheLinkLeads)
{
    TestTempDir dir;
    const fs::path source = dir.Path() / "source";
    const fs::path target = dir.Path() / "disk" / "store";
    const fs::path link = dir.Path() / "varcdatastore";
    MakeGeneration(source, "2");
    MakeGeneration(target, "1");
    fs::create_symlink("disk/store", link);
    EXPECT_EQ(ShellFolder::ReplaceWithCopy(source.string(), link.string()), 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Generation(target), "2");

    MakeGeneration(source, "3");
    fs::rename(target, target.string() + ".old");
    fs::copy(source, target.string() + ".new");
    ShellFolder::FinishReplacement(link.string());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Generation(target), "3");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path() / "disk"), fs::directory_iterator()), 1);
}

// The working copy taken back into the store, and deleted, through links:
// the folders where the links lead are the ones moved and deleted, and both
// links stay links.
TEST(FolderReplacement, AFolderMovedOrDeletedThroughALinkLeavesTheLinkInPlace)
{
    TestTempDir dir;
    const fs::path store = dir.Path() / "disk" / "store";
    const fs::path copy = dir.Path() / "disk" / "copy";
    const fs::path storeLink = dir.Path() / "varcdatastore";
    const fs::path copyLink = dir.Path() / "varcdatastore_copy";
    MakeGeneration(store, "2");
    MakeGeneration(copy, "1");
    fs::create_symlink("disk/store", storeLink);
    fs::create_symlink("disk/copy", copyLink);
    EXPECT_TRUE(ShellFolder::MoveInPlaceOf(copyLink.string(), storeLink.string()));
    EXPECT_EQ(Generation(store), "1");
    EXPECT_FALSE(fs::exists(copy));

    EXPECT_EQ(ShellFolder::ReplaceWithCopy(storeLink.string(), copyLink.string()), 0);
    EXPECT_EQ(Generation(copy), "1");
    EXPECT_TRUE(ShellFolder::DeleteTree(copyLink.string()));
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(fs::is_symlink(storeLink));
    EXPECT_TRUE(fs::is_symlink(copyLink));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path() / "disk"), fs::directory_iterator()), 1);
}

// A store on another disk than its working copy cannot take the copy's
// place by a rename: it is replaced with a copy of it as one step, and the
// working copy goes only then, whole, under a name no open offers.
TEST(FolderReplacement, AFolderMovedInPlaceOfOneOnAnotherDiskIsCopiedThere)
{
    TestTempDir dir;
    const std::unique_ptr<TestTempDir> disk = FolderOnAnotherDisk(dir.Path());
    if (!disk)
        GTEST_SKIP() << "no second disk to put the store on";
    const fs::path store = disk->Path() / "store";
    const fs::path storeLink = dir.Path() / "varcdatastore";
    const fs::path copy = dir.Path() / "varcdatastore_copy";
    MakeGeneration(store, "2");
    MakeGeneration(copy, "1");
    ASSERT_EQ(::chmod(store.c_str(), 0750), 0);
    fs::create_symlink(store, storeLink);

    EXPECT_TRUE(ShellFolder::MoveInPlaceOf(copy.string(), storeLink.string()));
    EXPECT_EQ(Generation(store), "1");
    EXPECT_EQ(fs::status(store).permissions() & fs::perms::all, fs::perms(0750));
    EXPECT_TRUE(fs::is_symlink(storeLink));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(disk->Path()), fs::directory_iterator()), 1);
}
