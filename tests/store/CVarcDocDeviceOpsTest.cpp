/*
 * Tests how a document removes selected devices from its data store and what becomes of their
 * descriptions in the application's data. The answer to one confirmation dialog steers each
 * removal: IDOK drops the descriptions too, the document-only answer keeps them, and cancel leaves
 * everything as it was. Devices open in a tab, edit copies and the controller have rules of their
 * own, which the later tests cover.
 */
#include "CVarcApp.h"
#include "CVarcEditor.h"
#include "DSObjectDeleteConfirmArgs.h"
#include "DocumentFixture.h"

#include <algorithm>

namespace
{

class CVarcDocDeviceOpsTest : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        for (const char* name : {"P1", "P2"})
        {
            ASSERT_EQ(document->dataStore.AddDevice(name, "KOR-32"), 1);
            app.AddDeviceDescription(name, "KOR-32", "", "", 0, 0);
        }
        // Adding the devices may not count as a change, so that a set flag later can be put down
        // to the removal alone.
        document->SetModifiedFlag(false);
    }

    static bool IsDescribed(const std::string& name)
    {
        const auto& rows = TheAppData().deviceDescriptions;
        return std::any_of(rows.begin(), rows.end(), [&name](const DevInfo& row) { return row.name == name; });
    }

    CVarcApp app;
    ScriptedDialogResponder dialogs;
    ScriptedMessageBoxResponder boxes;
};

} // namespace

TEST_F(CVarcDocDeviceOpsTest, RemovingFromTheStoreAlsoDropsTheDescriptions)
{
    dialogs.Answer<DSObjectDeleteConfirmArgs>(IDOK);
    // The empty name between the two devices must neither stop the removal nor bring up a second
    // question.
    EXPECT_EQ(document->RemoveSelectedDevices({"P1", "", "P2"}), 1);
    const auto asked = dialogs.Calls<DSObjectDeleteConfirmArgs>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].prompt, "Would you like to remove the Selected objects from the permanent data store also?");
    EXPECT_EQ(document->dataStore.FindDevice("P1"), -1);
    EXPECT_EQ(document->dataStore.FindDevice("P2"), -1);
    EXPECT_FALSE(IsDescribed("P1"));
    EXPECT_FALSE(IsDescribed("P2"));
    EXPECT_TRUE(document->IsModified());
}

TEST_F(CVarcDocDeviceOpsTest, RemovingFromTheDocumentOnlyKeepsTheDescriptions)
{
    dialogs.Answer<DSObjectDeleteConfirmArgs>(DSObjectDeleteConfirmArgs::kFromDocumentOnly);
    document->RemoveSelectedDevices({"P1"});
    EXPECT_EQ(document->dataStore.FindDevice("P1"), -1);
    EXPECT_TRUE(IsDescribed("P1"));

    // An empty selection counts as success. The one dialog call is the one made for P1 above.
    EXPECT_EQ(document->RemoveSelectedDevices({}), 1);
    EXPECT_EQ(dialogs.CallCount(), 1u) << "an empty list asks nothing";
}

TEST_F(CVarcDocDeviceOpsTest, ADeviceBeingEditedStaysAndTheOthersGo)
{
    ASSERT_EQ(document->dataStore.AddDevice("P3", "KOR-32"), 1);
    // The open tab is what marks P2 as being edited. P3 comes after it in the list, so its removal
    // shows that the refusal does not end the loop.
    app.tabList.AddTab("P2");
    dialogs.Answer<DSObjectDeleteConfirmArgs>(IDOK);
    document->RemoveSelectedDevices({"P1", "P2", "P3"});
    EXPECT_EQ(document->dataStore.FindDevice("P1"), -1);
    EXPECT_GE(document->dataStore.FindDevice("P2"), 0);
    EXPECT_EQ(document->dataStore.FindDevice("P3"), -1);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Cannot delete \"P2\" while it is being edited."});
    EXPECT_TRUE(IsDescribed("P2"));
}

TEST_F(CVarcDocDeviceOpsTest, CancelDeleteChangesNothing)
{
    // P2 is open in a tab so that a check for edits made before the question would show its
    // message box.
    app.tabList.AddTab("P2");
    dialogs.Answer<DSObjectDeleteConfirmArgs>(IDCANCEL);
    document->RemoveSelectedDevices({"P1", "P2"});
    EXPECT_GE(document->dataStore.FindDevice("P1"), 0);
    EXPECT_TRUE(IsDescribed("P1"));
    EXPECT_FALSE(document->IsModified());
    EXPECT_TRUE(boxes.Texts().empty()) << "not even the edit check runs";
}

TEST_F(CVarcDocDeviceOpsTest, AnEditCopyLeavesTheStoreEvenFromTheDocumentOnly)
{
    std::string copy = "P1";
    // MakeStoreKey turns the name in place into the key under which the editor's copy of P1 is
    // stored.
    CVarcEditor::MakeStoreKey(copy);
    ASSERT_EQ(document->dataStore.AddDevice(copy, "KOR-32"), 1);
    ASSERT_EQ(document->dataStore.WriteDeviceData(copy, "unfinished"), 1);
    app.AddDeviceDescription(copy, "KOR-32", "", "", 0, 0);
    dialogs.Answer<DSObjectDeleteConfirmArgs>(DSObjectDeleteConfirmArgs::kFromDocumentOnly);
    document->RemoveSelectedDevices({copy});
    std::string data;
    // For an ordinary device the document-only answer keeps the description; for an edit copy both
    // the stored data and the description have to go.
    EXPECT_NE(document->dataStore.ReadDeviceData(copy, data), 1);
    EXPECT_FALSE(IsDescribed(copy));
}

TEST_F(CVarcDocDeviceOpsTest, RemovingTheControllerWritesAFreshHardwareProfile)
{
    ASSERT_EQ(document->dataStore.AddDevice("CTRL", "JR4-REV-02"), 1);
    // The old text is a marker: if it is still there after the removal, the profile was not
    // written again.
    ASSERT_EQ(document->dataStore.WriteDeviceData("JR4HWProfile", "stale"), 1);
    dialogs.Answer<DSObjectDeleteConfirmArgs>(DSObjectDeleteConfirmArgs::kFromDocumentOnly);
    document->RemoveSelectedDevices({"CTRL"});
    std::string profile;
    // The read has to succeed first, because a missing profile would leave the string empty and
    // pass the comparison with the old text.
    ASSERT_EQ(document->dataStore.ReadDeviceData("JR4HWProfile", profile), 1);
    EXPECT_NE(profile, "stale");
    EXPECT_EQ(document->dataStore.FindDevice("CTRL"), -1);
}
