#include "DocumentFixture.h"
#include "ShellFolder.h"
#include "SyscallKiller.h"

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

// A disk that fills during File > Save (a file size limit fails the writes
// as a full disk does): the failure is said at once, the document stays
// changed with its kept work, and the folder keeps its saved state whole, so
// that nothing is later put back from a working copy the save did not make.
class CVarcDocSaveFailureTest : public DocumentFixture
{
protected:
    static constexpr const char* kSaved = "saved";

    void SetUp() override
    {
        DocumentFixture::SetUp();
        path = SavedInstallation(kSaved);
        ASSERT_EQ(document->dataStore.WriteDeviceData("P1", std::string(6000, 'u')), 1);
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
        const SyscallKiller::Run run = SyscallKiller::RunChild(
            [this, limit]
            {
                signal(SIGXFSZ, SIG_IGN);
                const rlimit small{limit, RLIM_INFINITY};
                setrlimit(RLIMIT_FSIZE, &small);
                const bool saved = document->OnSaveDocument(path);
                const std::vector<std::string> texts = messages.Texts();
                const std::string failure = PathOnThisComputer(path) + " could not be saved: ";
                const bool told =
                    std::count_if(texts.begin(), texts.end(),
                                  [&failure](const std::string& text) { return text.starts_with(failure); }) == 1;
                _exit(saved ? 1 : !told ? 2 : !document->IsModified() ? 3 : 0);
            },
            0, false);
        EXPECT_EQ(run.exitCode, 0) << "limit " << limit
                                   << ": the save fails, is told once with its reason, the document stays changed";
        EXPECT_EQ(SavedFiles(), before) << "limit " << limit
                                        << ": document, kept work and working copy as they were, nothing beside";
    }
    // The editor that failed to save is gone: its saved state comes back.
    document.reset();
    NewDocument();
    messages.Push(IDYES);
    ASSERT_TRUE(document->OnOpenDocument(path));
    EXPECT_EQ(Data("P1"), kSaved);
}
