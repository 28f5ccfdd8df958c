/*
 * Runs CQvlDataStore against a real store in a temporary folder. A device can be known in two
 * places, the catalogue and the stored objects, and most tests compare the two: FindDevice and
 * GetDeviceCount ask the catalogue, Objects() lists the store. The fixture opens the store, and
 * scripted responders stand in for message boxes and dialogs, so a test can check both a call's
 * result and what the user would have seen. Results are small integers whose meaning depends on
 * the call, with 2 often marking an outcome between done (1) and refused (0).
 */
#include "CArchive.h"
#include "CQvlDataStore.h"
#include "ConfirmDeviceDeleteArgs.h"
#include "DSObjectDeleteConfirmArgs.h"
#include "ProgramFolder.h"
#include "ScriptedDialogResponder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{

// A data store opened on a fresh folder of its own.
class DataStoreTest : public ::testing::Test
{
protected:
    // An open that fails here is fatal, so the test body does not run against a closed store.
    void SetUp() override
    {
        // The plug-ins that every write goes through live beside the programs.
        ProgramFolder::Override(varc_build::kBinDir);
        ASSERT_GE(Open(), 0);
    }
    // The override is set without an object and so outlives the fixture; it is emptied here so
    // that later tests in the process do not inherit the folder.
    void TearDown() override { ProgramFolder::Override(""); }

    // Tests call this again to reopen the same folder. The root ends in a slash, and the
    // serialization test expects exactly that text in the archive.
    int Open() { return store.OpenStore(folder.Path().string() + "/", "varcdatastore", 0); }

    // Every store object with its type.
    std::map<std::string, std::string> Objects()
    {
        std::map<std::string, std::string> objects;
        std::string name;
        std::string type;
        // -1 both starts the listing and marks its end. Follow-on calls pass a constant 0, so the
        // place reached is kept by the store, not by this loop.
        for (int found = store.GetNextStoreObject(-1, name, type); found != -1;
             found = store.GetNextStoreObject(0, name, type))
            objects[name] = type;
        return objects;
    }

    // A failed read is reported but does not stop the test. An object that exists without data
    // also reads with result 1, so an empty return alone does not mean failure.
    std::string Data(const std::string& name)
    {
        std::string data;
        EXPECT_EQ(store.ReadDeviceData(name, data), 1) << name;
        return data;
    }

    // Members are destroyed in reverse order: the store goes first, while its folder and the
    // message responder still exist.
    TestTempDir folder;
    ScriptedMessageBoxResponder messages;
    CQvlDataStore store;
};

using ObjectMap = std::map<std::string, std::string>;

} // namespace

