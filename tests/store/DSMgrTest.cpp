/*
 * Runs the object manager on a store in a temporary directory and checks both what callers get
 * back and the bytes that end up in the store. Some fixture helpers add, update and read objects
 * through the manager, others look at the raw entries underneath. The raw ones close the manager's
 * connection first, so a test uses them after its last manager call. The mode argument decides
 * where a change goes: 1 to the committed object, 0 to what its owner has pending.
 */
#include "CurrentEditorName.h"
#include "DSMgr.h"
#include "DSStoreFile.h"
#include "HostAllocator.h"
#include "ProgramFolder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>

namespace
{

const std::string kOwner = "Varc";

struct DescriptionCall
{
    std::string name;
    int flag;
    int reason;
};

class DSMgrTest : public ::testing::Test
{
protected:
    // The manager finds the type libraries by way of the program folder, so that is pointed at the
    // build's bin directory. The editor name is global and one test changes it, so it is emptied
    // here.
    void SetUp() override
    {
        ProgramFolder::Override(varc_build::kBinDir);
        DSMgr::SetDescriptionUpdate(
            [this](const std::string& name, int flag, int reason) {
                descriptions.push_back({name, flag, reason});
            });
        CurrentEditorName() = "";
        mgr.SetRoot(dir.Path().string());
        id = mgr.OpenConnection("test");
        ASSERT_GE(id, 0);
        ASSERT_TRUE(mgr.OpenDatabase(id, "db"));
    }

    // The callback captures the fixture but is held outside it. It has to go before the fixture
    // does, or a later update would call into a destroyed object.
    void TearDown() override
    {
        DSMgr::SetDescriptionUpdate(nullptr);
        ProgramFolder::Override("");
    }

    // Mode 1 adds an object without an owner, with one entry for the header and one for the data;
    // mode 0 also makes kOwner its owner and adds a working entry. AddObject writes the handle
    // into ref, which is why ref is returned.
    DSObjectRef Add(const std::string& name, const std::string& type, int mode = 1)
    {
        DSObjectRef ref;
        ref.kind = 2;
        ref.type = type;
        ref.name = name;
        EXPECT_TRUE(mgr.AddObject(id, mode, kOwner, ref)) << name;
        return ref;
    }

    // Reads the committed data through both overloads and expects the same bytes. The buffer goes
    // back through HostFree and is expected to be non-null even when the length is 0.
    std::string Data(const DSHandle& handle)
    {
        uint8_t* buffer = nullptr;
        uint32_t length = 0;
        EXPECT_TRUE(mgr.ReadObjectData(id, handle, buffer, length));
        EXPECT_NE(buffer, nullptr);
        std::string bytes(reinterpret_cast<const char*>(buffer), length);
        HostFree(buffer);
        std::string text;
        EXPECT_TRUE(mgr.ReadObjectData(id, handle, text));
        EXPECT_EQ(text, bytes) << "read into a text as into a buffer";
        return bytes;
    }

    // Passes the name PANEL1 whatever object the handle stands for. The length comes from the
    // string, so zero bytes inside it are sent along.
    bool Update(const DSHandle& handle, const std::string& bytes, int mode = 1)
    {
        return mgr.DSUpdateObj(id, mode, kOwner, handle, reinterpret_cast<const uint8_t*>(bytes.data()),
                               int32_t(bytes.size()), "PANEL1");
    }

    // The record store underneath, opened once the manager let the files go.
    DSDatabase* RecordStore()
    {
        // The manager holds the database exclusively, so its connection has to close first, and id
        // is of no use afterwards. A second call in the same test opens the database once more,
        // which the store counts.
        mgr.CloseConnection(id);
        if (recordStore.Root().empty())
            recordStore.SetRoot(dir.Path().string().c_str());
        DSDatabase* db = recordStore.OpenDatabase("db");
        EXPECT_NE(db, nullptr);
        return db;
    }

