/*
 * Checks CQvlEditorStore, the layer through which editors reach an open CQvlDataStore with device
 * data as raw bytes. One test follows data, names and edit copies through that layer; the other
 * performs a fixed sequence of writes and watches the data store's change count, its file on disk
 * and the answer of Changes. The sequence is cumulative, because each write is judged against what
 * earlier ones left in the store.
 */
#include "CQvlDataStore.h"
#include "CQvlEditorStore.h"
#include "CVarcEditor.h"
#include "ProgramFolder.h"
#include "ScriptedDialogResponder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace
{

// A data store opened in the test's folder with the program's plug-ins.
class CQvlEditorStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramFolder::Override(varc_build::kBinDir);
        ASSERT_GE(dataStore.OpenStore(folder.Path().string() + "/", "varcdatastore", 0), 0);
    }
    void TearDown() override { ProgramFolder::Override(""); }

    TestTempDir folder;
    ScriptedMessageBoxResponder messages;
    // Lives for the whole test, so a question asked by any step would show in its call count.
    ScriptedDialogResponder dialogs;
    CQvlDataStore dataStore;
};

} // namespace

TEST_F(CQvlEditorStoreTest, EditorsReachTheOpenDataStore)
{
    dataStore.AddDevice("JR4", "JR4-REV-02");
    dataStore.AddDevice("P1", "KOR-32");
    dataStore.CreateStoreObject("P1_____________$", "kor32");
    CQvlEditorStore store(dataStore);

    // The line break and the byte 0xE9, which is outside ASCII, must return unaltered: the data
    // passes through as bytes, without text conversion.
    const std::vector<uint8_t> text = {'[', 'K', 'O', 'R', ']', '\n', 0xE9};
    EXPECT_EQ(store.WriteDeviceData("P1", text), 1);
    std::vector<uint8_t> read;
    EXPECT_TRUE(store.ReadDeviceData("P1", read));
    EXPECT_EQ(read, text);
    EXPECT_FALSE(store.ReadDeviceData("ABSENT", read));
    // The edit copy has a stored object but no catalogue entry, so it is not among the names.
    EXPECT_EQ(store.CatalogueDeviceNames(), (std::vector<std::string>{"JR4", "P1"}));

    store.DeleteEditCopy("P1_____________$");
    std::vector<std::string> objects;
    std::string name;
    std::string type;
    // Any negative position ends the walk. The names are sorted afterwards so that the check does
    // not depend on the order of the listing.
    for (int position = store.GetNextStoreObject(-1, name, type); position >= 0;
         position = store.GetNextStoreObject(position, name, type))
        objects.push_back(name + ":" + type);
    std::sort(objects.begin(), objects.end());
    EXPECT_EQ(objects, (std::vector<std::string>{"JR4:jr4", "P1:kor32"}));
    EXPECT_EQ(dialogs.CallCount(), 0u);
    EXPECT_TRUE(messages.Calls().empty());
}

// Only a write that changes what the installation holds counts as a change
// of the store: a device's data other than a panel's date stamp. A write of
// what is held leaves the store's files as they were. An edit copy counts
// not (its session is asked about by what it would change in its device);
// its key cuts or pads its device's name.
TEST_F(CQvlEditorStoreTest, OnlyAWriteThatChangesTheInstallationCounts)
{
    dataStore.AddDevice("P1", "KOR-32");
    // This name fills all 16 characters, so its edit copy replaces the last letter:
    // STUDIOPANELNORTH becomes STUDIOPANELNORT$.
    dataStore.AddDevice("STUDIOPANELNORTH", "KOR-32");
    dataStore.CreateStoreObject("P1_____________$", "kor32");
    dataStore.CreateStoreObject("STUDIOPANELNORT$", "kor32");
    CQvlEditorStore store(dataStore);
    // Key and date vary separately, so a row can change the date stamp alone.
    const auto panel = [](const std::string& key, const std::string& date)
    {
        return "[PANEL]\r\n" + key + "\r\nFILE_DATE:     @" + date + "\r\n[END]\r\n";
    };
    const auto storeFile = [this]
    {
        std::ifstream file(folder.Path() / "varcdatastore" / "varcdatastore.dat", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    struct Write
    {
        const char* what;
        const char* name;
        std::string text;
        bool counted;
        // Looked at only in rows whose name is an edit copy's key.
        bool changesDevice;
    };
    // The order of the rows matters. The fourth holds CAM like P1 and differs only in its date, so
    // it would change nothing; the fifth holds VTR and would. The sixth then saves VTR to P1
    // itself and counts.
    const Write writes[] = {
        {"a first save", "P1", panel("CAM", "01/02/2025"), true, false},
        {"the same data again", "P1", panel("CAM", "01/02/2025"), false, false},
        {"only a new date", "P1", panel("CAM", "03/04/2026"), false, false},
        {"an edit copy as saved", "P1_____________$", panel("CAM", "05/06/2026"), false, false},
        {"an edit copy with a change", "P1_____________$", panel("VTR", "05/06/2026"), false, true},
        {"a changed save", "P1", panel("VTR", "05/06/2026"), true, false},
        {"a long name's save", "STUDIOPANELNORTH", panel("MIC", "01/02/2025"), true, false},
        {"its edit copy as saved", "STUDIOPANELNORT$", panel("MIC", "01/02/2025"), false, false},
        {"its edit copy with a change", "STUDIOPANELNORT$", panel("CAM", "01/02/2025"), false, true},
    };
    for (const Write& write : writes)
    {
        // Adding the devices may already have moved the counter, so only the difference across one
        // write is checked.
        const std::uint64_t before = dataStore.ChangeCount();
        const std::string fileBefore = storeFile();
        const std::vector<uint8_t> data(write.text.begin(), write.text.end());
        EXPECT_EQ(store.WriteDeviceData(write.name, data), 1) << write.what;
        EXPECT_EQ(dataStore.ChangeCount() - before, write.counted ? 1U : 0U) << write.what;
        // Edit copies are left out, since their write can alter the file without being counted.
        if (!write.counted && !CVarcEditor::IsStoreKey(write.name))
        {
            // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files.
            EXPECT_TRUE(storeFile() == fileBefore) << write.what << ": nothing is written";
        }
        if (CVarcEditor::IsStoreKey(write.name))
        {
            // By now the copy already holds this very data, so a true answer can only come from
            // comparing with the device it belongs to.
            EXPECT_EQ(store.Changes(write.name, data), write.changesDevice) << write.what;
        }
    }
    EXPECT_TRUE(messages.Calls().empty());
}