TEST_F(DataStoreTest, AddingDevicesWithAndWithoutAModel)
{
    EXPECT_EQ(store.AddDevice("P1", "KOR-32"), 1);
    EXPECT_EQ(store.AddDevice("P1", "KOR-32"), 2) << "already catalogued";
    // The result is 2, yet the device enters the catalogue; only its stored object is lacking.
    EXPECT_EQ(store.AddDevice("NOMODEL", ""), 2) << "no store type: the object cannot be created";
    // Names may have 16 characters: this one has 17 and is refused, the next has exactly 16 and is
    // added.
    EXPECT_EQ(store.AddDeviceByFields("ABCDEFGHIJKLMNOPQ", 2, 1, "KOR-32"), 0);
    EXPECT_EQ(store.AddDeviceByFields("ABCDEFGHIJKLMNOP", 4, 1, "ZEB-128"), 1);

    EXPECT_EQ(Objects(), (ObjectMap{{"P1", "kor32"}, {"ABCDEFGHIJKLMNOP", "zeb128"}}));
    // Three entries against two objects: P1, NOMODEL and the 16-letter name are catalogued, but
    // NOMODEL has no object.
    EXPECT_EQ(store.GetDeviceCount(), 3);
    EXPECT_GE(store.FindDevice("NOMODEL"), 0);
    EXPECT_EQ(store.GetDeviceModel("ABCDEFGHIJKLMNOP"), "ZEB-128");
    EXPECT_EQ(store.GetDeviceType("ABCDEFGHIJKLMNOP"), 4);
    // A new device has an address that can be read, all zeros, while its aux value and id are -1.
    // An unknown name gives type 0.
    std::string ip;
    EXPECT_EQ(store.GetDeviceIpAddress("P1", ip), 1);
    EXPECT_EQ(ip, "0.0.0.0");
    EXPECT_EQ(store.GetDeviceAux("P1"), -1);
    EXPECT_EQ(store.GetDeviceId("P1"), -1);
    EXPECT_EQ(store.GetDeviceType("ABSENT"), 0);
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(DataStoreTest, WritesAndReadsDeviceData)
{
    store.AddDevice("P1", "KOR-32");
    EXPECT_EQ(store.WriteDeviceData("P1", "[KOR]\nkeys\n"), 1);
    EXPECT_EQ(Data("P1"), "[KOR]\nkeys\n");
    // The second text has 6 characters and the first 11, so reading back exactly "second" also
    // shows that no tail of the longer data remains.
    EXPECT_EQ(store.WriteDeviceData("P1", "second"), 1) << "ownership is released after every write";
    EXPECT_EQ(Data("P1"), "second");
    std::string data = "untouched";
    // Reading an unknown device just returns 0; a write to one also shows a message, as the next
    // test checks.
    EXPECT_EQ(store.ReadDeviceData("ABSENT", data), 0);
    EXPECT_TRUE(messages.Calls().empty());
}

TEST_F(DataStoreTest, FailedWritesAreShown)
{
    EXPECT_EQ(store.WriteDeviceData("GHOST", "data"), 0);
    EXPECT_EQ(Objects(), ObjectMap{}) << "a write creates nothing";

    // Creating an object does not need its plug-in to exist; the missing one is noticed at the
    // write.
    store.CreateStoreObject("ODD", "nosuchplugin");
    EXPECT_EQ(store.WriteDeviceData("ODD", "data"), 0);

    // The order counts: ODD gives two messages, the cause from the object layer first and then the
    // store's own report naming the device.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    "Failed to find device GHOST in data store for data update.",
                                    "DSMgr::DSUpdateObj: DLL file not found: nosuchplugin",
                                    "Write to data store failed for device ODD",
                                }));
}

TEST_F(DataStoreTest, AnObjectOwnedByAnotherProgramIsNotOverwritten)
{
    // The fixture's session is closed before a second manager works on the same folder, and opened
    // again once that manager is gone.
    store.CloseSession();
    {
        // The inner block destroys this manager before the store reopens. The later write is still
        // refused, so the ownership is recorded in the stored object and does not depend on a
        // living owner.
        DSMgr other;
        other.SetRoot(folder.Path().string() + "/");
        const int id = other.OpenConnection("Other");
        ASSERT_TRUE(other.OpenDatabase(id, "varcdatastore"));
        DSObjectRef held{{}, 2, "kor32", "HELD"};
        ASSERT_TRUE(other.AddObject(id, 0, "Other", held));
    }
    ASSERT_GE(Open(), 0);
    EXPECT_EQ(store.WriteDeviceData("HELD", "mine"), 0);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    "While trying to save data for device HELD, could not get ownership for update"}));
    // The object can still be read without ownership, and it is empty because the refused write
    // left nothing behind.
    EXPECT_EQ(Data("HELD"), "");
}

TEST_F(DataStoreTest, OpeningPurgesEditCopies)
{
    // Three situations before reopening: a normal device, an edit copy that is only stored, and an
    // edit copy that is catalogued too. Both copies must vanish from both places, and P1 must stay
    // in both.
    store.AddDevice("P1", "KOR-32");
    store.CreateStoreObject("P1_____________$", "kor32");
    store.AddDevice("Q1_____________$", "KOR-32");
    ScriptedDialogResponder dialogs;
    ASSERT_GE(Open(), 0);
    EXPECT_EQ(Objects(), (ObjectMap{{"P1", "kor32"}}));
    EXPECT_EQ(store.FindDevice("Q1_____________$"), -1);
    EXPECT_GE(store.FindDevice("P1"), 0);
    EXPECT_EQ(dialogs.CallCount(), 0u) << "edit copies go without a question";
}

