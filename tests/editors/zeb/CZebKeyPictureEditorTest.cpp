/*
 * Checks storing and loading through CZeb1Editor: edit sessions, missing and new devices, renames,
 * removals and two threads at work together. Tests put a source on a key by list index, store the
 * device, and look at the raw text in the store or at the keys of a second editor that loaded it.
 * Key 21 serves as the probe in most of them. An assignment is a device number, while the stored
 * text holds names and list positions.
 */
#include "CGlobalSrcDstEdit.h"
#include "CZeb1Editor.h"
#include "ZebPanelFixture.h"

#include <gtest/gtest.h>

#include <thread>

class CZebKeyPictureEditorTest : public ZebPanelFixture
{
protected:
    void SetUp() override
    {
        ZebPanelFixture::SetUp();
        Attach(editor);
        editor.modelText = "ZEB-1";
    }

    // Gives a marker text when the read fails, so that a missing record can be told from one that
    // holds an empty text.
    std::string Stored(const std::string& name)
    {
        std::string text;
        return store.ReadDeviceData(name, text) != 0 ? text : "<missing>";
    }

    CZeb1Editor editor;
};

TEST_F(CZebKeyPictureEditorTest, AnEditSessionIsStoredUnderItsKeyAndConsumedByTheNextOpen)
{
    store.AddDevice("P1", "ZEB-1");
    editor.OpenDevice("P1", "ZEB-1", CVarcEditor::kReadStoredEntry, 0, 0);
    editor.keyList.SetAssignment1(21, 1);
    editor.StoreEditSession();
    // The unfinished edit has its own record, named after the device with underscores as filling
    // and a closing $. The record of P1 itself is not what this test reads.
    ASSERT_NE(Stored("P1_____________$"), "<missing>");
    EXPECT_NE(Stored("P1_____________$").find("CAM    2,CM 2"), std::string::npos);

    CZeb1Editor next;
    Attach(next);
    next.OpenDevice("P1", "ZEB-1", CVarcEditor::kReadEditCopy, 0, 0);
    EXPECT_EQ(next.keyList.GetAssignment1(21), 1) << "the open takes the unfinished edit";
    // Either outcome counts as consumed: the record is gone from the store, or it is there but has
    // no data to read.
    EXPECT_EQ(store.FindDevice("P1_____________$") == -1 || Stored("P1_____________$") == "<missing>", true);
}

TEST_F(CZebKeyPictureEditorTest, AMissingDeviceIsReportedAndLeavesTheEmptyLayout)
{
    editor.OpenDevice("P1", "ZEB-1", CVarcEditor::kReadStoredEntry, 0, 0);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts().front(), "Data could not be loaded for device P1");
    EXPECT_EQ(editor.keyList.GetAssignment1(21), -1);
}

TEST_F(CZebKeyPictureEditorTest, StoringANewDeviceCreatesItsRecord)
{
    ASSERT_NE(editor.StoreNewDevice("NEW"), 0);
    EXPECT_EQ(store.GetDeviceModel("NEW"), "ZEB-1");
    EXPECT_EQ(store.GetDeviceType("NEW"), CKorEditor::kPanelType);
    EXPECT_EQ(store.GetDeviceFamily("NEW"), CKorEditor::kRouterFamily);
    EXPECT_EQ(editor.StoreNewDevice("NEW"), 1) << "a second store only writes the data";
}

TEST_F(CZebKeyPictureEditorTest, ARenameJournalRewritesTheStoredText)
{
    store.AddDevice("P1", "ZEB-1");
    editor.BuildKeyLayout();
    editor.keyList.SetAssignment1(21, 1);
    ASSERT_NE(editor.StoreDevice("P1"), 0);
    // The order matters: the text is stored under the old name first, and the installation is
    // changed afterwards. The stored text is then out of date, and the journal is what links its
    // old name to the new one.
    installation.Sources().GetDeviceByKey(1)->longName = "CAMERA 2";
    CGlobalSrcDstEdit journal;
    edit_message rename;
    rename.kind = CGlobalSrcDstEdit::kSourceRenamed;
    rename.number = 1;
    rename.oldName = "CAM    2";
    rename.newName = "CAMERA 2";
    journal.AddEntry(rename);

    CZeb1Editor refresh;
    Attach(refresh);
    refresh.modelText = "ZEB-1";
    // Here 0 is the expected result, while StoreDevice reports success with a value other than 0.
    EXPECT_EQ(refresh.RefreshStoredDevice("P1", &journal, &installation), 0);
    const std::string text = Stored("P1");
    EXPECT_NE(text.find("CAMERA 2,CM 2"), std::string::npos);
    EXPECT_EQ(text.find("CAM    2"), std::string::npos);
    EXPECT_EQ(refresh.keyList.GetAssignment1(21), 1) << "the key keeps its source";
}

