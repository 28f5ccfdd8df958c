#include "CStoreFolders.h"
#include "DocumentFixture.h"
#include "RenameBackupFileArgs.h"
#include "SyscallKiller.h"

#include <signal.h>
#include <sys/resource.h>

#include <map>
#include <string>
#include <vector>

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
    EXPECT_EQ(messages.Texts().back(),
              "Backup completed succesfully in: " + Folder("root/c/qvl/temp/varcdatastore/Backup") +
                  "plant_20260312_143005__MENU")
        << "the folder on this computer";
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
          Case{IDOK, "..\\evil", "plant_20260312_143005__MENU_2"}, Case{IDOK, "..", "plant_20260312_143005__MENU_3"},
          Case{IDOK, "c:evil", "plant_20260312_143005__MENU_4"}})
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

// Crash-recovery backups made within one second (a No to the revert
// question at one open, then at the next) each keep a folder of their own,
// and the damage notice's listing offers them newest first, the tenth of a
// second before its ninth.
TEST_F(CStoreFoldersTest, BackupsMadeWithinOneSecondAreAllKeptAndListedNewestFirst)
{
    SavedInstallation();
    std::vector<std::string> made;
    for (int backup = 0; backup < 10; ++backup)
        made.push_back(document->MakeBackup(CStoreFolders::kCrashRecovery, Folder("plant"), 1));
    now = FixedTime(12, 14, 30, 6);
    made.push_back(document->MakeBackup(CStoreFolders::kCrashRecovery, Folder("plant"), 1));
    EXPECT_EQ(made[0], kBackups + "plant_20260312_143005__AUTOSAVE");
    EXPECT_EQ(made[1], kBackups + "plant_20260312_143005__AUTOSAVE_2");
    EXPECT_EQ(made[9], kBackups + "plant_20260312_143005__AUTOSAVE_10");
    EXPECT_EQ(made[10], kBackups + "plant_20260312_143006__AUTOSAVE");
    for (const std::string& backup : made)
    {
        EXPECT_TRUE(Exists(backup + "\\plant.vrc")) << backup;
    }
    const CStoreFolders folders(document->dataStore, TheSettings());
    EXPECT_EQ(folders.BackupsOf(Folder("plant"), "plant.vrc"), std::vector<std::string>(made.rbegin(), made.rend()));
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

// What a full disk (a file size limit fails the writes as one does) or a
// kill while a backup is made leaves in the backup folder.
class CStoreFoldersFailureTest : public DocumentFixture
{
protected:
    static constexpr const char* kMenuBackup = "plant_20260312_143005__MENU";

    std::string BackupFolder() { return Folder("root/c/qvl/temp/varcdatastore/Backup"); }
};

// A backup the disk cannot hold leaves no backup that could be offered and
// is told as a failure; the installation stays open.
TEST_F(CStoreFoldersFailureTest, ABackupTheDiskCannotHoldLeavesNothingAndIsToldAsAFailure)
{
    SavedInstallation(std::string(5000, 's'));
    const SyscallKiller::Run run = SyscallKiller::RunChild(
        [this]
        {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit small{1024, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &small);
            const bool made = !document->MakeBackup(CStoreFolders::kEventBackup, "", 0).empty();
            _exit(made || !messages.Texts().back().starts_with("SHCOPY gave error") ? 1 : 0);
        },
        0, false);
    EXPECT_EQ(run.exitCode, 0) << "no backup is made and the failure is told";
    EXPECT_TRUE(EntriesBelow(BackupFolder()).empty());
    EXPECT_EQ(Data("P1"), std::string(5000, 's'));
}

// A backup killed at any of its calls is either not there under its name
// or whole.
TEST_F(CStoreFoldersFailureTest, AKillAtAnyCallOfABackupLeavesNoBackupOrAWholeOne)
{
    if (!SyscallKiller::Available())
        GTEST_SKIP() << "this machine lets no process trace its child";
    SavedInstallation(std::string(5000, 's'));
    std::vector<std::map<std::string, std::string>> kept;
    const SyscallKiller::Run run = SyscallKiller::RunChildStopping(
        [this]
        {
            SyscallKiller::Arm();
            _exit(document->MakeBackup(CStoreFolders::kEventBackup, "", 0).empty() ? 1 : 0);
        },
        [&](size_t) { kept.push_back(EntriesBelow(BackupFolder())); }, true);
    ASSERT_EQ(run.exitCode, 0);
    const std::filesystem::path whole = std::filesystem::path(BackupFolder()) / kMenuBackup;
    const std::map<std::string, std::string> complete = EntriesBelow(whole);
    ASSERT_TRUE(complete.count("plant.vrc") == 1 && complete.count("varcdatastore/varcdatastore.dat") == 1);
    for (size_t call = 0; call < kept.size(); ++call)
    {
        std::map<std::string, std::string> backup;
        const std::string prefix = std::string(kMenuBackup) + "/";
        for (const auto& [name, bytes] : kept[call])
            if (name.starts_with(prefix))
                backup[name.substr(prefix.size())] = bytes;
        EXPECT_TRUE(backup.empty() || backup == complete)
            << "killed at " << run.calls[call] << ": " << backup.size() << " entries of " << complete.size();
    }
}