    // The names end in m for the header entry, r for the data and o for the owner's working copy.
    std::vector<std::string> EntryNames()
    {
        DSDatabase* db = RecordStore();
        std::vector<int32_t> entries;
        std::vector<std::string> names;
        recordStore.ListEntries(db, entries);
        for (int32_t entry : entries)
        {
            std::string name;
            recordStore.GetEntryName(db, entry, name);
            names.push_back(name);
        }
        return names;
    }

    std::string StoredEntry(int32_t entry)
    {
        DSDatabase* db = RecordStore();
        uint8_t bytes[256];
        uint32_t read = 0;
        EXPECT_TRUE(recordStore.ReadEntry(db, entry, bytes, sizeof bytes, 0, read));
        return std::string(reinterpret_cast<char*>(bytes), read);
    }

    TestTempDir dir;
    DSStoreFile recordStore;
    DSMgr mgr;
    int id = -1;
    std::vector<DescriptionCall> descriptions;
    ScriptedMessageBoxResponder messages;
};

// The line before the date is a parameter because the change detector also looks at the text ahead
// of a difference.
std::string PanelText(const std::string& previousLine, const std::string& date)
{
    return "[FLASH_VERSION]\r\n" + previousLine + "\r\nFILE_DATE:     @" + date +
           "\r\n[END_FLASH_VERSION]\r\n[END_CONFIG_FILE]\r\n";
}

} // namespace

TEST_F(DSMgrTest, AnOwnedNewObjectHasThreeEntriesAndTheExactHeader)
{
    DSObjectRef ref = Add("PANEL1", "kor32", 0);
    EXPECT_EQ(ref.handle, (DSHandle{0, 1}));
    DSObjectRef found;
    ASSERT_TRUE(mgr.FindObject(id, "panel1", found));
    EXPECT_EQ(found.handle, ref.handle);
    EXPECT_EQ(found.type, "kor32");
    EXPECT_EQ(found.name, "PANEL1");
    EXPECT_EQ(found.kind, 2);

    uint8_t* header = nullptr;
    uint32_t length = 0;
    ASSERT_TRUE(mgr.ReadObjectData(id, DSHandle{0, 0}, header, length)) << "the header entry read as data";
    // After 8 leading bytes come the kind, the type and the name, each ended by a zero, the owned
    // flag, the owner's name, the working entry's number and the counts of pending links, used-by
    // and links. That makes 8 + 1 + 6 + 7 + 1 + 5 + 4 + 12 = 44 bytes.
    const std::string expected("\0\0\0\0\0\0\0\1\2kor32\0PANEL1\0\1Varc\0\0\0\0\2\0\0\0\0\0\0\0\0\0\0\0\0", 44);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header), length), expected);
    HostFree(header);
    EXPECT_EQ(EntryNames(), (std::vector<std::string>{"PANEL1m", "PANEL1r", "PANEL1o"}));
}

TEST_F(DSMgrTest, AHeaderThatShrinksLeavesTheOldBytesAfterIt)
{
    DSObjectRef ref = Add("PANEL1", "kor32", 0);
    ASSERT_TRUE(mgr.ReleaseOwnership(id, ref.handle, kOwner, false));
    // Without an owner the flag is 0, the owner's name is just its zero byte and the working entry
    // is -1. The four letters of Varc are gone, so the header needs 40 bytes, but the entry is not
    // cut to that.
    const std::string released("\0\0\0\0\0\0\0\1\2kor32\0PANEL1\0\0\0\xff\xff\xff\xff"
                               "\0\0\0\0\0\0\0\0\0\0\0\0",
                               40);
    EXPECT_EQ(StoredEntry(ref.handle.header), released + std::string("\0\0\0\0", 4))
        << "44 bytes as before, the last four left from the owned header";
}

