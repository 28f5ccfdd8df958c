/*
 * Exercises the record store on real files: entries are created, written, cut and deleted, and the
 * files are then compared with fixtures, measured or read back after reopening. An entry is a
 * chain of 1024-byte blocks in .dat, described in parallel by 6-byte records in .ndx. The damage
 * tests that edit bytes by hand do so while the database is closed, because opening is when the
 * store checks and repairs its files. Entry numbers expected here rely on freed slots being
 * reused.
 */
#include "DSEntryChain.h"
#include "DSStoreFile.h"

#include "PathMapping.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <filesystem>
#include <csignal>
#include <functional>
#include <set>
#include <sys/resource.h>
#include <gtest/gtest.h>
#include <zlib.h>

namespace
{

const char* const kExtensions[] = {".dir", ".ndx", ".dat"};

std::string Fixture(const std::string& name)
{
    return std::string(varc_build::kFixturesDir) + "/store/" + name;
}

const uint8_t* Bytes(const std::string& s)
{
    return reinterpret_cast<const uint8_t*>(s.data());
}

// 251 does not divide the 1013 data bytes of a block: 1013 = 4 * 251 + 9, so the next block starts
// 9 values later in the pattern and a swapped or repeated block shows.
std::string Pattern(size_t n)
{
    std::string bytes(n, '\0');
    for (size_t i = 0; i < n; ++i)
        bytes[i] = char(i % 251);
    return bytes;
}

class DSStoreFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store.SetRoot(dir.Path().string().c_str());
        ASSERT_TRUE(store.CreateDatabase("db"));
        Open();
    }

    void Open()
    {
        db = store.OpenDatabase("db");
        ASSERT_NE(db, nullptr);
    }

    // Makes the store read its state back from the files. Entry numbers stay valid, but db has to
    // be taken anew.
    void Reopen()
    {
        store.CloseDatabase(db);
        Open();
    }

    std::string FileOf(const char* extension) const { return (dir.Path() / "db" / "db").string() + extension; }

    void ExpectFixture(const std::string& name) const
    {
        for (const char* extension : kExtensions)
            EXPECT_EQ(ReadWholeFile(FileOf(extension)), ReadWholeFile(Fixture(name + extension))) << name << extension;
    }

    // The store holds the files while the database is open, so they are replaced between a close
    // and an open. Entry numbers from before no longer apply.
    void LoadFixture(const std::string& name)
    {
        store.CloseDatabase(db);
        for (const char* extension : kExtensions)
            WriteWholeFile(FileOf(extension), ReadWholeFile(Fixture(name + extension)));
        Open();
    }

    // An empty entry is not read at all, because ReadEntry reports failure for an offset at the
    // data length, which here is 0.
    std::string ReadAll(int32_t entry)
    {
        uint32_t size = 0;
        EXPECT_TRUE(store.GetEntrySize(db, entry, size));
        std::string bytes(size, '\0');
        uint32_t read = 0;
        if (size > 0)
        {
            EXPECT_TRUE(store.ReadEntry(db, entry, reinterpret_cast<uint8_t*>(bytes.data()), size, 0, read));
        }
        bytes.resize(read);
        return bytes;
    }

    // The entry's bytes, or "<gone>" when there is no such entry.
    std::string Kept(const std::string& name)
    {
        const int32_t entry = store.FindEntry(db, name);
        return entry < 0 ? "<gone>" : ReadAll(entry);
    }

    void Write(int32_t entry, const std::string& bytes, uint32_t offset)
    {
        uint32_t written = 0;
        ASSERT_TRUE(store.WriteEntry(db, entry, Bytes(bytes), uint32_t(bytes.size()), offset, written));
        EXPECT_EQ(written, bytes.size());
    }

    TestTempDir dir;
    DSStoreFile store;
    DSDatabase* db = nullptr;
};

} // namespace