TEST_F(DataStoreTest, DeletingACataloguedDeviceAsksDialog327)
{
    struct Case
    {
        int answer;
        int result;
        bool catalogued;
        bool stored;
    };
    // OK removes the entry and the object, the document-only answer removes the entry alone, and
    // Cancel leaves both and returns 0.
    const Case cases[] = {{IDOK, 1, false, false},
                          {DSObjectDeleteConfirmArgs::kFromDocumentOnly, 1, false, true},
                          {IDCANCEL, 0, true, true}};
    for (const Case& c : cases)
    {
        store.AddDevice("P1", "KOR-32");
        // A fresh responder each round starts the call count at zero, and its answer must be set
        // before the delete asks for it.
        ScriptedDialogResponder dialogs;
        dialogs.Answer<DSObjectDeleteConfirmArgs>(c.answer);
        EXPECT_EQ(store.DeleteDevice("P1"), c.result) << c.answer;
        EXPECT_EQ(store.FindDevice("P1") >= 0, c.catalogued) << c.answer;
        EXPECT_EQ(Objects().count("P1") == 1, c.stored) << c.answer;
        ASSERT_EQ(dialogs.CallCount(), 1u);
        ASSERT_EQ(dialogs.Calls<DSObjectDeleteConfirmArgs>().size(), 1u);
        EXPECT_EQ(dialogs.Calls<DSObjectDeleteConfirmArgs>()[0].prompt,
                  "Would you like to remove the object: P1 from the permanent data store also?");
        // Two of the answers leave something behind, so the round ends with a delete without a
        // question; otherwise the next AddDevice would not start from nothing.
        store.DeleteDeviceNoPrompt("P1");
    }
}

TEST_F(DataStoreTest, DeletingAnUncataloguedObjectAsksDialog508)
{
    struct Case
    {
        int answer;
        int result;
        bool stored;
    };
    // The answer -1 is neither OK nor Cancel: the call returns 1 as after a delete, but the object
    // stays stored.
    const Case cases[] = {{IDOK, 1, false}, {IDCANCEL, 0, true}, {-1, 1, true}};
    for (const Case& c : cases)
    {
        store.CreateStoreObject("LOOSE", "kor32");
        ScriptedDialogResponder dialogs;
        dialogs.Answer<ConfirmDeviceDeleteArgs>(c.answer);
        EXPECT_EQ(store.DeleteDevice("LOOSE"), c.result) << c.answer;
        EXPECT_EQ(Objects().count("LOOSE") == 1, c.stored) << c.answer;
        ASSERT_EQ(dialogs.CallCount(), 1u);
        EXPECT_EQ(dialogs.Calls<ConfirmDeviceDeleteArgs>().size(), 1u);
        store.DeleteDeviceNoPrompt("LOOSE");
    }
    ScriptedDialogResponder dialogs;
    dialogs.Answer<ConfirmDeviceDeleteArgs>(IDOK);
    // A name found neither in the catalogue nor in the store gives 2, even with OK as the answer.
    EXPECT_EQ(store.DeleteDevice("NOWHERE"), 2);
}

TEST_F(DataStoreTest, DeletingAnEditCopyAsksNothing)
{
    // No answer is scripted, because the key's form, a name padded with underscores and closed by
    // a dollar sign, is enough to skip the question.
    store.CreateStoreObject("P1_____________$", "kor32");
    ScriptedDialogResponder dialogs;
    EXPECT_EQ(store.DeleteDevice("P1_____________$"), 1);
    EXPECT_EQ(Objects(), ObjectMap{});
    EXPECT_EQ(dialogs.CallCount(), 0u);
}

TEST_F(DataStoreTest, RemovingByChoiceAndFromTheListOnly)
{
    store.AddDevice("A", "KOR-32");
    store.AddDevice("B", "KOR-32");
    // Here the caller passes the dialog's answer as an argument, so the test needs no dialog
    // responder.
    EXPECT_EQ(store.RemoveDeviceByChoice("A", 1, IDCANCEL), 0);
    EXPECT_GE(store.FindDevice("A"), 0);
    EXPECT_EQ(store.RemoveDeviceByChoice("A", 0, DSObjectDeleteConfirmArgs::kFromDocumentOnly), 1);
    EXPECT_EQ(store.FindDevice("A"), -1);
    EXPECT_EQ(store.RemoveDeviceByChoice("B", 1, IDOK), 1);
    EXPECT_EQ(store.RemoveFromList("A"), 1) << "A's object is still stored";
    // B was removed together with its object, so nothing is left under that name and the result is
    // 2 instead of 1.
    EXPECT_EQ(store.RemoveFromList("B"), 2);
    EXPECT_EQ(Objects(), (ObjectMap{{"A", "kor32"}}));
    // A's object was never removed, so only the catalogue entry has to come back; the last
    // argument is the type read on the next line.
    store.RestoreCatalogueEntry("A", "KOR-32", 1, 4);
    EXPECT_EQ(store.GetDeviceType("A"), 4);
}