TEST_F(DSMgrTest, AddingAnExistingNameFailsAndLeavesNoEntries)
{
    Add("PANEL1", "kor32");
    DSObjectRef again;
    again.type = "kor2";
    again.name = "Panel1";
    // Panel1 differs from PANEL1 in case alone and counts as the same name. The two entries found
    // at the end show that neither failed add left anything behind.
    EXPECT_FALSE(mgr.AddObject(id, 0, kOwner, again));
    DSObjectRef noOwner{DSHandle{}, 2, "kor2", "OTHER"};
    EXPECT_FALSE(mgr.AddObject(id, 1, "", noOwner));
    EXPECT_EQ(EntryNames(), (std::vector<std::string>{"PANEL1m", "PANEL1r"}));
}

TEST_F(DSMgrTest, ConnectionsHaveUniqueNamesAndRisingIds)
{
    EXPECT_EQ(mgr.OpenConnection("TEST"), -1);
    EXPECT_EQ(mgr.OpenConnection(nullptr), -1);
    int second = mgr.OpenConnection("second");
    EXPECT_EQ(second, id + 1);
    std::vector<DSHandle> handles;
    EXPECT_FALSE(mgr.ListObjects(second, nullptr, handles)) << "no database yet";
    EXPECT_FALSE(mgr.OpenDatabase(second, "db")) << "held by the first connection";
    EXPECT_FALSE(mgr.ListObjects(12345, nullptr, handles));
    EXPECT_EQ(mgr.AcquireOwnership(12345, DSHandle{0, 1}, kOwner), 3);
    mgr.CloseConnection(id);
    EXPECT_TRUE(mgr.OpenDatabase(second, "db"));
}

TEST_F(DSMgrTest, ListingFiltersByTypeWithoutRegardToCase)
{
    DSObjectRef a = Add("A", "kor32");
    Add("B", "dym40");
    DSObjectRef c = Add("C", "KOR32");
    std::vector<DSHandle> handles;
    ASSERT_TRUE(mgr.ListObjects(id, "kor32", handles));
    EXPECT_EQ(handles, (std::vector<DSHandle>{a.handle, c.handle}));
    // The call replaces the list: appended to the two handles already there, the result would be
    // five.
    ASSERT_TRUE(mgr.ListObjects(id, nullptr, handles));
    EXPECT_EQ(handles.size(), 3u);
    DSObjectRef none;
    EXPECT_FALSE(mgr.FindObject(id, "D", none));
    EXPECT_FALSE(mgr.FindObject(id, "", none));
}

TEST_F(DSMgrTest, OwnershipTakesAWorkingCopyAndCommitsOrDiscardsIt)
{
    DSObjectRef ref = Add("PANEL1", "kor32");
    ASSERT_TRUE(Update(ref.handle, "committed"));
    // The answers are 0 for ownership taken, 1 for already held by the same owner, 2 for held by
    // another and 3 for a request that cannot be met, such as an empty owner. Owner names compare
    // without case.
    EXPECT_EQ(mgr.AcquireOwnership(id, ref.handle, kOwner), 0);
    EXPECT_EQ(mgr.AcquireOwnership(id, ref.handle, "VARC"), 1);
    EXPECT_EQ(mgr.AcquireOwnership(id, ref.handle, "Other"), 2);
    EXPECT_EQ(mgr.AcquireOwnership(id, ref.handle, ""), 3);

    // Mode 0 writes to the owner's working copy. Releasing with false discards that copy, with
    // true makes it the committed data; both end the ownership.
    ASSERT_TRUE(Update(ref.handle, "working edit", 0));
    EXPECT_EQ(Data(ref.handle), "committed") << "the working copy is not the committed data";
    EXPECT_FALSE(mgr.ReleaseOwnership(id, ref.handle, "Other", true));
    EXPECT_FALSE(mgr.DSUpdateObj(id, 0, "Other", ref.handle, reinterpret_cast<const uint8_t*>("x"), 1, "PANEL1"));
    EXPECT_TRUE(mgr.ReleaseOwnership(id, ref.handle, kOwner, false));
    EXPECT_EQ(Data(ref.handle), "committed");
    EXPECT_FALSE(mgr.ReleaseOwnership(id, ref.handle, kOwner, false)) << "no longer owned";

    EXPECT_EQ(mgr.AcquireOwnership(id, ref.handle, kOwner), 0);
    ASSERT_TRUE(Update(ref.handle, "saved", 0));
    EXPECT_TRUE(mgr.ReleaseOwnership(id, ref.handle, kOwner, true));
    EXPECT_EQ(Data(ref.handle), "saved");
    EXPECT_EQ(EntryNames(), (std::vector<std::string>{"PANEL1m", "PANEL1r"}));
}

