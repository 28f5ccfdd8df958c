/*
 * Gets a store into a chosen on-disk state, opens it again and checks what the open repaired, what
 * it logged and what the files then hold. Damage is made beneath the manager, either by putting
 * back an older copy of one file or by deleting an entry through DSStoreFile. The first test stays
 * at store level and reads the repair counters; the others go through DSMgr and compare its stderr
 * output. Each stage closes its store or lets its manager go out of scope before the next one
 * touches the same files.
 */
#include "DSMgr.h"
#include "DSStoreFile.h"
#include "HostAllocator.h"
#include "ProgramFolder.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

// Opening a database repairs what a kill inside an earlier version's store
// operations left, and leaves an intact database exactly as it is.
namespace
{

const std::string kOwner = "Varc";
const char* const kExtensions[] = {".dir", ".ndx", ".dat"};

const uint8_t* Bytes(const std::string& s)
{
    return reinterpret_cast<const uint8_t*>(s.data());
}

class DSStoreRepairTest : public ::testing::Test
{
protected:
    void SetUp() override { ProgramFolder::Override(varc_build::kBinDir); }
    void TearDown() override { ProgramFolder::Override(""); }

    // The database's folder and its files share one name, so the paths are db/db.dir, db/db.ndx
    // and db/db.dat under the root.
    std::string FileOf(const char* extension) const { return (dir.Path() / "db" / "db").string() + extension; }

    // The separator keeps the file boundaries in the result: bytes that moved from the end of one
    // file to the start of the next would still change the string.
    std::string Files() const
    {
        std::string all;
        for (const char* extension : kExtensions)
            all += ReadWholeFile(FileOf(extension)) + "|";
        return all;
    }

    // Opens the database through a manager; `log` receives what it wrote.
    int Open(DSMgr& mgr, std::string& log)
    {
        mgr.SetRoot(dir.Path().string());
        // Only the open itself is captured, and `log` is overwritten on each call, so output of
        // later operations never reaches it.
        testing::internal::CaptureStderr();
        int id = mgr.OpenConnection("test");
        bool opened = mgr.OpenDatabase(id, "db");
        log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(opened);
        return id;
    }

    static DSObjectRef Add(DSMgr& mgr, int id, const std::string& name)
    {
        // The handle starts out empty and AddObject fills it in; callers use the returned ref's
        // handle for their saves and links.
        DSObjectRef ref{DSHandle{}, 2, "kor32", name};
        EXPECT_TRUE(mgr.AddObject(id, 1, kOwner, ref)) << name;
        return ref;
    }

    // Mode 1 saves straight into an object that nobody owns; mode 0 saves into the working copy of
    // an owned one, which becomes the object's data only when ownership is released with true.
    static bool Save(DSMgr& mgr, int id, const DSHandle& handle, const std::string& data, int mode)
    {
        return mgr.DSUpdateObj(id, mode, kOwner, handle, Bytes(data), int32_t(data.size()), "device");
    }

    // A failed lookup or read gives "<missing>", so a comparison fails with a readable text. The
    // buffer comes from the manager and has to go back through HostFree.
    static std::string Data(DSMgr& mgr, int id, const std::string& name)
    {
        DSObjectRef ref;
        uint8_t* buffer = nullptr;
        uint32_t length = 0;
        if (!mgr.FindObject(id, name, ref) || !mgr.ReadObjectData(id, ref.handle, buffer, length))
            return "<missing>";
        std::string data(reinterpret_cast<char*>(buffer), length);
        HostFree(buffer);
        return data;
    }

    TestTempDir dir;
};

} // namespace

// A kill after the index was written and before the block file left index
// records for blocks that do not exist.
TEST_F(DSStoreRepairTest, IndexRecordsPastTheBlockFileAreCutAndNewBlocksCanBeTakenAgain)
{
    DSStoreFile store;
    store.SetRoot(dir.Path().string().c_str());
    ASSERT_TRUE(store.CreateDatabase("db"));
    DSDatabase* db = store.OpenDatabase("db");
    int32_t a = store.CreateEntry(db, "A");
    store.CloseDatabase(db);
    // Taken while A is still empty and the store is closed. Putting it back after the 3000-byte
    // write leaves the index ahead of the block file.
    std::string blocksBefore = ReadWholeFile(FileOf(".dat"));
    db = store.OpenDatabase("db");
    uint32_t written = 0;
    ASSERT_TRUE(store.WriteEntry(db, a, Bytes(std::string(3000, 'A')), 3000, 0, written));
    store.CloseDatabase(db);
    WriteWholeFile(FileOf(".dat"), blocksBefore);

    db = store.OpenDatabase("db");
    ASSERT_NE(db, nullptr);
    // Both cut records belonged to A's chain, hence two records but one chain.
    EXPECT_EQ(db->Repairs().indexRecordsCut, 2u);
    EXPECT_EQ(db->Repairs().chainsCut, 1u);
    // Starts at 99 so that a call which left it untouched could not pass for size 0.
    uint32_t size = 99;
    EXPECT_TRUE(store.GetEntrySize(db, a, size));
    EXPECT_EQ(size, 0u) << "the entry as it was before the write";
    // B's 30000 bytes are ten times what A wrote, so its chain has to grow past the place where
    // the index was cut.
    for (const auto& [name, length] : {std::pair<const char*, uint32_t>{"B", 30000}, {"C", 100}})
    {
        int32_t entry = store.CreateEntry(db, name);
        std::string data(length, name[0]);
        ASSERT_TRUE(store.WriteEntry(db, entry, Bytes(data), length, 0, written)) << name;
        std::string back(length, '\0');
        uint32_t read = 0;
        ASSERT_TRUE(store.ReadEntry(db, entry, reinterpret_cast<uint8_t*>(back.data()), length, 0, read));
        EXPECT_EQ(back, data) << name;
    }
    store.CloseDatabase(db);
    db = store.OpenDatabase("db");
    EXPECT_FALSE(db->Repairs().Any()) << "repaired once for good";
    store.CloseDatabase(db);
}

