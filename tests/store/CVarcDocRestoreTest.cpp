#include "DocumentFixture.h"
#include "PickedFiles.h"
#include "SyscallKiller.h"

#include <signal.h>
#include <sys/resource.h>

namespace
{

constexpr const char* kRestoreFailed = "Restore DataStore from Backup failed in: ";

class CVarcDocRestoreTest : public DocumentFixture
{
protected:
    // The installation "plant" saved with P1 holding `backedUp`, backed up,
    // then saved with P1 holding `changed`; the backup's document.
    std::string BackedUpThenChanged(const std::string& backedUp = "saved", const std::string& changed = "changed")
    {
        path = SavedInstallation(backedUp);
        backup = document->MakeBackup(CStoreFolders::kEventBackup, "", 0);
        EXPECT_EQ(document->dataStore.WriteDeviceData("P1", changed), 1);
        document->OnSaveDocument(path);
        return backup + "\\plant.vrc";
    }

    std::filesystem::path Installation() { return dir.Path() / "plant"; }

    // The backup's copy under the name, as a restore stopped there leaves it.
    void LeaveCopyOfBackup(const std::string& name)
    {
        const std::filesystem::path copy = Installation() / name;
        std::filesystem::copy(ResolvePath(backup), copy, std::filesystem::copy_options::recursive);
        std::filesystem::remove(copy / CStoreFolders::kOriginFileName);
    }

    // The entries of the installation folder that only a restore makes.
    std::vector<std::string> RestoreLeftovers()
    {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : EntriesBelow(Installation()))
            if (name.starts_with("varcrestore") || name == CStoreFolders::kOriginFileName)
                names.push_back(name);
        return names;
    }

    std::string path;
    std::string backup;
};

class CVarcDocRestoreFailureTest : public CVarcDocRestoreTest
{
};

class CVarcDocRestoreKeptFilesTest : public CVarcDocRestoreTest
{
protected:
    // The installation's folder of that name (if any) moved to the folder
    // "disk" and reached through a link in its place.
    void MoveToDiskBehindALink(const std::string& name)
    {
        if (std::filesystem::exists(Installation() / name))
            std::filesystem::rename(Installation() / name, Folder("disk") + name);
        std::filesystem::create_symlink("../disk/" + name, Installation() / name);
    }
};

} // namespace

TEST_F(CVarcDocRestoreTest, YesBringsTheBackupBackAndNoChangesNothing)
{
    const std::string backupDocument = BackedUpThenChanged();
    const std::string store = document->dataStore.GetDirectory();

    messages.Push(IDNO);
    EXPECT_FALSE(document->RestoreFromBackup(backupDocument));
    EXPECT_EQ(Data("P1"), "changed");
    const std::string question = messages.Texts().back();
    EXPECT_EQ(question, "Do you want to restore the datastore : " + Folder("root/c/qvl/temp/varcdatastore/Backup") +
                            "plant_20260312_143005__MENU/ into this one: " + store +
                            "? Please note that this operation will remove the existing data in the actual directory");

    messages.Push(IDYES);
    EXPECT_TRUE(document->RestoreFromBackup(backupDocument));
    EXPECT_EQ(Data("P1"), "saved");
    EXPECT_EQ(document->dataStore.GetDirectory(), store) << "the document stays where it was";
}

// The installation's documents and store are replaced; the user's own files
// in its folder and beside it, and the backup, stay as they were. Files the
// backup holds besides come back as a copy brings them: into folders of
// their name, over files of their name, never over an entry of another kind.
TEST_F(CVarcDocRestoreTest, ARestoreReplacesTheInstallationOnlyAndLeavesNothingOfItsOwn)
{
    WriteWholeFile(Folder("plant/exports") + "a.csv", "backed up");
    WriteWholeFile(Folder("plant") + "report", "backed up");
    const std::string backupDocument = BackedUpThenChanged();
    WriteWholeFile(Folder("plant/exports") + "a.csv", "changed");
    WriteWholeFile(Folder("plant/exports") + "b.csv", "new");
    std::filesystem::remove(Installation() / "report");
    WriteWholeFile(Folder("plant/report") + "page.txt", "a folder now");
    WriteWholeFile(Folder("plant") + "notes.txt", "mine");
    WriteWholeFile(Folder("plant") + "draft.vrc", "a document the backup does not have");
    WriteWholeFile(Folder("plant.old") + "keep.txt", "mine too");
    const auto backupBefore = EntriesBelow(ResolvePath(backup));

    messages.Push(IDYES);
    ASSERT_TRUE(document->RestoreFromBackup(backupDocument));
    EXPECT_EQ(Data("P1"), "saved");
    const auto entries = EntriesBelow(Installation());
    EXPECT_EQ(entries.at("notes.txt"), "mine");
    EXPECT_EQ(entries.at("exports/a.csv"), "backed up");
    EXPECT_EQ(entries.at("exports/b.csv"), "new");
    EXPECT_EQ(entries.at("report/page.txt"), "a folder now");
    EXPECT_EQ(entries.count("draft.vrc"), 0u) << "the installation's documents are the backup's";
    EXPECT_TRUE(RestoreLeftovers().empty());
    EXPECT_EQ(EntriesBelow(dir.Path() / "plant.old"), (std::map<std::string, std::string>{{"keep.txt", "mine too"}}));
    EXPECT_EQ(EntriesBelow(ResolvePath(backup)), backupBefore);
}

