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

    // The boxes shown since the first `before` ones: the revert question
    // first, and no damage notice.
    void ExpectAskedWithoutDamage(size_t before)
    {
        const std::vector<std::string> all = messages.Texts();
        const std::vector<std::string> texts(all.begin() + long(before), all.end());
        ASSERT_FALSE(texts.empty());
        EXPECT_TRUE(texts.front().starts_with(CVarcDoc::kRevertQuestion)) << texts.front();
        EXPECT_TRUE(std::none_of(texts.begin(), texts.end(),
                                 [](const std::string& text) { return text.starts_with("The installation "); }))
            << testing::PrintToString(texts);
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
        ExpectAskedWithoutDamage(before);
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

// Two documents share the folder's store. A delete stopped as kept work of
// one, then a save of the other, makes the working copy of the store without
// the device while the first document's saved catalogue still names it: its
// next open offers the kept work with the revert question, never a damage
// notice, and No opens it without the device.
TEST_F(CVarcDocUnsavedDeleteTest, AnotherDocumentsSaveAfterAStoppedDeleteLeavesItUnsavedWorkNotDamage)
{
    const std::string path = DeletedBeforeAnAbruptEnd();
    const std::string other = Folder("plant") + "Other.vrc";
    std::filesystem::copy_file(path, other);
    messages.Push(IDNO);
    ASSERT_TRUE(document->OnOpenDocument(path));
    document->SetPathName(path);
    document->CloseUnasked();
    ASSERT_TRUE(Exists(CVarcDoc::UnsavedDocumentPath(path)));
    NewDocument();
    messages.Push(IDNO);
    ASSERT_TRUE(document->OnOpenDocument(other));
    document->SetPathName(other);
    ASSERT_TRUE(document->OnSaveDocument(other));
    document->OnCloseDocument();
    NewDocument();

    const size_t before = messages.Texts().size();
    messages.Push(IDNO);
    ASSERT_TRUE(document->OnOpenDocument(path));
    ExpectAskedWithoutDamage(before);
    EXPECT_EQ(Names(), std::vector<std::string>{"P2"});
    EXPECT_TRUE(document->IsModified());
}
