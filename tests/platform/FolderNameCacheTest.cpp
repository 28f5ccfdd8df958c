/*
 * Holds a cache of folder listings to the answers of a plain directory scan while the folders
 * change under it. Tests fill a folder with enough names to be kept, ask once so that the listing
 * is read, change the folder from this process or a child, and ask again. Caches built with a
 * small bound also have their count of kept names checked. Tests that pass no cache share the
 * process-wide instance, so each works in a temporary folder of its own.
 */
#include "FolderNameCache.h"
#include "PathMapping.h"

#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace
{

// What a fresh read of the folder answers: the first name in byte order
// that equals name but for ASCII case.
std::string ScanForVariant(const fs::path& folder, const std::string& name)
{
    const auto lower = [](std::string text)
    {
        // The cast to unsigned char matters: tolower is undefined for negative values, which a
        // plain char above 0x7F can have.
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    std::string best;
    for (const auto& entry : fs::directory_iterator(folder))
    {
        const std::string found = entry.path().filename().string();
        // An exact match gets no preference here. With "AB.cd" and "ab.cd" both in the folder, a
        // question for "ab.cd" is answered "AB.cd", because capitals come first in byte order.
        if (lower(found) == lower(name) && (best.empty() || found < best))
            best = found;
    }
    // A name without any variant comes back as it was asked, so the caller cannot tell a missing
    // name from an exact one by the answer alone.
    return best.empty() ? name : best;
}

constexpr int kLargeFolderNames = 150;

void AddFiles(const fs::path& folder, const std::string& prefix, int count)
{
    for (int file = 0; file < count; ++file)
        close(creat((folder / (prefix + std::to_string(file) + ".conf")).c_str(), 0644));
}

// A folder large enough to be kept between questions.
fs::path MakeLargeFolder(const TestTempDir& dir, const std::string& name = "Transfer", int names = kLargeFolderNames)
{
    const fs::path folder = dir.Path() / name;
    fs::create_directory(folder);
    AddFiles(folder, "P", names);
    return folder;
}

// One of the 16 case forms of "ab.cd".
std::string CaseForm(unsigned form)
{
    std::string name = "ab.cd";
    // Index 2 is the dot, which has no case. Form 5 has bits 0 and 2 set, so it raises the letters
    // at 0 and 3 and gives "Ab.Cd".
    const size_t letters[] = {0, 1, 3, 4};
    for (size_t bit = 0; bit < 4; ++bit)
        if ((form & (1u << bit)) != 0)
            name[letters[bit]] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[letters[bit]])));
    return name;
}

std::string Variant(const fs::path& folder, const std::string& name,
                    FolderNameCache& cache = FolderNameCache::Instance())
{
    return cache.FindCaseVariant(folder.string(), name);
}

int MaxQueuedNotices()
{
    std::ifstream limit("/proc/sys/fs/inotify/max_queued_events");
    // Stays in force when the limit file cannot be opened, since reading from a failed stream
    // leaves the variable alone.
    int count = 16384;
    limit >> count;
    return count;
}

} // namespace

// Files, folders and renames made behind the cache's back, in any order,
// never make it answer other than a fresh read of the folder; nor in a
// cache whose bound the folder's names cross back and forth.
TEST(FolderNameCache, AnswersAsAFreshReadWhateverChangesTheFolder)
{
    // The bound is 158 names. The folder starts with 150 and can gain up to 16 case forms, so the
    // ninth form present crosses the bound and a removal crosses back.
    constexpr size_t kBound = kLargeFolderNames + 8;
    FolderNameCache atTheBound(kBound);
    for (FolderNameCache* cache : {&FolderNameCache::Instance(), &atTheBound})
    {
        TestTempDir dir;
        const fs::path folder = MakeLargeFolder(dir);
        // A fixed seed gives both caches the same changes and questions, and makes a failing step
        // repeatable.
        std::mt19937 random(52);
        for (int step = 0; step < 400; ++step)
        {
            const fs::path one = folder / CaseForm(random() % 16);
            const fs::path other = folder / CaseForm(random() % 16);
            // Many steps cannot succeed, such as removing a form that is not there or renaming a
            // file over a folder. That is harmless, because the scan judges whatever state
            // results.
            std::error_code ignored;
            switch (random() % 5)
            {
            case 0:
                close(creat(one.c_str(), 0644));
                break;
            case 1:
                fs::create_directory(one, ignored);
                break;
            case 2:
                fs::remove(one, ignored);
                break;
            // Renames take two of the five draws, and may replace an existing form or change
            // nothing but the case of a name.
            default:
                fs::rename(one, other, ignored);
                break;
            }
            const std::string asked = CaseForm(random() % 16);
            ASSERT_EQ(Variant(folder, asked, *cache), ScanForVariant(folder, asked)) << "step " << step;
            ASSERT_LE(atTheBound.KeptNames(), kBound);
        }
    }
}