TEST_F(DSStoreFileTest, FilesMatchHandBuiltFixturesAfterEachStep)
{
    struct Step
    {
        const char* fixture;
        std::function<void()> action;
    };
    int32_t data = -1;
    // The steps build on each other and share data, which the second one sets. Its 2500 bytes take
    // three blocks: 981 + 1013 + 506.
    const std::vector<Step> steps = {
        {"fresh",
         [] {
         }},
        {"multi",
         [&]
         {
             data = store.CreateEntry(db, "DATA");
             Write(data, Pattern(2500), 0);
         }},
        {"truncated",
         [&]
         {
             ASSERT_TRUE(store.TruncateEntry(db, data, 0));
         }},
    };
    for (const Step& step : steps)
    {
        step.action();
        ExpectFixture(step.fixture);
    }
}

TEST_F(DSStoreFileTest, DeleteLeavesHolesThatTheNextEntryReusesAndTheLastShrinks)
{
    EXPECT_EQ(store.CreateEntry(db, "A"), 0);
    EXPECT_EQ(store.CreateEntry(db, "B"), 1);
    EXPECT_EQ(store.CreateEntry(db, "C"), 2);
    // B's slot lies between used ones, so it stays in the files as a hole, and D then gets its
    // number 1. C is the last entry, so deleting it makes the files shorter.
    ASSERT_TRUE(store.DeleteEntry(db, 1));
    ExpectFixture("holes");
    EXPECT_EQ(store.CreateEntry(db, "D"), 1);
    ExpectFixture("reused");
    ASSERT_TRUE(store.DeleteEntry(db, 2));
    ExpectFixture("shrunk");
}