TEST_F(DSMgrTest, UpdatesGoThroughThePluginOfTheType)
{
    DSObjectRef text = Add("PANEL1", "kor32");
    DSObjectRef archive = Add("QJ1", "zebqj32");
    // The explicit length 5 keeps the zero in the middle. For kor32 everything after the first
    // zero comes back as zeros, still 5 bytes long, while zebqj32 keeps all five bytes.
    const std::string bytes("ab\0cd", 5);
    ASSERT_TRUE(Update(text.handle, bytes));
    ASSERT_TRUE(Update(archive.handle, bytes));
    EXPECT_EQ(Data(text.handle), std::string("ab\0\0\0", 5));
    EXPECT_EQ(Data(archive.handle), bytes);

    std::string large(5000, 'x');
    ASSERT_TRUE(Update(text.handle, large));
    EXPECT_EQ(Data(text.handle), large);
    ASSERT_TRUE(Update(text.handle, "short"));
    EXPECT_EQ(Data(text.handle), "short") << "the entry is cut to the new length";
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(DSMgrTest, EmptyRepresentationWritesNothingAndSucceeds)
{
    DSObjectRef ref = Add("PANEL1", "kor32");
    EXPECT_EQ(Data(ref.handle), "") << "empty data still comes in a buffer";
    ASSERT_TRUE(Update(ref.handle, "kept"));
    EXPECT_TRUE(Update(ref.handle, ""));
    EXPECT_EQ(Data(ref.handle), "kept");
    EXPECT_FALSE(mgr.DSUpdateObj(id, 1, kOwner, ref.handle, nullptr, -4, "PANEL1"));
}

TEST_F(DSMgrTest, AReadThatFailsGivesNoData)
{
    DSObjectRef ref = Add("PANEL1", "kor32");
    ASSERT_TRUE(Update(ref.handle, "kept"));
    const struct
    {
        int connection;
        DSHandle handle;
    } failures[] = {{id + 1, ref.handle}, {id, DSHandle{99, 98}}};
    // The outputs start with stale values, which shows that a failed read clears them instead of
    // leaving them alone.
    for (const auto& failure : failures)
    {
        std::string text = "left over";
        EXPECT_FALSE(mgr.ReadObjectData(failure.connection, failure.handle, text));
        EXPECT_EQ(text, "");
        uint8_t* buffer = nullptr;
        uint32_t length = 7;
        EXPECT_FALSE(mgr.ReadObjectData(failure.connection, failure.handle, buffer, length));
        EXPECT_EQ(buffer, nullptr);
        EXPECT_EQ(length, 0u);
    }
}

TEST_F(DSMgrTest, TypeWithoutALibraryIsRefusedWithTheMessage)
{
    // kor32 itself has a library, but a type that carries a path or an extension does not reach
    // it.
    for (const char* type : {"nolibrary", "../bin/kor32", "kor32.so"})
    {
        // The two refused updates of a type add two messages, so the names are OBJA, OBJC and
        // OBJE, and text 2 is the first one of the second type.
        DSObjectRef ref = Add(std::string("OBJ") + char('A' + messages.Calls().size()), type);
        EXPECT_FALSE(Update(ref.handle, "data")) << type;
        EXPECT_FALSE(Update(ref.handle, "data")) << "tried again, refused again";
        EXPECT_EQ(Data(ref.handle), "");
    }
    std::vector<std::string> texts = messages.Texts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0], "DSMgr::DSUpdateObj: DLL file not found: nolibrary");
    EXPECT_EQ(texts[2], "DSMgr::DSUpdateObj: DLL file not found: ../bin/kor32");
    EXPECT_EQ(messages.Calls()[0].type, MB_OK);
}