TEST_F(CZebKeyPictureEditorTest, TwoEditorsStoringAtOnceKeepTheirOwnTexts)
{
    store.AddDevice("PA", "ZEB-1");
    store.AddDevice("PB", "ZEB-1");
    CJR4Editor installationA;
    CJR4Editor installationB;
    // Each thread gets its own copy of the installation; the store and the function definitions
    // stay common to both.
    installationA.CopyFrom(installation);
    installationB.CopyFrom(installation);
    // Each thread builds its own editor, as the programming threads do.
    auto run = [this](CJR4Editor& model, int source, const std::string& name, const std::string& own, bool& kept)
    {
        CZeb1Editor panel;
        panel.SetModel(&model);
        panel.SetFunctionDefinitions(&functions);
        panel.modelText = "ZEB-1";
        panel.BuildKeyLayout();
        panel.keyList.SetAssignment1(21, source);
        kept = true;
        for (int round = 0; round < 25; ++round)
        {
            panel.StoreDevice(name);
            panel.OpenDevice(name, "ZEB-1", CVarcEditor::kReadStoredEntry, 0, 0);
            // One bad round leaves the flag false for good, so a text mixed up in an early round
            // is not hidden by later good ones.
            kept = kept && panel.TextOf(name).find(own) != std::string::npos;
        }
    };
    bool keptA = false;
    bool keptB = false;
    // A thread copies its arguments, so the models and result flags must be wrapped in std::ref to
    // reach the originals.
    std::thread first(run, std::ref(installationA), 0, "PA", "CAM    1,CM 1", std::ref(keptA));
    std::thread second(run, std::ref(installationB), 5, "PB", "VTR   12,VT12", std::ref(keptB));
    // The flags are written by the threads and may be read only after both joins.
    first.join();
    second.join();
    EXPECT_TRUE(keptA);
    EXPECT_TRUE(keptB);
    EXPECT_EQ(Stored("PA").find("VTR   12"), std::string::npos);
    EXPECT_EQ(Stored("PB").find("CAM    1"), std::string::npos);
}

// Keys point at the device lines by position: the user is told which keys
// lost the deleted source, or the line itself where no key pointed at it.
TEST_F(CZebKeyPictureEditorTest, ARemovalNamesTheKeysThatPointedAtTheDeviceLine)
{
    store.AddDevice("P1", "ZEB-1");
    editor.BuildKeyLayout();
    // Source 1 is CAM 2 and comes first in the text because its key comes first. List index 21
    // prints as key 022, and the last field is the source line counted from 1.
    editor.keyList.SetAssignment1(21, 1);
    editor.keyList.SetAssignment1(22, 0);
    ASSERT_NE(editor.StoreDevice("P1"), 0);
    const std::string stored = Stored("P1");
    // Key 022 holds the first source line (CAM 2), key 023 the second.
    const std::string firstKey = "022,   1,   0,   1";
    const std::string secondKey = "023,   1,   1,   2";
    // Both lines must be found before the cases are built: replace() throws when find() returned
    // no position.
    ASSERT_NE(stored.find(firstKey), std::string::npos);
    ASSERT_NE(stored.find(secondKey), std::string::npos);
    const auto replaced = [&](const std::string& from, const std::string& to)
    {
        std::string text = stored;
        return text.replace(text.find(from), from.size(), to);
    };
    const struct
    {
        const char* what;
        std::string text;
        std::vector<std::string> places;
    } cases[] = {
        {"one key", stored, {"CAM    2 at key 22"}},
        {"two keys", replaced(secondKey, "023,   1,   1,   1"), {"CAM    2 at key 22", "CAM    2 at key 23"}},
        {"no key", replaced(firstKey, "022,   1,   0,  -1"), {"CAM    2 at source list line 1"}},
    };
    for (const auto& entry : cases)
    {
        // Written again for each case, because the removal before it has changed the stored text.
        ASSERT_NE(store.WriteDeviceData("P1", entry.text), 0);
        EXPECT_EQ(PlacesOfRemovals<CZeb1Editor>("P1", "ZEB-1", {"CAM    2"}, {}), entry.places) << entry.what;
        EXPECT_EQ(Stored("P1").find("CAM    2"), std::string::npos) << entry.what;
    }
}