TEST_F(DSStoreFileTest, OpeningFindsTheFreeSlotsOnDisk)
{
    LoadFixture("holes");
    std::vector<int32_t> entries;
    ASSERT_TRUE(store.ListEntries(db, entries));
    EXPECT_EQ(entries, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(store.CreateEntry(db, "c"), -1) << "names loaded from disk compare without case";
    EXPECT_EQ(store.CreateEntry(db, "D"), 1);
    ExpectFixture("reused");
}

TEST_F(DSStoreFileTest, WritingPastTheEndFillsTheGapWithZeros)
{
    int32_t abc = store.CreateEntry(db, "ABC");
    ExpectFixture("abc");
    // Ten bytes at offset 2000 make the entry 2010 bytes long. A read of 100 bytes at 2000
    // succeeds with the ten that are there, one at 2010 fails.
    Write(abc, std::string("\1\2\3\4\5\6\7\10\11\12", 10), 2000);
    ExpectFixture("gap");
    EXPECT_EQ(ReadAll(abc), std::string(2000, '\0') + std::string("\1\2\3\4\5\6\7\10\11\12", 10));

    uint8_t buffer[100];
    uint32_t read = 0;
    EXPECT_TRUE(store.ReadEntry(db, abc, buffer, 100, 2000, read));
    EXPECT_EQ(read, 10u);
    EXPECT_FALSE(store.ReadEntry(db, abc, buffer, 100, 2010, read)) << "offset at the data length";
    EXPECT_EQ(read, 0u);
}

TEST_F(DSStoreFileTest, BlockBoundaries)
{
    struct Case
    {
        uint32_t length;
        uint64_t blocks;
    };
    // The first block holds 981 bytes, a later one 1013, and even an empty entry has one block:
    // 982 bytes need two, 1994 still two, 1995 three. In .dat 8 bytes come before the blocks, so
    // 982 bytes give a file of 8 + 2048.
    const Case cases[] = {{0, 1}, {981, 1}, {982, 2}, {981 + 1013, 2}, {981 + 1013 + 1, 3}};
    for (const Case& c : cases)
    {
        LoadFixture("fresh");
        int32_t entry = store.CreateEntry(db, "E");
        Write(entry, Pattern(c.length), 0);
        EXPECT_EQ(std::filesystem::file_size(FileOf(".dat")), 8 + 1024 * c.blocks) << c.length;
        EXPECT_EQ(ReadAll(entry), Pattern(c.length)) << c.length;
        ASSERT_TRUE(store.DeleteEntry(db, entry));
        EXPECT_EQ(std::filesystem::file_size(FileOf(".dat")), 8 + 1024 * (c.blocks - 1))
            << "blocks are freed from the first: only the last one is cut off";
    }
    LoadFixture("fresh");
    Write(store.CreateEntry(db, "LEN"), Pattern(982), 0);
    // A block keeps its used length at offset 5, in two bytes with the high one first; here it is
    // 982 - 981 = 1.
    EXPECT_EQ(ReadWholeFile(FileOf(".dat")).substr(8 + 1024 + 5, 2), std::string("\0\1", 2))
        << "the second block holds one byte";
}

TEST_F(DSStoreFileTest, OverwriteShrinkAndGrowKeepTheBytes)
{
    int32_t entry = store.CreateEntry(db, "X");
    std::string expected = Pattern(3000);
    Write(entry, expected, 0);
    // Covers bytes 1990 to 1994. The second block ends with byte 1993, so the last letter lands in
    // the third.
    Write(entry, "hello", 1990);
    expected.replace(1990, 5, "hello");
    EXPECT_EQ(ReadAll(entry), expected);

    ASSERT_TRUE(store.TruncateEntry(db, entry, 1000));
    EXPECT_EQ(ReadAll(entry), expected.substr(0, 1000));
    // 1000 and 1200 bytes both take two blocks, so growing needs no new one, and the bytes cut off
    // before must not show again.
    ASSERT_TRUE(store.TruncateEntry(db, entry, 1200)) << "a longer length keeps the chain, zero-filled";
    EXPECT_EQ(ReadAll(entry), expected.substr(0, 1000) + std::string(200, '\0'));

    Reopen();
    EXPECT_EQ(ReadAll(entry), expected.substr(0, 1000) + std::string(200, '\0'));
}

TEST_F(DSStoreFileTest, ReplacingGivesExactlyTheNewBytesAndLeavesNoBlockBehind)
{
    int32_t entry = store.CreateEntry(db, "X");
    int32_t other = store.CreateEntry(db, "Y");
    Write(other, Pattern(1500), 0);
    for (uint32_t length : {3000u, 50u, 0u, 2500u, 981u, 982u, 0u})
    {
        std::string bytes = Pattern(length + 7).substr(7);
        ASSERT_TRUE(store.ReplaceEntry(db, entry, Bytes(bytes), length)) << length;
        EXPECT_EQ(ReadAll(entry), bytes) << length;
        EXPECT_EQ(ReadAll(other), Pattern(1500)) << length;
        std::string index = ReadWholeFile(FileOf(".ndx"));
        size_t used = 0;
        // Index records start at offset 12 and take 6 bytes; a free one begins with four 0xff
        // bytes. With 3000 bytes X has 3 blocks and Y has 2, so 5 are in use. A higher count would
        // mean blocks that no chain reaches.
        for (size_t at = 12; at < index.size(); at += 6)
            used += index.compare(at, 4, "\xff\xff\xff\xff") != 0 ? 1 : 0;
        EXPECT_EQ(used, DSEntryChain::BlocksFor(length) + 2) << length << ": the chains of X and Y, nothing else";
        EXPECT_EQ((std::filesystem::file_size(FileOf(".dat")) - 8) / 1024, (index.size() - 12) / 6) << length;
    }
    Reopen();
    EXPECT_FALSE(db->Repairs().Any());
    EXPECT_EQ(ReadAll(entry), "");
}

TEST_F(DSStoreFileTest, NamesCompareWithoutCaseOverThirtyTwoCharacters)
{
    std::string forty(40, 'N');
    EXPECT_EQ(store.CreateEntry(db, "ABC"), 0);
    EXPECT_EQ(store.CreateEntry(db, "abc"), -1);
    EXPECT_EQ(store.CreateEntry(db, forty), 1);
    std::string name;
    ASSERT_TRUE(store.GetEntryName(db, 1, name));
    EXPECT_EQ(name, std::string(32, 'N'));
    // The first 32 characters decide: this name differs from the stored one in case and after the
    // 32nd character, so it is a duplicate.
    EXPECT_EQ(store.CreateEntry(db, std::string(32, 'n') + "other"), -1);
    EXPECT_EQ(store.FindEntry(db, std::string(32, 'n')), 1);
    EXPECT_EQ(store.CreateEntry(db, ""), -1);
    EXPECT_EQ(store.FindEntry(db, "missing"), -1);
}

// Damaged files and writes the disk refuses.
class DSStoreDamageTest : public DSStoreFileTest
{
};

// A block whose bytes no longer match its checksum is damage: the chain
// through it keeps the blocks before it, the entry is named in the repair
// and the files are kept aside as found; the entries it does not reach stay
// whole. Entry A holds blocks 0-2, entry B blocks 3-4.
struct DamagedBlock
{
    const char* name;
    size_t offset;
    std::string bytes;
    std::set<std::string> lost;
    std::string keptOfA; // "<gone>" when the entry has nothing intact left
    std::string keptOfB;
};

TEST_F(DSStoreDamageTest, ABlockThatFailsItsChecksumIsDamageTheChainLosesFromThereOn)
{
    const std::string a = Pattern(3000);
    const std::string b(1500, 'b');
    // A block starts at 8 + 1024 times its number, with its checksum at offset 0 and the pointer
    // to the next block at 7. Damage in block 1 leaves A its first 981 bytes, in block 2 981 +
    // 1013. Block 3 is B's first, so without it nothing of B is left. The 4096 zeroed bytes cover
    // blocks 1 to 4 and hit both entries.
    const DamagedBlock cases[] = {
        {"a changed data byte", 8 + 1024 + 300, "Z", {"A"}, a.substr(0, 981), b},
        {"a changed chain pointer", 8 + 1024 + 7, std::string("\0\0\0\4", 4), {"A"}, a.substr(0, 981), b},
        {"a changed checksum", 8 + 2048, "\x5a", {"A"}, a.substr(0, 981 + 1013), b},
        {"a changed first block", 8 + 3 * 1024 + 100, "Z", {"B"}, a, "<gone>"},
        {"4 KB zeroed", 8 + 1024, std::string(4096, '\0'), {"A", "B"}, a.substr(0, 981), "<gone>"},
    };
    for (const DamagedBlock& damage : cases)
    {
        SCOPED_TRACE(damage.name);
        // The offsets depend on A starting at block 0, so the database is made anew for each case;
        // it can be deleted only while closed.
        store.CloseDatabase(db);
        ASSERT_TRUE(store.DeleteDatabase("db"));
        ASSERT_TRUE(store.CreateDatabase("db"));
        Open();
        Write(store.CreateEntry(db, "A"), a, 0);
        Write(store.CreateEntry(db, "B"), b, 0);
        store.CloseDatabase(db);
        std::string dat = ReadWholeFile(FileOf(".dat"));
        dat.replace(damage.offset, damage.bytes.size(), damage.bytes);
        WriteWholeFile(FileOf(".dat"), dat);
        const std::string ndx = ReadWholeFile(FileOf(".ndx"));

        Open();
        EXPECT_EQ(db->Repairs().lostEntries, damage.lost);
        EXPECT_EQ(Kept("A"), damage.keptOfA);
        EXPECT_EQ(Kept("B"), damage.keptOfB);
        // Opening repairs the files in place, so the copies are compared with what was read before
        // it. keptAside goes through ResolvePath to become a path the file system knows.
        const std::filesystem::path kept = ResolvePath(db->Repairs().keptAside);
        EXPECT_EQ(ReadWholeFile((kept / "db.dat").string()), dat) << "kept as found";
        EXPECT_EQ(ReadWholeFile((kept / "db.ndx").string()), ndx);
        Reopen();
        EXPECT_FALSE(db->Repairs().Any()) << "the repaired files hold no damage";
        std::filesystem::remove_all(kept);
    }
}

TEST_F(DSStoreDamageTest, DamagedChainThatLoopsFailsInsteadOfHanging)
{
    int32_t entry = store.CreateEntry(db, "LOOP");
    Write(entry, Pattern(1500), 0);
    store.CloseDatabase(db);
    std::string ndx = ReadWholeFile(FileOf(".ndx"));
    std::string dat = ReadWholeFile(FileOf(".dat"));
    // 1500 bytes fill blocks 0 and 1. Block 1 is made to point back to block 0 in the index as
    // well as in the block itself, and the index calls it full.
    ndx.replace(12 + 6, 4, std::string("\0\0\0\0", 4));                        // index 1 -> 0
    dat.replace(8 + 1024 + 7, 4, std::string("\0\0\0\0", 4));                  // block 1 -> 0
    ndx.replace(12 + 6 + 4, 2, std::string("\x03\xf5", 2));                    // used 1013
    // The checksum covers the 1020 bytes after it and is stored high byte first. Left as it was,
    // it would make opening treat block 1 as damaged and cut the chain, and the loop would not be
    // met.
    const uint32_t crc = uint32_t(crc32(0L, Bytes(dat) + 8 + 1024 + 4, 1020)); // a loop, not a damaged block
    dat.replace(8 + 1024, 4, std::string{char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)});
    WriteWholeFile(FileOf(".ndx"), ndx);
    WriteWholeFile(FileOf(".dat"), dat);
    Open();
    std::vector<uint8_t> buffer(1 << 16);
    uint32_t read = 0;
    // The two blocks hold far less than 60000 bytes, so a read at that offset, like one that fills
    // the 65536-byte buffer from offset 0, would have to go round the loop many times.
    EXPECT_FALSE(store.ReadEntry(db, entry, buffer.data(), uint32_t(buffer.size()), 60000, read));
    EXPECT_FALSE(store.ReadEntry(db, entry, buffer.data(), uint32_t(buffer.size()), 0, read));
    EXPECT_FALSE(store.DeleteEntry(db, entry));
}