TEST_F(DataStoreTest, ANewModelRetypesTheStoredObjectAndKeepsItsData)
{
    // The object is stored as kor32 without a catalogue entry, so AddDevice meets an existing
    // object of another type and must convert it instead of creating one.
    store.CreateStoreObject("P1", "kor32");
    ASSERT_EQ(store.WriteDeviceData("P1", "configuration"), 1);
    EXPECT_EQ(store.AddDevice("P1", "KOR-64/8"), 1);
    EXPECT_EQ(Objects(), (ObjectMap{{"P1", "kor64"}}));
    EXPECT_EQ(Data("P1"), "configuration");
    // The comparison is between store types, not model texts: KOR-64/8 and KOR64 both lead to
    // kor64 and match.
    EXPECT_EQ(store.ObjectTypeMatches("P1", "KOR-64/8"), 1);
    EXPECT_EQ(store.ObjectTypeMatches("P1", "KOR64"), 1);
    EXPECT_EQ(store.ObjectTypeMatches("P1", "KOR-32"), 0);
    store.ChangeStoredType("P1", "NOT-A-MODEL");
    EXPECT_EQ(Objects(), (ObjectMap{{"P1", "kor64"}})) << "a model without a store type changes nothing";
}

TEST_F(DataStoreTest, SavesItsPartOfTheDocumentAndLoadsIt)
{
    store.AddDevice("P1", "KOR-32");
    store.AddDevice("JR4", "JR4-REV-02");
    CArchive saved;
    store.Serialize(saved, 7);

    // The expected beginning is built with the archive's own WriteString, so the test need not
    // spell out how a text's length is stored.
    CArchive expectedStart;
    expectedStart.WriteString("varcdatastore");
    expectedStart.WriteString(folder.Path().string() + "/");
    ASSERT_GE(saved.Bytes().size(), expectedStart.Bytes().size());
    EXPECT_EQ(saved.Bytes().substr(0, expectedStart.Bytes().size()), expectedStart.Bytes());

    // JR4 loses its object as well as its entry, while P1 loses only its entry in the reset.
    // Loading must therefore restore both entries and create one object.
    store.DeleteDeviceNoPrompt("JR4");
    store.ResetCatalogue();
    CArchive loaded(saved.Bytes());
    store.Serialize(loaded, 7);
    // The load must consume exactly what was saved, or whatever follows in a document would be
    // read from the wrong place.
    EXPECT_TRUE(loaded.IsAtEnd());
    EXPECT_GE(store.FindDevice("P1"), 0);
    EXPECT_EQ(Objects(), (ObjectMap{{"P1", "kor32"}, {"JR4", "jr4"}})) << "a lost object is created again";

    // Version 3 documents hold one text before the catalogue.
    CArchive catalogueOnly(saved.Bytes().substr(1 + std::string("varcdatastore").size()));
    // The cut took 14 bytes, one for the length and 13 for the letters of varcdatastore, so the
    // folder is now the single leading text.
    store.Serialize(catalogueOnly, 3);
    EXPECT_TRUE(catalogueOnly.IsAtEnd());
    // The catalogue was still filled from the previous load; a count of 2 and not 4 shows that
    // loading does not add the devices twice.
    EXPECT_EQ(store.GetDeviceCount(), 2);
}

TEST_F(DataStoreTest, LinksALogicalListObject)
{
    store.CreateStoreObject("rostedit", "logicalSourceDevices");
    store.AddDevice("P1", "KOR-32");
    // The link needs an existing list object: the stored one gives 1, a missing one 0. P1 can
    // still be owned afterwards.
    EXPECT_EQ(store.UpdateLogicalListObject("P1", "rostedit"), 1);
    EXPECT_EQ(store.UpdateLogicalListObject("P1", "ABSENT"), 0);
    EXPECT_EQ(store.TakeOwnership("P1"), 1);
    EXPECT_EQ(store.TakeOwnership("ABSENT"), 0);
}

