#include "CArchive.h"
#include "CDocumentLock.h"
#include "DSOverwriteWarnArgs.h"
#include "DocumentFixture.h"
#include "ProcessStatus.h"
#include "SpawnWithOutput.h"
#include "SyscallKiller.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace
{

std::string Text(const std::string& s)
{
    return std::string(1, static_cast<char>(s.size())) + s;
}

std::string Int(int32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// A document file of the given version with every field the version has.
std::string DocumentFile(int version, int hexNames)
{
    std::string bytes = Int(version) + Text("d:\\other") + Text("reserved path");
    if (version >= 6)
        bytes += Text("xfer");
    bytes += Text("list editor") + Text("dest list") + Text("source list");
    if (version >= 3)
        bytes += Text("reserved text");
    if (version >= 5)
        bytes += Int(hexNames);
    if (version >= 7)
        bytes += Text("notes");
    bytes += Text("varcdatastore");
    if (version >= 4)
        bytes += Text("c:\\somewhere\\");
    return bytes + Int(0);
}

// The lines after "[END]" that name the holder process of this host.
std::string HolderLines(pid_t pid)
{
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return "[PROCESS]\r\n" + std::string(host) + " " + std::to_string(pid) + " " + ProcessStatus::StartTime(pid) +
           "\r\n";
}

bool HasLineEnding(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

} // namespace

class CVarcDocTest : public DocumentFixture
{
};

TEST_F(CVarcDocTest, AFreshDocumentFileEqualsTheFixture)
{
    const std::string path = Folder("plant") + "plant.vrc";
    EXPECT_TRUE(document->OnSaveDocument(path));
    EXPECT_EQ(ReadWholeFile(path), ReadWholeFile(std::string(varc_build::kFixturesDir) + "/store/fresh.vrc"));
    EXPECT_TRUE(Exists(Folder("plant") + "varcdatastore"));
    EXPECT_FALSE(Exists(Folder("plant") + "varcdatastore_copy"));
    EXPECT_FALSE(Exists(Folder("plant") + "varc.lock"));

    EXPECT_TRUE(document->OnSaveDocument(path));
    EXPECT_TRUE(Exists(Folder("plant") + "varcdatastore_copy"));
    EXPECT_TRUE(Exists(Folder("plant") + "varc.lock"));
    EXPECT_TRUE(Exists(Folder("plant") + "varcdatastore/VarcVersion.txt"));
    EXPECT_EQ(ReadWholeFile(path)[0], 7);
}

TEST_F(CVarcDocTest, OlderDocumentFilesLoadByTheirVersion)
{
    struct Case
    {
        int version;
        int hexNamesInFile;
        int hexModeAfter;
        const char* reservedText;
        const char* dataSubdirectory;
        const char* notes;
    };
    for (const Case& c : {Case{2, 0, 0, "", "temp", ""}, Case{4, 0, 0, "reserved text", "temp", ""},
                          Case{5, 0, 1, "reserved text", "temp", ""}, Case{7, 0, 1, "reserved text", "xfer", "notes"}})
    {
        NewDocument();
        CConfNameFormatter::SetHexMode(c.version == 4 ? 1 : 0);
        CArchive archive(DocumentFile(c.version, c.hexNamesInFile));
        document->Serialize(archive);
        EXPECT_TRUE(archive.IsAtEnd()) << c.version;
        EXPECT_EQ(document->fileVersion, c.version);
        EXPECT_EQ(CConfNameFormatter::GetHexMode(), c.hexModeAfter) << c.version;
        EXPECT_EQ(document->reservedText, c.reservedText) << c.version;
        EXPECT_EQ(document->dataSubdirectory, c.dataSubdirectory) << c.version;
        EXPECT_EQ(document->notesText, c.notes) << c.version;
        EXPECT_EQ(document->reservedPath, "reserved path");
        EXPECT_EQ(document->logicalSourceListName, "source list");
        EXPECT_EQ(document->mountDirectory, "c:\\qvl") << "the stored mount directory is never taken";
        EXPECT_EQ(document->mountPath, CConfNameFormatter().MakeMountPath("c:\\qvl", "10.1.1.2"));
    }
    CArchive stored;
    document->Serialize(stored);
    EXPECT_EQ(stored.Bytes().substr(0, 4), Int(7));
}

TEST_F(CVarcDocTest, TheLockFileHasSevenLinesAndIsReleasedAtClose)
{
    const std::string path = SavedInstallation();
    const std::string lock = ReadWholeFile(Folder("plant") + "varc.lock");
    const std::string sevenLines = lock.substr(0, lock.find("[END]\r\n") + 7);
    EXPECT_EQ(std::count(sevenLines.begin(), sevenLines.end(), '\n'), 7);
    EXPECT_EQ(lock.find("[IP ADDRESS]\r\n"), 0u);
    EXPECT_NE(lock.find("[DNS NAME]\r\n"), std::string::npos);
    EXPECT_NE(lock.find("[DATE TIME]\r\nMarch 12 2026 @ 14:30:05  \r\n[END]\r\n"), std::string::npos);
    EXPECT_TRUE(HasLineEnding(lock, "[END]\r\n" + HolderLines(getpid())))
        << "the holder process follows the seven lines";

    document->OnCloseDocument();
    EXPECT_FALSE(Exists(Folder("plant") + "varc.lock"));
}

TEST_F(CVarcDocTest, AForeignLockRefusesTheOpenAndOnesOwnReopens)
{
    const std::string path = SavedInstallation();
    document->OnCloseDocument();
    WriteWholeFile(Folder("plant") + "varc.lock",
                   "[IP ADDRESS]\r\n10.9.9.9\r\n[DNS NAME]\r\nother-pc \r\n[DATE TIME]\r\nMarch 01 2026 @ 08:00:00  "
                   "\r\n[END]\r\n");
    NewDocument();
    EXPECT_FALSE(document->OnOpenDocument(path));
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_EQ(messages.Texts().back(), "The DataStore File is locked by     \nDNS Name: other-pc    \nIP Address: "
                                       "10.9.9.9 on   \nMarch 01 2026 @ 08:00:00    \nLock File Location:  \n" +
                                           Folder("plant") + "varc.lock      ");

    std::filesystem::remove(Folder("plant") + "varc.lock");
    ASSERT_TRUE(document->OnOpenDocument(path));
    document.reset();
    NewDocument();
    EXPECT_TRUE(document->OnOpenDocument(path)) << "this PC's own lock";
}

// Another editor process of this PC, whatever its root or user, holds the
// folder while it runs: the open is refused before anything of the folder
// is read or changed, and the document open before stays with its lock.
// Once that process is gone its lock is taken over.
TEST_F(CVarcDocTest, AnotherRunningEditorOfThisPCHoldsTheFolderUntilItIsGone)
{
    const std::string path = SavedInstallation();
    ASSERT_EQ(document->dataStore.WriteDeviceData("P1", "unsaved"), 1);
    document.reset();
    WriteWholeFile(CVarcDoc::UnsavedDocumentPath(path), "kept work");
    const pid_t other = SpawnWithOutput("sleep", {"sleep", "60"}, dir.Path() / "sleep.out");
    ASSERT_GT(other, 0);
    const std::string lines = "[IP ADDRESS]\r\n10.1.1.2\r\n[DNS NAME]\r\nthis-pc \r\n[DATE TIME]\r\nMarch 01 2026 @ "
                              "08:00:00  \r\n[END]\r\n";
    WriteWholeFile(Folder("plant") + "varc.lock", lines + HolderLines(other));
    const std::map<std::string, std::string> before = EntriesBelow(Folder("plant"));
    const std::string elsewhere = Folder("elsewhere") + "elsewhere.vrc";
    NewDocument();
    document->OnSaveDocument(elsewhere);
    document->OnSaveDocument(elsewhere);

    EXPECT_FALSE(document->OnOpenDocument(path));
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_TRUE(messages.Texts().back().starts_with("The DataStore File is locked by     \nDNS Name: this-pc"))
        << messages.Texts().back();
    EXPECT_EQ(EntriesBelow(Folder("plant")), before) << "nothing of the held folder changes";
    EXPECT_EQ(document->dataStore.GetDirectory(), Folder("elsewhere"));
    EXPECT_TRUE(Exists(Folder("elsewhere") + "varc.lock")) << "the open document keeps its lock";

    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    messages.Push(IDYES);
    EXPECT_TRUE(document->OnOpenDocument(path)) << testing::PrintToString(messages.Texts());
    EXPECT_TRUE(HasLineEnding(ReadWholeFile(Folder("plant") + "varc.lock"), HolderLines(getpid())));
    EXPECT_FALSE(Exists(Folder("elsewhere") + "varc.lock")) << "the folder given up is unlocked";
}

// Two PCs may carry the same host name: a lock that names this host but
// another PC's address is that PC's, whose process this PC cannot see, and
// is never taken over from here.
TEST_F(CVarcDocTest, ALockOfAnotherPCWithThisHostsNameIsNotTakenOver)
{
    const std::string path = SavedInstallation();
    document.reset();
    const pid_t gone = SpawnWithOutput("true", {"true"}, dir.Path() / "true.out");
    ASSERT_GT(gone, 0);
    const std::string holder = HolderLines(gone);
    waitpid(gone, nullptr, 0);
    const std::string lock = "[IP ADDRESS]\r\n10.7.7.7\r\n[DNS NAME]\r\nthis-pc \r\n[DATE TIME]\r\nMarch 01 2026 @ "
                             "08:00:00  \r\n[END]\r\n" +
                             holder;
    WriteWholeFile(Folder("plant") + "varc.lock", lock);
    NewDocument();

    EXPECT_FALSE(document->OnOpenDocument(path));
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_TRUE(messages.Texts().back().starts_with("The DataStore File is locked by")) << messages.Texts().back();
    EXPECT_EQ(ReadWholeFile(Folder("plant") + "varc.lock"), lock);
}

// An editor killed after File > New and File > Save leaves its lock; the
// next start on the same PC takes it over. The lock names an address of
// this PC, loopback when the PC has no other (its list of addresses is
// then empty), never a broadcast address.
TEST_F(CVarcDocTest, TheNextStartTakesOverTheLockOfAKilledEditorOfThisPC)
{
    const struct
    {
        const char* name;
        std::vector<std::string> addresses;
        const char* lockAddress;
    } cases[] = {
        {"loopback-only", {}, "127.0.0.1"},
        {"networked", {"10.1.1.2", "192.168.7.3"}, "10.1.1.2"},
    };
    for (const auto& c : cases)
    {
        const std::string path = Folder(c.name) + "plant.vrc";
        const auto addresses = [&c]
        {
            return c.addresses;
        };
        document.reset();
        const pid_t killed = fork();
        if (killed == 0)
        {
            MakeDocument();
            document->SetLocalAddressSource(addresses);
            const bool saved =
                document->OnNewDocument() && document->OnSaveDocument(path) && document->OnSaveDocument(path);
            _exit(saved ? 0 : 1);
        }
        int status = -1;
        ASSERT_EQ(waitpid(killed, &status, 0), killed);
        ASSERT_EQ(status, 0) << c.name;
        CDocumentLock left;
        left.Read(Folder(c.name) + "varc.lock");
        EXPECT_EQ(left.Address(), c.lockAddress) << c.name;

        MakeDocument();
        document->SetLocalAddressSource(addresses);
        document->LoadSettingsFile();
        EXPECT_TRUE(document->OnOpenDocument(path)) << c.name << ": " << testing::PrintToString(messages.Texts());
        EXPECT_TRUE(HasLineEnding(ReadWholeFile(Folder(c.name) + "varc.lock"), HolderLines(getpid()))) << c.name;
    }
}

// A Save As into a folder another editor holds, another running editor
// process of this PC or another PC, is refused with the lock message
// before anything is written there; the document stays where it was, with
// its store and its lock.
TEST_F(CVarcDocTest, SaveAsIntoAFolderAnotherEditorHoldsIsRefusedBeforeAnythingIsWritten)
{
    SavedInstallation();
    const pid_t other = SpawnWithOutput("sleep", {"sleep", "60"}, dir.Path() / "sleep.out");
    ASSERT_GT(other, 0);
    const struct
    {
        const char* name;
        std::string lock;
        const char* holder;
    } cases[] = {
        {"this-pc",
         "[IP ADDRESS]\r\n10.1.1.2\r\n[DNS NAME]\r\nthis-pc \r\n[DATE TIME]\r\nMarch 01 2026 @ 08:00:00  "
         "\r\n[END]\r\n" +
             HolderLines(other),
         "this-pc"},
        {"other-pc",
         "[IP ADDRESS]\r\n10.9.9.9\r\n[DNS NAME]\r\nother-pc \r\n[DATE TIME]\r\nMarch 01 2026 @ 08:00:00  "
         "\r\n[END]\r\n",
         "other-pc"},
    };
    for (const auto& c : cases)
    {
        const std::string held = Folder(c.name);
        WriteWholeFile(held + "varc.lock", c.lock);
        const std::map<std::string, std::string> before = EntriesBelow(held);
        ASSERT_EQ(document->dataStore.WriteDeviceData("P1", "changed"), 1);

        EXPECT_FALSE(document->OnSaveDocument(held + "copy.vrc")) << c.name;
        ASSERT_FALSE(messages.Texts().empty()) << c.name;
        EXPECT_TRUE(messages.Texts().back().starts_with("The DataStore File is locked by     \nDNS Name: " +
                                                        std::string(c.holder)))
            << messages.Texts().back();
        EXPECT_EQ(EntriesBelow(held), before) << c.name << ": nothing of the held folder changes";
        EXPECT_EQ(document->dataStore.GetDirectory(), Folder("plant")) << c.name;
        EXPECT_EQ(Data("P1"), "changed") << c.name;
        EXPECT_TRUE(HasLineEnding(ReadWholeFile(Folder("plant") + "varc.lock"), HolderLines(getpid()))) << c.name;
    }
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    EXPECT_TRUE(document->OnSaveDocument(Folder("this-pc") + "copy.vrc")) << "the lock of a gone editor is taken over";
    EXPECT_TRUE(HasLineEnding(ReadWholeFile(Folder("this-pc") + "varc.lock"), HolderLines(getpid())));
    EXPECT_FALSE(Exists(Folder("plant") + "varc.lock")) << "the folder given up is unlocked";
}

TEST_F(CVarcDocTest, CancelInTheOverwriteWarningWritesNothing)
{
    SavedInstallation();
    document->OnCloseDocument();
    NewDocument();
    document->dataStore.AddDevice("NEW", "KOR-32");
    dialogs.Answer<DSOverwriteWarnArgs>(IDCANCEL);
    const std::string path = Folder("plant") + "second.vrc";
    EXPECT_FALSE(document->OnSaveDocument(path));
    EXPECT_FALSE(Exists(path));
    EXPECT_EQ(document->dataStore.GetDirectory(), CVarcDoc::kTemporaryDirectory);
    EXPECT_EQ(document->dataStore.WriteDeviceData("NEW", "still open"), 1);
    EXPECT_EQ(Data("NEW"), "still open");
    EXPECT_TRUE(messages.Texts().empty()) << "not even the overwrite question";
}

TEST_F(CVarcDocTest, CopyAllIntoAnExistingStoreCopiesTheDevices)
{
    const std::string plant = SavedInstallation();
    const std::string other = Folder("other") + "other.vrc";
    document->OnSaveDocument(other);
    ASSERT_EQ(document->dataStore.WriteDeviceData("P1", "changed"), 1);
    dialogs.Answer<DSOverwriteWarnArgs>(IDOK);
    messages.Push(IDNO);
    EXPECT_TRUE(document->OnSaveDocument(plant));
    EXPECT_EQ(document->dataStore.GetDirectory(), Folder("plant"));
    EXPECT_EQ(Data("P1"), "changed");
    EXPECT_FALSE(Exists(Folder("other") + "varcdatastore_copy")) << "the old folder went back to its saved state";
}

TEST_F(CVarcDocTest, AFileThatFailsToReadLeavesNoLockAndANewDocument)
{
    const std::string path = Folder("broken") + "broken.vrc";
    WriteWholeFile(path, Int(7) + Text("c:\\qvl"));
    EXPECT_FALSE(document->OnOpenDocument(path));
    EXPECT_FALSE(Exists(Folder("broken") + "varc.lock"));
    EXPECT_EQ(document->dataStore.GetDirectory(), CVarcDoc::kTemporaryDirectory);
}

TEST_F(CVarcDocTest, OpeningAMissingPathFails)
{
    EXPECT_FALSE(document->OnOpenDocument(dir.File("none.vrc")));
    EXPECT_EQ(messages.Texts().back(), dir.File("none.vrc") + " was not found");
}

// The first document of a run has no store before it to take back, so
// neither a new nor an opened one leaves a store at the root of the drive
// (the drive folder exists after any earlier run).
TEST_F(CVarcDocTest, TheFirstDocumentOfARunLeavesNoStoreAtTheDriveRoot)
{
    const std::string path = SavedInstallation();
    document->OnCloseDocument();
    document.reset();
    ASSERT_TRUE(Exists("c:\\"));
    NewDocument();
    EXPECT_FALSE(Exists("c:\\varcdatastore"));
    document->OnCloseDocument();
    MakeDocument();
    ASSERT_TRUE(document->OnOpenDocument(path)) << (messages.Texts().empty() ? "" : messages.Texts().back());
    EXPECT_FALSE(Exists("c:\\varcdatastore"));
    EXPECT_EQ(Data("P1"), "saved");
}

TEST_F(CVarcDocTest, ANewDocumentHasTheDefaultObjects)
{
    EXPECT_EQ(Data("rostedit"), "[ROUTER_SOURCE_DEFINITIONS_START]\n");
    EXPECT_EQ(Data("logicalDestDevices"), "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\n");
    const std::string chassis = Data("JR4HWProfile");
    EXPECT_NE(chassis.find("[ROUTER_CHASSIS_TABLE]"), std::string::npos);
    EXPECT_TRUE(HasLineEnding(chassis, "\n[JR4_END]\n\n"));
    EXPECT_EQ(document->addresses.mountPointAddress, "10.1.1.2");
    EXPECT_EQ(document->addresses.broadcastAddress, "10.1.1.255");
}

TEST_F(CVarcDocTest, TheBroadcastAddressIsSettledFromThisPcsAddresses)
{
    EXPECT_EQ(CVarcDoc::SettleBroadcastAddress("", "", {"192.168.5.20"}), "192.168.5.255");
    EXPECT_EQ(CVarcDoc::SettleBroadcastAddress("", "", {"192.168.5.20", "10.0.0.1"}), "255.255.255.255");
    EXPECT_EQ(CVarcDoc::SettleBroadcastAddress("", "", {}), "255.255.255.255");
    EXPECT_EQ(CVarcDoc::SettleBroadcastAddress("", "10.2.2.255", {"192.168.5.20"}), "10.2.2.255");
    EXPECT_EQ(CVarcDoc::SettleBroadcastAddress("10.3.3.255", "10.2.2.255", {}), "10.3.3.255");
}

TEST_F(CVarcDocTest, ClosingAsksOnlyWhileTheEditorsAreBusy)
{
    document->SetModifiedFlag(true);
    TheAppData().editorsBusy = 1;
    messages.Push(IDNO);
    EXPECT_FALSE(document->SaveModified());
    EXPECT_TRUE(document->IsModified()) << "No keeps the modified flag";
    TheAppData().editorsBusy = 0;
    messages.Push(IDNO);
    EXPECT_TRUE(document->SaveModified()) << "the framework's save question, answered No";
    EXPECT_EQ(messages.Texts().size(), 2u);
}

// What an open finds after the editor ended without closing its document.
class CVarcDocAbruptEndTest : public DocumentFixture
{
protected:
    // A saved installation whose device P1 was changed without a save by
    // an editor that then ended; a new document stands ready to open it.
    std::string EndedAbruptly(const std::string& saved = "saved")
    {
        const std::string path = SavedInstallation(saved);
        EXPECT_EQ(document->dataStore.WriteDeviceData("P1", "unsaved"), 1);
        document.reset();
        NewDocument();
        return path;
    }

    long RevertQuestions() const
    {
        const std::vector<std::string> texts = messages.Texts();
        return std::count_if(texts.begin(), texts.end(),
                             [](const std::string& text) { return text.starts_with(CVarcDoc::kRevertQuestion); });
    }
};

TEST_F(CVarcDocAbruptEndTest, AfterAnAbruptEndYesRevertsToTheSavedStore)
{
    const std::string path = EndedAbruptly();
    messages.Push(IDYES);
    ASSERT_TRUE(document->OnOpenDocument(path));
    ASSERT_FALSE(messages.Calls().empty());
    const MessageBoxCall question = messages.Calls().front();
    EXPECT_EQ(question.text, std::string(CVarcDoc::kRevertQuestion) +
                                 "\n\nYes discards the changes made in the data store since the last save; No keeps "
                                 "them.");
    EXPECT_EQ(question.type & MB_DEFBUTTON2, MB_DEFBUTTON2) << "No, which loses nothing, is the default";
    EXPECT_EQ(Data("P1"), "saved");
}

// No keeps the changes and the saved state both: the document counts as
// changed, a close without saving brings the saved state back, and after
// another abrupt end the question comes again with the same choice.
TEST_F(CVarcDocAbruptEndTest, AfterAnAbruptEndNoKeepsTheSavedStateUntilTheNextSave)
{
    const std::string path = EndedAbruptly();
    messages.Push(IDNO);
    ASSERT_TRUE(document->OnOpenDocument(path));
    EXPECT_EQ(Data("P1"), "unsaved");
    EXPECT_TRUE(document->IsModified());
    document.reset();

    NewDocument();
    messages.Push(IDNO);
    ASSERT_TRUE(document->OnOpenDocument(path));
    EXPECT_EQ(RevertQuestions(), 2) << "asked again after a second abrupt end";
    EXPECT_EQ(Data("P1"), "unsaved");
    document->OnCloseDocument();

    NewDocument();
    ASSERT_TRUE(document->OnOpenDocument(path));
    EXPECT_EQ(RevertQuestions(), 2) << "a close leaves nothing to ask about";
    EXPECT_EQ(Data("P1"), "saved") << "the close without a save brought the saved state back";
}

// The store is shared by the documents of its folder: opening another one
// names the documents whose kept work Yes throws away, and closing it
// without a save leaves that work, store part included, for its own
// document's next open.
TEST_F(CVarcDocAbruptEndTest, AnotherDocumentOfTheFolderNamesAndLeavesTheKeptWork)
{
    const std::string path = EndedAbruptly();
    const std::string other = Folder("plant") + "other.vrc";
    std::filesystem::copy_file(path, other);
    WriteWholeFile(CVarcDoc::UnsavedDocumentPath(path), ReadWholeFile(path));
    messages.Push(IDNO);
    ASSERT_TRUE(document->OnOpenDocument(other));
    document->SetPathName(other);
    EXPECT_EQ(messages.Texts().front(), std::string(CVarcDoc::kRevertQuestion) +
                                            "\n\nYes discards the work kept for plant.vrc and the changes made in "
                                            "the data store since the last save; No keeps them.");
    document->OnCloseDocument();

    EXPECT_TRUE(Exists(CVarcDoc::UnsavedDocumentPath(path)));
    NewDocument();
    messages.Push(IDNO);
    ASSERT_TRUE(document->OnOpenDocument(path));
    EXPECT_EQ(RevertQuestions(), 2) << "plant.vrc's kept work is offered";
    EXPECT_EQ(Data("P1"), "unsaved");
}

TEST_F(CVarcDocAbruptEndTest, AfterAnAbruptEndNoKeepsTheStoreAndBacksItUp)
{
    const std::string path = EndedAbruptly();
    messages.Push(IDNO);
    ASSERT_TRUE(document->OnOpenDocument(path));
    EXPECT_EQ(Data("P1"), "unsaved");
    EXPECT_TRUE(Exists("c:\\qvl\\temp\\varcdatastore\\Backup\\plant_20260312_143005__AUTOSAVE\\varcdatastore"));
}

// A crash-recovery backup the disk cannot hold (a file size limit fails the
// writes as a full disk does) leaves the working copy, the last saved state,
// where it was: reverting to it at the next open still brings it back.
TEST_F(CVarcDocAbruptEndTest, AfterAnAbruptEndNoWithABackupTheDiskCannotHoldKeepsTheSavedState)
{
    const std::string saved(5000, 's');
    const std::string path = EndedAbruptly(saved);
    // The open runs in another process: the lock of the editor that ended
    // is gone with it.
    std::filesystem::remove(Folder("plant") + "varc.lock");
    const SyscallKiller::Run run = SyscallKiller::RunChild(
        [&]
        {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit small{1024, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &small);
            messages.Push(IDNO);
            _exit(document->OnOpenDocument(path) ? 0 : 1);
        },
        0, false);
    ASSERT_EQ(run.exitCode, 0);
    document.reset();
    NewDocument();
    messages.Push(IDYES);
    ASSERT_TRUE(document->OnOpenDocument(path));
    EXPECT_EQ(Data("P1"), saved);
}