TEST_F(DSStoreFileTest, NullDatabaseAndMissingEntry)
{
    uint8_t byte = 0;
    uint32_t n = 0;
    std::string name;
    std::vector<int32_t> list{7};
    EXPECT_EQ(store.CreateEntry(nullptr, "A"), -1);
    EXPECT_FALSE(store.ListEntries(nullptr, list));
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(store.ReadEntry(db, -1, &byte, 1, 0, n));
    EXPECT_FALSE(store.WriteEntry(db, -1, &byte, 1, 0, n));
    EXPECT_FALSE(store.TruncateEntry(nullptr, 0, 0));
    EXPECT_FALSE(store.GetEntryName(db, 5, name));
    // Entry -1 counts as already gone, so deleting it succeeds even without a database, while
    // reading or writing it fails.
    EXPECT_TRUE(store.DeleteEntry(db, -1));
    EXPECT_TRUE(store.DeleteEntry(nullptr, -1));
    int32_t entry = store.CreateEntry(db, "A");
    ASSERT_TRUE(store.DeleteEntry(db, entry));
    EXPECT_FALSE(store.ReadEntry(db, entry, &byte, 1, 0, n)) << "a deleted entry";
    EXPECT_FALSE(store.ReadEntry(db, store.CreateEntry(db, "EMPTY"), &byte, 1, 0, n)) << "an empty entry";
}

