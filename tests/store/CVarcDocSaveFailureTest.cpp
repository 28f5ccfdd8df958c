#include "DocumentFixture.h"
#include "ShellFolder.h"
#include "SyscallKiller.h"
#include "TestFiles.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

// A disk that fills during File > Save, Save As or a stop (a file size
// limit fails the writes as a full disk does): the failure is said at once,
// the document stays changed with its kept work, and the folder keeps its
// saved state whole, so that nothing is later put back from a working copy
// the save did not make, and the next start offers what the disk held.
class CVarcDocSaveFailureTest : public DocumentFixture
{
protected:
    static constexpr const char* kSaved = "saved";
    static inline const std::string kUnsaved = std::string(6000, 'u');

    void SetUp() override
    {
        DocumentFixture::SetUp();
        path = SavedInstallation(kSaved);
        document->SetPathName(path);
        ASSERT_EQ(document->dataStore.WriteDeviceData("P1", kUnsaved), 1);
        document->SetModifiedFlag(true);
        // Work a stop kept earlier, which only a save may make obsolete.
        std::filesystem::copy_file(path, Folder("plant") + "varc_unsaved_plant.vrc");
        before = SavedFiles();
    }

    // The installation's files but the live store's, which holds unsaved
    // work, and the lock.
    std::map<std::string, std::string> SavedFiles()
    {
        std::map<std::string, std::string> files = EntriesBelow(dir.Path() / "plant");
        std::erase_if(files, [](const auto& file)
                      { return file.first == "varc.lock" || file.first.starts_with("varcdatastore/"); });
        return files;
    }

    // Runs `step` in a child process whose files cannot grow beyond `limit`
    // bytes; its exit code, and what it wrote on the terminal in `terminal`.
    static int OnAFullDisk(rlim_t limit, const std::function<int()>& step, std::string& terminal)
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return -1;
        const SyscallKiller::Run run = SyscallKiller::RunChild(
            [&]
            {
                dup2(pipeEnds[1], STDERR_FILENO);
                signal(SIGXFSZ, SIG_IGN);
                const rlimit small{limit, RLIM_INFINITY};
                setrlimit(RLIMIT_FSIZE, &small);
                _exit(step());
            },
            0, false);
        close(pipeEnds[1]);
        char buffer[4096];
        for (ssize_t got = 0; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            terminal.append(buffer, size_t(got));
        close(pipeEnds[0]);
        return run.exitCode;
    }

    bool ToldOnce(const std::string& text) const
    {
        const std::vector<std::string> texts = messages.Texts();
        return std::count_if(texts.begin(), texts.end(),
                             [&text](const std::string& told) { return told.starts_with(text); }) == 1;
    }

    // The next start, after the editor that failed is gone, asks whether to
    // revert: Yes brings the saved state back, No the work the store held.
    void CheckNextStartOffersBoth()
    {
        document.reset();
        const std::filesystem::path plant = dir.Path() / "plant";
        const std::filesystem::path asLeft = dir.Path() / "as-left";
        std::filesystem::copy(plant, asLeft, std::filesystem::copy_options::recursive);
        const std::pair<int, std::string> answers[] = {{IDYES, kSaved}, {IDNO, kUnsaved}};
        for (const auto& [answer, expected] : answers)
        {
            std::filesystem::remove_all(plant);
            std::filesystem::copy(asLeft, plant, std::filesystem::copy_options::recursive);
            NewDocument();
            const size_t asked = messages.Texts().size();
            messages.Push(answer);
            ASSERT_TRUE(document->OnOpenDocument(path));
            const std::vector<std::string> texts = messages.Texts();
            ASSERT_GT(texts.size(), asked);
            EXPECT_TRUE(texts[asked].starts_with(CVarcDoc::kRevertQuestion)) << texts[asked];
            EXPECT_TRUE(std::none_of(texts.begin() + std::ptrdiff_t(asked), texts.end(),
                                     [](const std::string& text) { return text.starts_with("The installation "); }))
                << "no damage notice: " << testing::PrintToString(texts);
            EXPECT_EQ(Data("P1"), expected) << "answer " << answer;
            EXPECT_EQ(document->IsModified(), answer == IDNO);
            document.reset();
        }
    }