TEST_F(DataStoreTest, CatalogueQueriesAndJournals)
{
    store.AddDevice("A", "KOR-32");
    store.AddDevice("B", "KOR-32");
    store.AddDevice("C", "KOR-32");
    // Removing B leaves a gap and moves nothing: C keeps position 2, the walk goes from 0 to 2,
    // and position 1 has an empty name.
    store.RemoveFromList("B");
    std::string name;
    EXPECT_EQ(store.GetNextDevice(-1, name), 0);
    EXPECT_EQ(name, "A");
    EXPECT_EQ(store.GetNextDevice(0, name), 2);
    EXPECT_EQ(name, "C");
    EXPECT_EQ(store.GetNextDevice(2, name), -1);
    EXPECT_EQ(store.GetDeviceName(1), "");
    store.SetDeviceRect("C", DeviceRect{10, 10, 42, 42});
    // The right edge is outside the rectangle: with edges at 10 and 42, the point (20, 41) hits
    // and x = 42 misses.
    EXPECT_EQ(store.FindDeviceAtPoint(20, 41), 2);
    EXPECT_EQ(store.FindDeviceAtPoint(42, 20), -1);
    EXPECT_EQ(store.SetDeviceFamily("C", 3), 1);
    EXPECT_EQ(store.GetDeviceFamily("C"), 3);
    EXPECT_EQ(store.SetDeviceModel("C", "ZEB-192"), 1);
    EXPECT_EQ(store.GetDeviceModel("C"), "ZEB-192");
    EXPECT_EQ(store.IsDeviceActive("C"), 0);

    edit_message renamed;
    renamed.kind = 2;
    renamed.oldName = "CAM1";
    renamed.newName = "CAM2";
    store.AddEdit(1, renamed);
    store.AddEdit(2, edit_message{});
    // Journals 1 and 2 exist and 3 does not, so this edit is dropped and its count is -1, whereas
    // an empty journal counts 0.
    store.AddEdit(3, renamed);
    EXPECT_EQ(store.GetEditCount(1), 1);
    EXPECT_EQ(store.GetEditCount(2), 1);
    EXPECT_EQ(store.GetEditCount(3), -1);
    EXPECT_EQ(store.SourceDestinationJournal().ApplySourceEdits("CAM1"), "CAM2");
    edit_message read;
    EXPECT_EQ(store.GetEdit(1, 0, read), 1);
    EXPECT_EQ(read.newName, "CAM2");
    EXPECT_EQ(store.GetEdit(1, 1, read), 0);
    renamed.newName = "CAM3";
    // Replacing an edit takes effect at once: CAM1 now leads to CAM3. A position beyond the
    // journal's end is refused with 0.
    EXPECT_EQ(store.SetEdit(1, 0, renamed), 1);
    EXPECT_EQ(store.SetEdit(2, 5, renamed), 0);
    EXPECT_EQ(store.SourceDestinationJournal().ApplySourceEdits("CAM1"), "CAM3");
    store.ClearEdits(1);
    EXPECT_EQ(store.GetEditCount(1), 0);
}

TEST(CQvlDataStore, NewDocumentAndFileLengths)
{
    // This store is never opened. Constructing it is enough for TheDataStore to return it, and a
    // new document gives it a default directory.
    CQvlDataStore store;
    EXPECT_EQ(CQvlDataStore::TheDataStore(), &store);
    EXPECT_TRUE(store.OnNewDocument());
    EXPECT_EQ(store.GetDirectory(), "c:\\qvl\\temp\\varcdatastore\\");
    TestTempDir folder;
    const std::string file = folder.File("five.txt");
    FILE* out = std::fopen(file.c_str(), "wb");
    std::fputs("12345", out);
    std::fclose(out);
    EXPECT_EQ(CQvlDataStore::GetFileLength(file), 5);
    // A missing file has length 0 and raises no error.
    EXPECT_EQ(CQvlDataStore::GetFileLength(folder.File("missing.txt")), 0);
}