TEST_F(DSStoreFileTest, DatabasesAreCountedAndHeldExclusively)
{
    EXPECT_TRUE(store.IsDatabaseOpen("DB"));
    EXPECT_EQ(store.OpenDatabase("Db"), db) << "a second open shares the database";
    // The database was opened twice, under names that differ in case, so this close leaves it open
    // and the one further down ends it.
    store.CloseDatabase(db);
    EXPECT_TRUE(store.IsDatabaseOpen("db"));

    DSStoreFile other;
    other.SetRoot((dir.Path().string() + "/").c_str());
    EXPECT_EQ(other.OpenDatabase("db"), nullptr) << "held by the first store";
    EXPECT_FALSE(other.CreateDatabase("db"));
    EXPECT_FALSE(store.DeleteDatabase("db")) << "open";

    store.CloseDatabase(db);
    EXPECT_FALSE(store.IsDatabaseOpen("db"));
    DSDatabase* now = other.OpenDatabase("db");
    EXPECT_NE(now, nullptr);
    other.CloseDatabase(now);

    EXPECT_TRUE(store.DeleteDatabase("db"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "db"));
    EXPECT_TRUE(store.DeleteDatabase("db")) << "a missing database";
    EXPECT_EQ(store.OpenDatabase("db"), nullptr);
    EXPECT_EQ(store.OpenDatabase(""), nullptr);
    db = nullptr;
}