TEST_F(DSMgrTest, DescriptionUpdateFollowsRealChangesOnly)
{
    DSObjectRef ref = Add("PANEL1", "kor32");
    ASSERT_TRUE(Update(ref.handle, PanelText("VERSION, 4", "03/14/2026")));
    EXPECT_TRUE(descriptions.empty()) << "a first store finds no old data to compare";

    ASSERT_TRUE(Update(ref.handle, PanelText("VERSION, 4", "03/14/2027")));
    EXPECT_TRUE(descriptions.empty()) << "only the year's last digit differs";

    ASSERT_TRUE(Update(ref.handle, PanelText("VERSION, 4", "13/14/2027")));
    ASSERT_EQ(descriptions.size(), 1u) << "the window reaches into the value before the date line";
    EXPECT_EQ(descriptions[0].name, "PANEL1");
    EXPECT_EQ(descriptions[0].flag, 1);
    EXPECT_EQ(descriptions[0].reason, 2);

    CurrentEditorName() = "srcdesteditor";
    ASSERT_TRUE(Update(ref.handle, PanelText("VERSION, 5", "13/14/2027")));
    ASSERT_EQ(descriptions.size(), 2u);
    EXPECT_EQ(descriptions[1].reason, 3);
    ASSERT_TRUE(Update(ref.handle, PanelText("VERSION, 5", "13/14/2027")));
    EXPECT_EQ(descriptions.size(), 2u) << "identical data";
}

TEST_F(DSMgrTest, LinksKeepBothSidesAndDeletingCleansThemUp)
{
    DSObjectRef user = Add("USER", "kor32");
    DSObjectRef used = Add("USED", "kor32");
    DSObjectRef other = Add("OTHER", "kor32");
    ASSERT_TRUE(mgr.AddLink(id, 1, kOwner, user.handle, used.handle));
    ASSERT_TRUE(mgr.AddLink(id, 1, kOwner, user.handle, used.handle)) << "added once";
    EXPECT_FALSE(mgr.AddLink(id, 0, kOwner, user.handle, other.handle)) << "pending links need the owner";
    ASSERT_EQ(mgr.AcquireOwnership(id, user.handle, kOwner), 0);
    ASSERT_TRUE(mgr.AddLink(id, 0, kOwner, user.handle, other.handle));
    // Both changes go to the pending links, which began as a copy of the committed ones. Releasing
    // with true puts them in place: USER then links to OTHER and no longer to USED, and the
    // used-by side follows.
    ASSERT_TRUE(mgr.RemoveLink(id, 0, kOwner, user.handle, used.handle));
    ASSERT_TRUE(mgr.ReleaseOwnership(id, user.handle, kOwner, true));

    // USED is no longer linked, OTHER is: deleting OTHER must leave USER clean.
    ASSERT_TRUE(mgr.DeleteObject(id, 1, kOwner, other.handle));
    ASSERT_TRUE(mgr.DeleteObject(id, 1, kOwner, used.handle)) << "nothing uses it any more";
    const std::string expected("\0\0\0\0\0\0\0\1\2kor32\0USER\0\0\0\xff\xff\xff\xff\0\0\0\0\0\0\0\0\0\0\0\0", 38);
    // An earlier, longer header may have left bytes at the end of the entry, so just the 38 bytes
    // of the present header are compared.
    EXPECT_EQ(StoredEntry(user.handle.header).substr(0, 38), expected) << "no links, no used-by, not owned";
}