TEST(FolderNameCache, SeesNamesThatAnotherProcessMakesAndTakesAway)
{
    TestTempDir dir;
    const fs::path folder = MakeLargeFolder(dir);
    // Asking before the change gets the folder read while the name is still missing, so the later
    // answers have to reflect what the child did.
    EXPECT_EQ(Variant(folder, "late.conf"), "late.conf");
    const auto inChild = [](const auto& change)
    {
        const pid_t child = fork();
        // The child leaves through _exit so that it neither runs the test program's exit handlers
        // nor writes out its copied output buffers. The parent waits for it, so the change is
        // complete before the next question.
        if (child == 0)
        {
            change();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
    };
    const std::string late = (folder / "Late.CONF").string();
    inChild([&] { close(creat(late.c_str(), 0644)); });
    EXPECT_EQ(Variant(folder, "late.conf"), "Late.CONF");
    // Path resolution must find the new name too, here from a third spelling.
    EXPECT_EQ(ResolvePath((folder / "LATE.conf").string()), late);
    inChild([&] { rename(late.c_str(), (folder / "Other.conf").c_str()); });
    EXPECT_EQ(Variant(folder, "late.conf"), "late.conf");
    EXPECT_EQ(Variant(folder, "OTHER.CONF"), "Other.conf");
}

TEST(FolderNameCache, AFolderPutInPlaceOfAKeptOneIsReadAfresh)
{
    TestTempDir dir;
    const fs::path folder = MakeLargeFolder(dir);
    EXPECT_EQ(Variant(folder, "p1.CONF"), "P1.conf");
    // The folder lives on under another name, so its old listing is still true of it but no longer
    // of this path. The replacement holds p1.CONF alone, and an answer of "P1.conf" below would
    // come from the old listing.
    fs::rename(folder, dir.Path() / "Old");
    fs::create_directory(folder);
    WriteWholeFile((folder / "p1.CONF").string(), "new");
    EXPECT_EQ(Variant(folder, "P1.conf"), "p1.CONF");
    // With no folder left at the path, the name is given back as asked.
    fs::remove_all(folder);
    EXPECT_EQ(Variant(folder, "P1.conf"), "P1.conf");
}

// More changes than the kernel queues between two questions.
TEST(FolderNameCache, ChangesBeyondTheNoticeQueueAreSeen)
{
    TestTempDir dir;
    const fs::path folder = MakeLargeFolder(dir);
    EXPECT_EQ(Variant(folder, "final.txt"), "final.txt");
    const std::string passing = (folder / "passing").string();
    // Each round makes two changes. With a limit of 16384 that is 8292 rounds and 16584 changes,
    // more than the queue holds. Creating and deleting alternate, so inotify does not merge them
    // as it does identical neighbours.
    for (int change = 0; change < MaxQueuedNotices() / 2 + 100; ++change)
    {
        close(creat(passing.c_str(), 0644));
        unlink(passing.c_str());
    }
    // Made last, when the queue may already be full, so its own notice can be lost and the name
    // must still be found.
    WriteWholeFile((folder / "Final.TXT").string(), "x");
    EXPECT_EQ(Variant(folder, "final.txt"), "Final.TXT");
}

// The folders asked about least recently make room, a folder larger than
// the bound is never kept, and one that grows past it is let go: the names
// kept stay within the bound, and every answer is still a fresh read's.
TEST(FolderNameCache, KeepsNoMoreNamesThanItsBound)
{
    // The bound is 350 names: two folders of 150 fit, a third would make 450, and the huge folder
    // with 351 exceeds it alone.
    constexpr size_t kBound = 2 * kLargeFolderNames + 50;
    FolderNameCache cache(kBound);
    TestTempDir dir;
    const fs::path first = MakeLargeFolder(dir, "First");
    const fs::path second = MakeLargeFolder(dir, "Second");
    const fs::path third = MakeLargeFolder(dir, "Third");
    const fs::path huge = MakeLargeFolder(dir, "Huge", kBound + 1);
    const auto answersRight = [&](const fs::path& folder, const std::string& name)
    {
        EXPECT_EQ(Variant(folder, name, cache), ScanForVariant(folder, name)) << folder << " " << name;
        EXPECT_LE(cache.KeptNames(), kBound);
    };
    answersRight(first, "p1.CONF");
    if (cache.KeptNames() == 0)
        GTEST_SKIP() << "the kernel gives no change notices for " << dir.Path() << ": nothing is kept";
    answersRight(second, "p2.CONF");
    EXPECT_EQ(cache.KeptNames(), 2u * kLargeFolderNames);
    answersRight(third, "p3.CONF");
    // Reading the third folder pushed out one of the earlier two, so the count stays at 300.
    EXPECT_EQ(cache.KeptNames(), 2u * kLargeFolderNames);
    answersRight(huge, "p4.CONF");
    WriteWholeFile((huge / "Late.TXT").string(), "x");
    answersRight(huge, "late.txt");
    // Doubles this folder to 300 names, which no longer fit beside another folder of 150.
    AddFiles(third, "Grown", kLargeFolderNames);
    EXPECT_LE(cache.KeptNames(), kBound);
    // Asks in turn about more names than fit, so folders are dropped and read again. GROWN140.conf
    // has a variant only in the third folder and late.txt only in the huge one, which would expose
    // an answer taken from the wrong listing.
    for (const fs::path& folder : {first, second, third, huge})
        for (const char* name : {"p5.CONF", "GROWN140.conf", "late.txt", "none"})
            answersRight(folder, name);
    EXPECT_GT(cache.KeptNames(), 0u);
}