TEST(DSStoreFileRoot, CreatingADatabaseCreatesTheMissingRootLevels)
{
    TestTempDir dir;
    DSStoreFile store;
    std::string root = dir.Path().string() + "/x\\y";
    store.SetRoot(root.c_str());
    // SetRoot adds the closing separator. Slash and backslash both separate levels, so x and y
    // become two directories.
    EXPECT_EQ(store.Root(), root + "\\");
    EXPECT_FALSE(store.DatabaseExists("db"));
    EXPECT_TRUE(store.CreateDatabase("db"));
    EXPECT_TRUE(store.DatabaseExists("db"));
    EXPECT_EQ(std::filesystem::file_size(dir.Path() / "x" / "y" / "db" / "db.dir"), 12u);
    EXPECT_FALSE(store.CreateDatabase("db")) << "exists";
    EXPECT_FALSE(store.CreateDatabase(""));
    store.SetRoot(nullptr);
    EXPECT_EQ(store.Root(), "\\");
    store.CloseAll();
    EXPECT_EQ(store.Root(), "");
}

TEST(DSStoreFileRoot, DrivePathsLieUnderTheSystemRoot)
{
    TestTempDir dir;
    ASSERT_EQ(setenv("VARC_ROOT", dir.Path().string().c_str(), 1), 0);
    DSStoreFile store;
    store.SetRoot("c:\\qvl\\temp\\varcdatastore");
    // The drive letter becomes a directory below VARC_ROOT, so c:\qvl lies in c/qvl there. A .dat
    // file without blocks is its 8 leading bytes.
    ASSERT_TRUE(store.CreateDatabase("varcdatastore"));
    EXPECT_EQ(std::filesystem::file_size(dir.Path() / "c" / "qvl" / "temp" / "varcdatastore" / "varcdatastore" /
                                         "varcdatastore.dat"),
              8u);
    DSDatabase* db = store.OpenDatabase("VarcDataStore");
    EXPECT_NE(db, nullptr) << "an existing database is found without regard to case";
    store.CloseDatabase(db);
}

TEST_F(DSStoreDamageTest, AWriteTheDiskRefusesIsReportedAsAFailure)
{
    int32_t entry = store.CreateEntry(db, "BIG");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write fails with an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // 4096 bytes leave room for three whole blocks after the 8 leading bytes, while 20000 bytes
    // need 20. The hard limit stays as it was, so the soft one can be raised again.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    uint32_t written = 0;
    std::string big = Pattern(20000);
    bool stored = store.WriteEntry(db, entry, Bytes(big), uint32_t(big.size()), 0, written);
    // The limit applies to the whole process, so it is lifted before any check can end the test.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    EXPECT_FALSE(stored) << "the blocks did not fit under the file size limit";

    uint8_t buffer[64];
    uint32_t read = 0;
    store.ReadEntry(db, entry, buffer, sizeof buffer, 0, read); // whatever it finds, it must not crash
    Reopen();
    std::string name;
    EXPECT_TRUE(store.GetEntryName(db, entry, name));
    EXPECT_EQ(name, "BIG");
}
