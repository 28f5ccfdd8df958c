#include "DocumentFixture.h"

namespace
{

class CVarcDocRestoreTest : public DocumentFixture
{
};

} // namespace

TEST_F(CVarcDocRestoreTest, YesBringsTheBackupBackAndNoChangesNothing)
{
    const std::string path = SavedInstallation("saved");
    const std::string backup = document->MakeBackup(CStoreFolders::kEventBackup, "", 0);
    ASSERT_EQ(document->dataStore.WriteDeviceData("P1", "changed"), 1);
    document->OnSaveDocument(path);
    const std::string store = document->dataStore.GetDirectory();

    messages.Push(IDNO);
    EXPECT_FALSE(document->RestoreFromBackup(backup + "\\plant.vrc"));
    EXPECT_EQ(Data("P1"), "changed");
    const std::string question = messages.Texts().back();
    EXPECT_EQ(question, "Do you want to restore the datastore : " + backup + "\\ into this one: " + store +
                            "? Please note that this operation will remove the existing data in the actual directory");

    messages.Push(IDYES);
    EXPECT_TRUE(document->RestoreFromBackup(backup + "\\plant.vrc"));
    EXPECT_EQ(Data("P1"), "saved");
    EXPECT_EQ(document->dataStore.GetDirectory(), store) << "the document stays where it was";
}
