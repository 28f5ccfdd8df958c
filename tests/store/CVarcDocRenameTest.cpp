/*
 * Checks what a device rename leaves behind in the store, the device list, the description rows
 * and the modified flag. A test queues the dialog's answer first, because RenameDevice asks for
 * the new name while it runs, and then reads the outcome from the document and the recorded
 * messages. Panels are rewritten through a recording editor that the fixture registers, so its
 * call log shows the order of the work; a controller is expected to keep its text unchanged.
 */
#include "CEditorFactory.h"
#include "CVarcApp.h"
#include "DocumentFixture.h"
#include "RecordingEditor.h"
#include "RenameDeviceArgs.h"

#include <algorithm>

namespace
{

class CVarcDocRenameTest : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        for (const char* editorClass : {"CKor32Editor", "CZeb64Editor"})
        {
            // Register must succeed below, so an editor already registered under this class name
            // is taken out first.
            CEditorFactory::Unregister(editorClass);
            // The editor gets the address of refuseStores, not its value, so a test can make
            // stores fail long after this registration.
            ASSERT_TRUE(CEditorFactory::Register(editorClass, [this]
                                                 { return std::make_unique<RecordingEditor>(calls, &refuseStores); }));
        }
        ASSERT_EQ(document->dataStore.AddDevice("P1", "KOR-32"), 1);
        ASSERT_EQ(document->dataStore.WriteDeviceData("P1", "saved"), 1);
        ASSERT_EQ(document->dataStore.AddDevice("P2", "KOR-32"), 1);
        app.AddDeviceDescription("P1", "KOR-32", "", "", 0, 0);
        // Cleared last, so that a set flag afterwards can only come from the rename under test.
        document->SetModifiedFlag(false);
    }

    // The registered factories hold this fixture's pointer, so they must be gone before the
    // fixture is.
    void TearDown() override
    {
        CEditorFactory::Unregister("CKor32Editor");
        CEditorFactory::Unregister("CZeb64Editor");
        DocumentFixture::TearDown();
    }

    void AnswerNewName(const std::string& newName)
    {
        // The answer runs only when the dialog opens, after the caller's string may have died;
        // hence the capture by value.
        dialogs.Answer<RenameDeviceArgs>(
            [newName](RenameDeviceArgs& args)
            {
                args.newName = newName;
                return IDOK;
            });
    }

    bool Listed(const std::string& name) const { return document->dataStore.FindDevice(name) >= 0; }
    // Separate from Listed because an object can be in the store without being in the device list.
    bool Stored(const std::string& name) const { return CJR4Editor().IsStoreObjectName(name) == 1; }

    // Null when no row has the name. The pointer leads into the shared rows, so look it up afresh
    // after anything that may change them.
    static const DevInfo* Description(const std::string& name)
    {
        const auto& rows = TheAppData().deviceDescriptions;
        const auto found =
            std::find_if(rows.begin(), rows.end(), [&name](const DevInfo& row) { return row.name == name; });
        return found != rows.end() ? &*found : nullptr;
    }

    CVarcApp app;
    std::vector<std::string> calls;
    bool refuseStores = false;
};

} // namespace

