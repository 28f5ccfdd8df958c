#include "DSObjectDeleteConfirmArgs.h"
#include "DocumentFixture.h"

#include <algorithm>

// A device deleted in the Data Store pane leaves the store at once, while the
// saved catalogue still names it until File > Save. An abrupt end in between
// is unsaved work, never damage: the revert question comes without a damage
// notice, Yes brings the device back, No keeps it deleted.
class CVarcDocUnsavedDeleteTest : public DocumentFixture
{
protected:
    std::string DeletedBeforeAnAbruptEnd()
    {
        const std::string path = SavedInstallation("saved");
        EXPECT_EQ(document->dataStore.AddDevice("P2", "KOR-32"), 1);
        EXPECT_EQ(document->dataStore.WriteDeviceData("P2", "two"), 1);
        EXPECT_TRUE(document->OnSaveDocument(path));
        dialogs.Answer<DSObjectDeleteConfirmArgs>(IDOK);
        EXPECT_TRUE(document->DeleteDevice("P1"));
        document.reset();
        NewDocument();
        return path;
    }

    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        std::string name;
        for (int k = document->dataStore.GetNextDevice(-1, name); k >= 0;
             k = document->dataStore.GetNextDevice(k, name))
            names.push_back(name);
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(CVarcDocUnsavedDeleteTest, AnAbruptEndAfterADeleteAsksToRevertWithoutADamageNotice)
{
    struct Case
    {
        int revert;
        std::vector<std::string> names;
        std::string p1;
        bool changed;
    };
    for (const Case& c : {Case{IDYES, {"P1", "P2"}, "saved", false}, Case{IDNO, {"P2"}, "", true}})
    {
        const std::string path = DeletedBeforeAnAbruptEnd();
        const size_t before = messages.Texts().size();
        messages.Push(c.revert);
        ASSERT_TRUE(document->OnOpenDocument(path)) << c.revert;
        const std::vector<std::string> all = messages.Texts();
        const std::vector<std::string> texts(all.begin() + long(before), all.end());
        ASSERT_FALSE(texts.empty());
        EXPECT_TRUE(texts.front().starts_with(CVarcDoc::kRevertQuestion)) << texts.front();
        EXPECT_TRUE(std::none_of(texts.begin(), texts.end(),
                                 [](const std::string& text) { return text.starts_with("The installation "); }))
            << testing::PrintToString(texts);
        EXPECT_EQ(Names(), c.names) << c.revert;
        EXPECT_EQ(Data("P1"), c.p1) << c.revert;
        EXPECT_EQ(Data("P2"), "two") << c.revert;
        EXPECT_EQ(document->IsModified(), c.changed) << c.revert;
        EXPECT_FALSE(Exists(Folder("plant") + "plant.vrc.saving"));
        document->OnCloseDocument();
        std::filesystem::remove_all(dir.Path() / "plant");
        NewDocument();
    }
}