// A pick that is no document is refused, with what it is, before anything
// is asked: the installation stays open as it was.
TEST_F(CVarcDocRestoreFailureTest, APickThatIsNoDocumentIsRefusedBeforeAnyQuestion)
{
    SavedInstallation();
    const auto before = EntriesBelow(Installation());
    const PickedFiles picked(Folder("picked"), "vrc");
    const std::string list = Folder("picked") + "list.vrc";
    std::string lines;
    for (int line = 0; line < 500; ++line)
        lines += "CAM" + std::to_string(line) + "," + std::to_string(line) + "\r\n";
    WriteWholeFile(list, lines);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {picked.pipe, picked.pipe + " is a named pipe, not a file that can be read."},
        {picked.folder, picked.folder + " is a folder, not a file that can be read."},
        {picked.empty, "The file is cut short."},
        {picked.random, "It is not a document of this program."},
        {list, "It is not a document of this program."},
    };
    for (const auto& [chosen, why] : cases)
    {
        const size_t shown = messages.Texts().size();

        EXPECT_FALSE(document->RestoreFromBackup(chosen)) << chosen;

        const std::vector<std::string> texts = messages.Texts();
        EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end()),
                  std::vector<std::string>{"The backup " + chosen + " cannot be restored.\n" + why});
        EXPECT_EQ(Data("P1"), "saved") << chosen;
        EXPECT_EQ(EntriesBelow(Installation()), before) << chosen;
    }
}

// A backup folder that holds the installation folder cannot be copied into
// it: the restore is refused and the installation stays open as it was.
TEST_F(CVarcDocRestoreFailureTest, ABackupFolderHoldingTheInstallationIsRefused)
{
    const std::string saved = SavedInstallation();
    std::filesystem::copy_file(saved, dir.Path() / "plant.vrc");
    const auto before = EntriesBelow(Installation());
    const std::string chosen = dir.Path().string() + "/plant.vrc";
    messages.Push(IDYES);
    EXPECT_FALSE(document->RestoreFromBackup(chosen));
    EXPECT_EQ(messages.Texts().back(), kRestoreFailed + Folder("plant"));
    EXPECT_EQ(Data("P1"), "saved");
    EXPECT_EQ(EntriesBelow(Installation()), before);
}

// The open installation's own document, by its path or through a link to
// its folder, is refused before anything is asked.
TEST_F(CVarcDocRestoreFailureTest, TheOpenInstallationIsRefusedAsItsOwnBackup)
{
    SavedInstallation();
    std::filesystem::create_directory_symlink(Installation(), dir.Path() / "same");
    const auto before = EntriesBelow(Installation());
    for (const std::string& chosen : {Folder("plant") + "plant.vrc", Folder("same") + "plant.vrc"})
    {
        const size_t shown = messages.Texts().size();
        EXPECT_FALSE(document->RestoreFromBackup(chosen)) << chosen;
        ASSERT_EQ(messages.Texts().size(), shown + 1) << chosen;
        EXPECT_EQ(messages.Texts().back(), "The backup " + chosen +
                                               " cannot be restored.\nIt is the open installation itself, not a "
                                               "backup of it.");
        EXPECT_EQ(Data("P1"), "saved") << chosen;
        EXPECT_EQ(EntriesBelow(Installation()), before) << chosen;
    }
}

// A full disk (a file size limit fails the writes as one does) stops the
// backup's copy: the installation stays byte for byte, nothing of the copy
// is left, and the restore is told as a failure.
TEST_F(CVarcDocRestoreFailureTest, ARestoreTheDiskCannotHoldKeepsTheInstallationAndIsToldAsAFailure)
{
    const std::string backupDocument = BackedUpThenChanged(std::string(5000, 's'), std::string(5000, 'c'));
    const auto before = EntriesBelow(Installation());
    const SyscallKiller::Run run = SyscallKiller::RunChild(
        [&]
        {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit small{1024, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &small);
            messages.Push(IDYES);
            const bool restored = document->RestoreFromBackup(backupDocument);
            const bool told = messages.Texts().back().starts_with(kRestoreFailed);
            _exit(restored ? 1 : told ? 0 : 2);
        },
        0, false);
    EXPECT_EQ(run.exitCode, 0) << "1: told as done, 2: not told";
    EXPECT_EQ(EntriesBelow(Installation()), before);
}