    std::string path;
    std::map<std::string, std::string> before;
};

// The limits fail the save's first write (the new document recorded beside
// the old one) and the making of the working copy (the store's files are
// larger than the document).
TEST_F(CVarcDocSaveFailureTest, ASaveTheDiskCannotHoldIsToldAndLeavesTheSavedStateAndTheChanges)
{
    for (const rlim_t limit : {rlim_t(16), rlim_t(2048)})
    {
        std::string terminal;
        const int exitCode = OnAFullDisk(
            limit,
            [this]
            {
                const bool saved = document->OnSaveDocument(path);
                return saved                                                           ? 1
                       : !ToldOnce(PathOnThisComputer(path) + " could not be saved: ") ? 2
                       : !document->IsModified()                                       ? 3
                                                                                       : 0;
            },
            terminal);
        EXPECT_EQ(exitCode, 0) << "limit " << limit
                               << ": the save fails, is told once with its reason, the document stays changed";
        EXPECT_EQ(SavedFiles(), before) << "limit " << limit
                                        << ": document, kept work and working copy as they were, nothing beside";
    }
    CheckNextStartOffersBoth();
}

// A disk that fills while the working copy is refreshed, the last step of
// the save, partway into the store's record file (larger than a copy
// buffers): the user reads that the disk is full, not the input/output
// error that a copy makes of the short write that comes first.
TEST_F(CVarcDocSaveFailureTest, ADiskThatFillsWhileTheWorkingCopyIsRefreshedIsToldAsFull)
{
    ASSERT_EQ(document->dataStore.AddDevice("P2", "KOR-32"), 1);
    ASSERT_EQ(document->dataStore.WriteDeviceData("P2", std::string(65536, 'b')), 1);
    const std::string told = dir.File("told");
    const std::string records =
        std::filesystem::canonical(dir.Path() / "plant").string() + "/varcdatastore_copy.new/varcdatastore.dat";
    const SyscallKiller::Run run = SyscallKiller::RunChildOnFillingDisk(
        [&]
        {
            SyscallKiller::Arm();
            const bool saved = document->OnSaveDocument(path);
            WriteWholeFile(told, messages.Texts().empty() ? "" : messages.Texts().back());
            _exit(saved ? 1 : document->IsModified() ? 0 : 2);
        },
        records, 1000);
    EXPECT_EQ(run.exitCode, 0) << "the save fails and the document stays changed";
    EXPECT_EQ(ReadWholeFile(told), PathOnThisComputer(path) + " could not be saved: No space left on device.");
    EXPECT_EQ(SavedFiles(), before) << "document, kept work and working copy as they were, nothing beside";
}

// Save As into a new folder: the store is copied there first (as links
// where it can), then the save's steps run there. The limits fail every
// write (the lock's too), and the new document. The folder keeps what was
// copied, but no document and no lock that would shut editors out of it.
TEST_F(CVarcDocSaveFailureTest, ASaveAsTheDiskCannotHoldIsToldAndLeavesTheDocumentWhereItWas)
{
    const rlim_t belowTheDocument = std::filesystem::file_size(path) - 1;
    for (const rlim_t limit : {rlim_t(16), belowTheDocument})
    {
        const std::string folder = "moved" + std::to_string(limit);
        const std::string moved = Folder(folder) + "plant.vrc";
        std::string terminal;
        const int exitCode = OnAFullDisk(
            limit,
            [&]
            {
                const bool saved = document->OnSaveDocument(moved);
                return saved                                                            ? 1
                       : !ToldOnce(PathOnThisComputer(moved) + " could not be saved: ") ? 2
                       : !document->IsModified()                                        ? 3
                       : document->GetPathName() != path                                ? 4
                       : document->dataStore.GetDirectory() != Folder("plant")          ? 5
                                                                                        : 0;
            },
            terminal);
        EXPECT_EQ(exitCode, 0) << "limit " << limit
                               << ": the save fails, is told once with its reason, the document stays changed "
                                  "where it was, with the store it had";
        EXPECT_EQ(SavedFiles(), before) << "limit " << limit;
        for (const char* left : {"plant.vrc", "plant.vrc.saving", "varc.lock"})
            EXPECT_FALSE(std::filesystem::exists(dir.Path() / folder / left)) << "limit " << limit << ": " << left;
    }
    CheckNextStartOffersBoth();
}