// A kill inside a release after the working copy was deleted and before the
// header was rewritten left a header naming a free entry, which the next new
// object took; the next save of the first object then destroyed the second.
TEST_F(DSStoreRepairTest, AHeaderNamingAWorkingCopyThatIsGoneEndsItsOwnership)
{
    std::string log;
    {
        DSMgr mgr;
        int id = Open(mgr, log);
        DSObjectRef a = Add(mgr, id, "PANELA");
        ASSERT_TRUE(Save(mgr, id, a.handle, "A version 1", 1));
        ASSERT_EQ(mgr.AcquireOwnership(id, a.handle, kOwner), 0);
        ASSERT_TRUE(Save(mgr, id, a.handle, "A version 2", 0));
    }
    {
        // Working on the store directly removes the working copy's entry while PANELA's header
        // still says it is owned.
        DSStoreFile store;
        store.SetRoot(dir.Path().string().c_str());
        DSDatabase* db = store.OpenDatabase("db");
        ASSERT_TRUE(store.DeleteEntry(db, store.FindEntry(db, "PANELAo")));
        store.CloseDatabase(db);
    }

    DSMgr mgr;
    int id = Open(mgr, log);
    EXPECT_EQ(log, "Record store db repaired after an interrupted run: interrupted releases finished 1\n");
    DSObjectRef b = Add(mgr, id, "PANELB");
    ASSERT_TRUE(Save(mgr, id, b.handle, "B version 1", 1));
    DSObjectRef a;
    ASSERT_TRUE(mgr.FindObject(id, "PANELA", a));
    EXPECT_EQ(mgr.AcquireOwnership(id, a.handle, kOwner), 0) << "no longer owned";
    ASSERT_TRUE(Save(mgr, id, a.handle, "A version 3", 0));
    // Committing writes through the handles in A's header; B is read back first to show that none
    // of them led to its entries.
    ASSERT_TRUE(mgr.ReleaseOwnership(id, a.handle, kOwner, true));
    EXPECT_EQ(Data(mgr, id, "PANELB"), "B version 1");
    EXPECT_EQ(Data(mgr, id, "PANELA"), "A version 3");
}

TEST_F(DSStoreRepairTest, AnIntactDatabaseOpensSilentlyAndUnchanged)
{
    std::string log;
    {
        DSMgr mgr;
        int id = Open(mgr, log);
        DSObjectRef user = Add(mgr, id, "USER");
        DSObjectRef used = Add(mgr, id, "USED");
        DSObjectRef gone = Add(mgr, id, "GONE");
        ASSERT_TRUE(Save(mgr, id, user.handle, std::string(2500, 'u'), 1));
        ASSERT_TRUE(mgr.AddLink(id, 1, kOwner, user.handle, used.handle));
        // An owned object with a working copy is a valid state to close in, so the next open must
        // not treat it as an interrupted release.
        ASSERT_EQ(mgr.AcquireOwnership(id, used.handle, kOwner), 0) << "owned across the close";
        ASSERT_TRUE(Save(mgr, id, used.handle, std::string(1200, 'w'), 0));
        ASSERT_TRUE(mgr.DeleteObject(id, 1, kOwner, gone.handle));
        EXPECT_EQ(log, "") << "a new database";
    }
    // Read only after the manager's scope has ended, as closing still writes to the files.
    std::string files = Files();
    {
        DSMgr mgr;
        // This manager is also gone before the files are compared, so both its open and its close
        // must leave them byte for byte the same.
        Open(mgr, log);
    }
    EXPECT_EQ(log, "");
    EXPECT_EQ(Files(), files) << "the folds were written at the close, nothing else changed";
}
