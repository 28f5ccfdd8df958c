#include "DocumentFixture.h"
#include "RenameBackupFileArgs.h"

namespace
{

const std::string kBackups = "c:\\qvl\\temp\\varcdatastore\\Backup\\";

} // namespace

class CStoreFoldersTest : public DocumentFixture
{
};

TEST_F(CStoreFoldersTest, AMenuBackupAtAFixedClockIsNamedAfterFolderDateTimeAndEvent)
{
    SavedInstallation();
    const std::string backup = document->MakeBackup(CStoreFolders::kEventBackup, "", 0);
    EXPECT_EQ(backup, kBackups + "plant_20260312_143005__MENU");
    EXPECT_TRUE(Exists(backup + "\\varcdatastore\\varcdatastore.dat"));
    EXPECT_FALSE(Exists(backup + "\\varc.lock"));
    EXPECT_FALSE(Exists(backup + "\\varcdatastore_copy"));
    EXPECT_EQ(messages.Texts().back(), "Backup completed succesfully in: " + backup);
    EXPECT_EQ(Data("P1"), "saved") << "the store is open again";
}

TEST_F(CStoreFoldersTest, ARenamedBackupTakesTheChosenNameUnlessItLeavesTheBackupFolder)
{
    SavedInstallation();
    TheSettings().allowRenameBackup = 1;
    struct Case
    {
        int answer;
        std::string chosen;
        std::string folder;
    };
    for (const Case& c :
         {Case{IDCANCEL, "Friday", "plant_20260312_143005__MENU"}, Case{IDOK, "Friday", "Friday"},
          Case{IDOK, "..\\evil", "plant_20260312_143005__MENU"}, Case{IDOK, "..", "plant_20260312_143005__MENU"},
          Case{IDOK, "c:evil", "plant_20260312_143005__MENU"}})
    {
        dialogs.Answer<RenameBackupFileArgs>(
            [&](RenameBackupFileArgs& args)
            {
                args.name = c.chosen;
                return c.answer;
            });
        EXPECT_EQ(document->MakeBackup(CStoreFolders::kEventBackup, "", 0), kBackups + c.folder) << c.chosen;
    }
    EXPECT_EQ(dialogs.Calls<RenameBackupFileArgs>().front().name, "plant_20260312_143005__MENU");
}

TEST_F(CStoreFoldersTest, EventBackupsFollowTheirRowAndNeverTouchTheTemporaryStore)
{
    document->BackupOnEvent(0);
    EXPECT_FALSE(Exists(kBackups)) << "a document never saved has no backups";
    SavedInstallation();
    document->BackupOnEvent(2);
    EXPECT_FALSE(Exists(kBackups + "plant_20260312_143005__PGM"));
    TheSettings().backupEvents[2].active = "1";
    document->BackupOnEvent(2);
    EXPECT_TRUE(Exists(kBackups + "plant_20260312_143005__PGM"));
}

TEST_F(CStoreFoldersTest, TwoDigitsAndBackupNames)
{
    EXPECT_EQ(CVarcDoc::TwoDigits(7), "07");
    EXPECT_EQ(CVarcDoc::TwoDigits(12), "12");
    EXPECT_EQ(CVarcDoc::TwoDigits(2026), "2026");
    EXPECT_EQ(CStoreFolders::BackupName("D:\\jobs\\plant\\", 0, 3, FixedTime(1, 9, 5, 0)),
              "plant_20260301_090500__CLOSE");
    EXPECT_EQ(CStoreFolders::BackupName("/srv/plant", 0, 9, FixedTime()), "plant_20260312_143005_");
}

// The working copy is one whole generation: made over an old one, it holds
// the store's files and nothing the old one had besides.
TEST_F(CStoreFoldersTest, AWorkingCopyMadeOverAnOldOneHoldsExactlyTheStoresFiles)
{
    SavedInstallation();
    WriteWholeFile(Folder("plant/varcdatastore_copy") + "only-in-copy.txt", "x");
    document->CopyDataStore(Folder("plant"), "", CStoreFolders::kToWorkingCopy);
    EXPECT_FALSE(Exists(Folder("plant/varcdatastore_copy") + "only-in-copy.txt"));
    EXPECT_TRUE(Exists(Folder("plant/varcdatastore_copy") + "varcdatastore.dat"));
}