// A stop whose kept work the disk cannot hold says so on the terminal, the
// only place someone may see it then, and leaves what the disk held: the
// store's work is offered at the next start.
TEST_F(CVarcDocSaveFailureTest, AStopTheDiskCannotHoldIsToldOnTheTerminalAndLosesNothingOnDisk)
{
    std::string terminal;
    const int exitCode = OnAFullDisk(
        16, [this] { return document->CloseUnasked(), 0; }, terminal);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(terminal.find("could not be kept in"), std::string::npos) << terminal;
    // Nor could the disk hold the note for the next start: that start says
    // nothing, never a sentence cut short.
    const size_t told = messages.Texts().size();
    CVarcDoc::TellKeptNewInstallation();
    EXPECT_EQ(messages.Texts().size(), told) << messages.Texts().back();
    EXPECT_EQ(SavedFiles(), before) << "document, earlier kept work and working copy as they were";
    CheckNextStartOffersBoth();
}

// A kill once the save is made (its new document recorded beside the old
// one, and at the save's last call): the kept work is older than the saved
// state, so the next open finishes the save and neither names nor offers
// that work.
TEST_F(CVarcDocSaveFailureTest, AKillOnceTheSaveIsMadeLeavesNoKeptWorkBehind)
{
    const std::string kept = Folder("plant") + "varc_unsaved_plant.vrc";
    const std::string keptBytes = ReadWholeFile(kept);
    const SyscallKiller::Run whole = SyscallKiller::RunChildStopping(
        [this]
        {
            SyscallKiller::Arm();
            _exit(document->OnSaveDocument(path) ? 0 : 1);
        },
        [](size_t) {}, true);
    ASSERT_EQ(whole.exitCode, 0);
    const auto recorded = std::find_if(whole.calls.begin(), whole.calls.end(),
                                       [](const std::string& call)
                                       { return call.starts_with("rename") && call.ends_with("plant.vrc.saving"); });
    ASSERT_NE(recorded, whole.calls.end()) << testing::PrintToString(whole.calls);
    for (const size_t killAt : {size_t(recorded - whole.calls.begin()) + 2, whole.calls.size()})
    {
        document.reset();
        std::filesystem::remove_all(dir.Path() / "plant");
        NewDocument();
        path = SavedInstallation(kSaved);
        document->SetPathName(path);
        ASSERT_EQ(document->dataStore.WriteDeviceData("P1", kUnsaved), 1);
        document->SetModifiedFlag(true);
        WriteWholeFile(kept, keptBytes);
        const auto save = [this]
        {
            SyscallKiller::Arm();
            document->OnSaveDocument(path);
        };
        ASSERT_TRUE(SyscallKiller::RunChild(save, killAt, false).killed) << killAt;
        document.reset();
        NewDocument();
        const size_t before = messages.Texts().size();
        ASSERT_TRUE(document->OnOpenDocument(path)) << killAt;
        const std::vector<std::string> texts = messages.Texts();
        EXPECT_TRUE(std::none_of(texts.begin() + long(before), texts.end(),
                                 [](const std::string& text) { return text.find("kept") != std::string::npos; }))
            << "kill at call " << killAt << " of " << whole.calls.size() << ": " << testing::PrintToString(texts);
        EXPECT_FALSE(Exists(kept)) << killAt;
        EXPECT_FALSE(document->IsModified()) << killAt;
        EXPECT_EQ(Data("P1"), kUnsaved) << killAt;
    }
}