TEST_F(DSMgrTest, CommittedLinksAreRecordedOnBothObjects)
{
    DSObjectRef user = Add("USER", "kor32");
    DSObjectRef used = Add("USED", "kor32");
    ASSERT_TRUE(mgr.AddLink(id, 1, kOwner, user.handle, used.handle));
    EXPECT_TRUE(mgr.AddLink(id, 7, kOwner, user.handle, used.handle)) << "another mode changes nothing";
    EXPECT_FALSE(mgr.AddLink(id, 1, "", user.handle, used.handle));
    std::string userHeader = StoredEntry(user.handle.header);
    // An unowned header without links takes 38 bytes, and a link adds two entry numbers of four
    // bytes each. A link stored twice would give 54. The three counts start at 8 + 1 + 6 + 5 + 1 +
    // 1 + 4 = 26.
    EXPECT_EQ(userHeader.size(), 46u);
    EXPECT_EQ(userHeader.substr(26), std::string("\0\0\0\0\0\0\0\0\0\0\0\1\0\0\0\2\0\0\0\3", 20))
        << "USER links to USED (entries 2 and 3)";
    EXPECT_EQ(StoredEntry(used.handle.header).substr(26, 20),
              std::string("\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0\1\0\0\0\0", 20))
        << "USED is used by USER (entries 0 and 1)";
}

TEST_F(DSMgrTest, DeletingAnObjectTakesItOutOfAnOwnersPendingLinksToo)
{
    DSObjectRef user = Add("USER", "kor32");
    DSObjectRef used = Add("USED", "kor32");
    ASSERT_TRUE(mgr.AddLink(id, 1, kOwner, user.handle, used.handle));
    ASSERT_EQ(mgr.AcquireOwnership(id, user.handle, kOwner), 0) << "the pending links start as a copy";
    EXPECT_FALSE(mgr.DeleteObject(id, 0, "Other", used.handle)) << "mode 0 needs the owner";
    ASSERT_TRUE(mgr.DeleteObject(id, 1, kOwner, used.handle));
    // Entries 0 to 3 belong to USER and USED, so the working copy got entry 4. The owner's name
    // makes the header 38 + 4 = 42 bytes long.
    const std::string expected("\0\0\0\0\0\0\0\1\2kor32\0USER\0\1Varc\0\0\0\0\4"
                               "\0\0\0\0\0\0\0\0\0\0\0\0",
                               42);
    EXPECT_EQ(StoredEntry(user.handle.header).substr(0, 42), expected)
        << "owned, working entry 4, no pending links, no used-by, no links";
}

namespace
{

// Answers a message box only after another thread got through the manager:
// a box shown while the store lock is held would wait forever.
class StoreCallingResponder : public IMessageBoxResponder
{
public:
    // Takes the place of the current responder and remembers it for the destructor, so nested
    // responders have to end in the reverse order of their start.
    StoreCallingResponder(DSMgr& mgr, int id) : mgr_(mgr), id_(id) { previous_ = SetMessageBoxResponder(this); }
    ~StoreCallingResponder() override { SetMessageBoxResponder(previous_); }

    int Answer(const MessageBoxCall&) override
    {
        // The call comes from another thread because a lock that lets its own thread in again
        // would hide a store still held. get() runs just when the result is ready, so reached
        // stays false if none comes within five seconds.
        auto other = std::async(std::launch::async,
                                [this]
                                {
                                    std::vector<DSHandle> handles;
                                    return mgr_.ListObjects(id_, nullptr, handles);
                                });
        reached = other.wait_for(std::chrono::seconds(5)) == std::future_status::ready && other.get();
        return IDOK;
    }

    bool reached = false;

private:
    DSMgr& mgr_;
    int id_;
    IMessageBoxResponder* previous_;
};

} // namespace

TEST_F(DSMgrTest, TheMessageIsShownAfterTheStoreIsReleased)
{
    DSObjectRef ref = Add("OBJ", "nolibrary");
    StoreCallingResponder responder(mgr, id);
    EXPECT_FALSE(Update(ref.handle, "data"));
    EXPECT_TRUE(responder.reached);
}