TEST_F(CVarcDocRenameTest, PanelIsWrittenAgainByItsEditorUnderTheNewName)
{
    AnswerNewName("P9");
    document->RenameDevice("P1", "KOR-32", "10.0.0.7");

    const auto asked = dialogs.Calls<RenameDeviceArgs>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, "RENAME PANEL IN VIEW/DATASTORE");
    EXPECT_EQ(asked[0].currentModel, "KOR-32");
    EXPECT_EQ(asked[0].ipAddress, "10.0.0.7");
    EXPECT_EQ(asked[0].node, "-NA-");
    EXPECT_FALSE(asked[0].controller);
    EXPECT_TRUE(asked[0].candidates.empty()) << "no name-service link, no candidates";

    // The old object is opened before the new one is stored; the old name can go only after that.
    EXPECT_EQ(calls, (std::vector<std::string>{"open P1 KOR-32", "store-new P9 KOR-32"}));
    // The word "rewritten" proves that the text passed through the editor and was not merely
    // copied.
    EXPECT_EQ(Data("P9"), ";;;;;0|saved rewritten");
    EXPECT_TRUE(Listed("P9"));
    EXPECT_FALSE(Listed("P1"));
    EXPECT_FALSE(Stored("P1"));
    EXPECT_TRUE(document->IsModified());
    ASSERT_NE(Description("P9"), nullptr);
    EXPECT_EQ(Description("P9")->updateReason, 2);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CVarcDocRenameTest, RefusalsChangeNothing)
{
    struct Case
    {
        const char* label;
        std::function<void()> arrange;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"open in a tab", [this] { app.tabList.AddTab("P1"); }, {"Cannot rename panel P1 while it is being edited."}},
        {"name taken", [this] { AnswerNewName("P2"); }, {"Device P2 already exists."}},
        {"cancelled", [this] { dialogs.Answer<RenameDeviceArgs>(IDCANCEL); }, {}},
        {"write failed",
         [this]
         {
             refuseStores = true;
             AnswerNewName("P9");
         },
         {"Data could not be saved for device P9"}},
    };
    // The cases share one document, so each also relies on the one before having changed nothing.
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.label);
        test.arrange();
        // Messages pile up across cases: the cancelled case starts with two refusals already told
        // and must add none.
        const std::size_t shown = messages.Texts().size();
        document->RenameDevice("P1", "KOR-32", "");
        const std::vector<std::string> texts = messages.Texts();
        EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end()),
                  test.texts);
        EXPECT_TRUE(Listed("P1")) << "the old name stays listed";
        EXPECT_EQ(Data("P1"), "saved");
        EXPECT_FALSE(Stored("P9"));
        EXPECT_FALSE(document->IsModified());
        EXPECT_NE(Description("P1"), nullptr);
        // Undoes what a case arranged, or the open tab would refuse the later ones too.
        app.tabList.RemoveAll();
        refuseStores = false;
    }
    EXPECT_EQ(dialogs.Calls<RenameDeviceArgs>().size(), 3u) << "an open tab refuses before the dialog";
}

TEST_F(CVarcDocRenameTest, UnlistedPanelStaysUnlisted)
{
    for (const auto& [name, model] : {std::pair{"K1", "KOR-32"}, std::pair{"Z1", "ZEB-64"}})
    {
        SCOPED_TRACE(name);
        ASSERT_EQ(document->dataStore.AddDevice(name, model), 1);
        ASSERT_EQ(document->dataStore.WriteDeviceData(name, "text"), 1);
        // Only the list entry goes; the object written above remains for the rename to find.
        document->dataStore.RemoveFromList(name);
        AnswerNewName(std::string(name) + "new");
        document->RenameDevice(name, model, "");
        EXPECT_FALSE(Listed(name));
        EXPECT_FALSE(Listed(std::string(name) + "new"));
        EXPECT_TRUE(Stored(std::string(name) + "new"));
        EXPECT_FALSE(Stored(name));
    }
}

TEST_F(CVarcDocRenameTest, ModelWithoutAnEditorStoresNothing)
{
    ASSERT_EQ(document->dataStore.AddDevice("U1", "ZEB-1"), 1);
    // AddDevice above is setup, so its effect on the flag must not count.
    document->SetModifiedFlag(false);
    AnswerNewName("U2");
    document->RenameDevice("U1", "ZEB-1", "");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Data could not be saved for device U2"});
    EXPECT_TRUE(Listed("U1"));
    EXPECT_FALSE(Stored("U2"));
    EXPECT_FALSE(document->IsModified());
}

TEST_F(CVarcDocRenameTest, ControllerKeepsItsTextAndThePendingLevelEdits)
{
    ASSERT_EQ(document->dataStore.AddDeviceByFields("CTRL", 1, 1, "PRE-DEFINED"), 1);
    ASSERT_EQ(document->controllerModel.SaveToStore("CTRL"), 1);
    // Read before the rename, since the old object is gone afterwards.
    const std::string text = Data("CTRL");
    document->dataStore.AddEdit(2, edit_message{});
    AnswerNewName("CTRL2");

    document->RenameDevice("CTRL", "PRE-DEFINED", "10.0.0.1");

    const auto asked = dialogs.Calls<RenameDeviceArgs>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, "RENAME CONTROLLER IN VIEW/DATASTORE");
    // Differs from the "PRE-DEFINED" passed in, and the renamed device is listed with this model
    // too.
    EXPECT_EQ(asked[0].currentModel, "JR4-REV-02");
    EXPECT_TRUE(asked[0].controller);
    EXPECT_EQ(Data("CTRL2"), text);
    EXPECT_EQ(document->dataStore.GetDeviceModel("CTRL2"), "JR4-REV-02");
    EXPECT_EQ(document->dataStore.GetDeviceType("CTRL2"), 1);
    EXPECT_FALSE(Stored("CTRL"));
    // The one edit added at level 2 before the rename must still be pending.
    EXPECT_EQ(document->dataStore.GetEditCount(2), 1);
    EXPECT_TRUE(document->IsModified());
}