// What a stop leaves is ended when the installation is opened: a copy never
// committed is dropped, a committed one put in place.
TEST_F(CVarcDocRestoreFailureTest, OpeningEndsACommittedRestoreAndDropsAnUncommittedOne)
{
    const std::string backupDocument = BackedUpThenChanged();
    document->OnCloseDocument();
    struct Case
    {
        const char* copyName;
        const char* opened;
    };
    for (const Case& c : {Case{"varcrestore.new", "changed"}, Case{"varcrestore", "saved"}})
    {
        LeaveCopyOfBackup(c.copyName);
        MakeDocument();
        ASSERT_TRUE(document->OnOpenDocument(path)) << c.copyName;
        EXPECT_EQ(Data("P1"), c.opened) << c.copyName;
        EXPECT_TRUE(RestoreLeftovers().empty()) << c.copyName;
        document->OnCloseDocument();
    }
}

// A committed restore that cannot be ended (here a file stands where the old
// store folders are to be set aside) refuses the open rather than open half
// of it; once the way is clear the next open ends it.
TEST_F(CVarcDocRestoreFailureTest, AnOpenThatCannotEndARestoreRefusesAndLeavesItToTheNextOpen)
{
    BackedUpThenChanged();
    document->OnCloseDocument();
    LeaveCopyOfBackup("varcrestore");
    WriteWholeFile((Installation() / "varcrestore.replaced").string(), "in the way");
    const auto before = EntriesBelow(Installation());
    MakeDocument();
    EXPECT_FALSE(document->OnOpenDocument(path));
    EXPECT_EQ(messages.Texts().back(),
              "Failed to open document " + path + ".\nA restore from a backup that was stopped could not be finished.");
    EXPECT_EQ(EntriesBelow(Installation()), before);

    std::filesystem::remove(Installation() / "varcrestore.replaced");
    MakeDocument();
    ASSERT_TRUE(document->OnOpenDocument(path));
    EXPECT_EQ(Data("P1"), "saved");
}

// The documents and the store folder a restore replaces keep the mode the
// user gave them.
TEST_F(CVarcDocRestoreKeptFilesTest, ARestoreKeepsTheModeOfTheDocumentAndTheStoreFolder)
{
    const std::string backupDocument = BackedUpThenChanged();
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_EQ(::chmod((Installation() / CStoreFolders::kStoreName).c_str(), 0700), 0);
    messages.Push(IDYES);
    ASSERT_TRUE(document->RestoreFromBackup(backupDocument));
    EXPECT_EQ(Data("P1"), "saved");
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(ModeOf(Installation() / CStoreFolders::kStoreName), 0700u);
}

// A store and a working copy that are links to another disk stay links: the
// backup's store goes where the store's link leads, keeping that folder's
// mode, and the working copy is made again where its link leads; nothing of
// the old ones is left there.
TEST_F(CVarcDocRestoreKeptFilesTest, StoreFoldersThatAreLinksStayLinksTheirTargetsReplaced)
{
    const std::string backupDocument = BackedUpThenChanged();
    document->OnCloseDocument();
    for (const char* name : {CStoreFolders::kStoreName, CStoreFolders::kWorkingCopyName})
        MoveToDiskBehindALink(name);
    const std::filesystem::path disk = Folder("disk");
    ASSERT_EQ(::chmod((disk / CStoreFolders::kStoreName).c_str(), 0700), 0);
    Reopen(path);
    ASSERT_EQ(Data("P1"), "changed");

    messages.Push(IDYES);
    ASSERT_TRUE(document->RestoreFromBackup(backupDocument)) << testing::PrintToString(messages.Texts());
    EXPECT_EQ(Data("P1"), "saved");
    for (const char* name : {CStoreFolders::kStoreName, CStoreFolders::kWorkingCopyName})
    {
        EXPECT_TRUE(std::filesystem::is_symlink(Installation() / name)) << name;
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(disk / name))) << name;
    }
    EXPECT_EQ(ModeOf(disk / CStoreFolders::kStoreName), 0700u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk), std::filesystem::directory_iterator()), 2)
        << "nothing beside the targets";
    Reopen(path);
    EXPECT_EQ(Data("P1"), "saved");
    for (const char* name : {CStoreFolders::kStoreName, CStoreFolders::kWorkingCopyName})
        EXPECT_TRUE(std::filesystem::is_symlink(Installation() / name)) << name << " after a close and an open";
}

// A document opened through a link elsewhere is the installation where the
// link leads: the restore replaces that one, and the link still leads to
// the restored document.
TEST_F(CVarcDocRestoreKeptFilesTest, ARestoreOfADocumentOpenedThroughALinkReplacesTheInstallationItLeadsTo)
{
    const std::string backupDocument = BackedUpThenChanged();
    const std::string link = Folder("desk") + "plant.vrc";
    std::filesystem::create_symlink("../plant/plant.vrc", link);
    Reopen(link);
    document->SetPathName(link);
    ASSERT_EQ(Data("P1"), "changed");

    messages.Push(IDYES);
    ASSERT_TRUE(document->RestoreFromBackup(backupDocument)) << testing::PrintToString(messages.Texts());
    EXPECT_EQ(Data("P1"), "saved");
    EXPECT_EQ(document->GetPathName(), link);
    EXPECT_EQ(EntriesBelow(Folder("desk")).size(), 1u) << "nothing beside the link";
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    Reopen(path);
    EXPECT_EQ(Data("P1"), "saved");
}
