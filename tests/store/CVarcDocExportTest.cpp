/*
 * Runs the text, CSV and editable exports of a document's Src/Dest list and checks the files left
 * in the export folder and the message boxes shown. All tests but the blank-list one first call
 * StoreController(), because without it the list counts as blank and the export is refused. The
 * last test runs each export in a child process under a tiny file size limit, so the parent keeps
 * its own limits and can inspect what the child left on disk.
 */
#include "ExportModelFixture.h"

#include "CVarcDoc.h"
#include "SyscallKiller.h"

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>

namespace
{

class CVarcDocExportTest : public ExportModelFixture
{
protected:
    // The file name is appended directly, so ExportFolder() has to end in a separator.
    std::string ExportPath() { return ExportFolder() + "varcdatastore_VarcExport.txt"; }
    std::string ExportText() { return ReadWholeFile(ExportPath()); }
};

TEST_F(CVarcDocExportTest, ExportOfTheSampleModelMatchesTheGoldenFile)
{
    StoreController();
    document->ExportSrcDestList(0);
    EXPECT_EQ(ExportText(), Fixture("varcdatastore_VarcExport.txt"));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Export Src/Dest List File completed succesfully in: " + ExportPath()});
}

TEST_F(CVarcDocExportTest, RevisionCountsUpAndRestartsAfterTheFileIsGone)
{
    StoreController();
    // The next revision depends on the file already there: 1 with no file, 2 after the first
    // export, 3 after the second.
    for (int expected : {1, 2, 3})
    {
        EXPECT_EQ(CVarcDoc::GetNextRevision(ExportPath()), expected);
        document->ExportSrcDestList(0);
    }
    // The third export wrote the 3 that was announced before it ran; the number counts up only for
    // the export after it.
    EXPECT_NE(ExportText().find("[REVISION]\r\n\r\n# Revision\r\n# --------\r\n   3\r\n"), std::string::npos);
    std::filesystem::remove(ExportPath());
    EXPECT_EQ(CVarcDoc::GetNextRevision(ExportPath()), 1);
}

TEST_F(CVarcDocExportTest, ManualExportWhileOnlyTheAutomaticOneIsChosenWritesNothing)
{
    StoreController();
    // The argument of ExportSrcDestList selects the event: 0 is the manual export, 1 the automatic
    // one, each allowed by the entry with the same index.
    TheSettings().exportEvents[0].active = "0";
    TheSettings().exportEvents[1].active = "1";
    document->ExportSrcDestList(0);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"You can't Export Src/Dest List Manually. You have selected "
                                                         "Automatic Export Option. Export failed."});
    EXPECT_FALSE(Exists(ExportPath()));
    // The settings are unchanged, so only the argument makes the difference; the file's absence
    // has to be checked before this call creates it.
    document->ExportSrcDestList(1);
    EXPECT_TRUE(Exists(ExportPath()));
}

TEST_F(CVarcDocExportTest, WithoutControllerEachExportLeavesAnEmptyFile)
{
    document->ExportSrcDestList(0);
    document->ExportSrcDestCsvCommand();
    EXPECT_EQ(ExportText(), "");
    EXPECT_EQ(ReadWholeFile(ExportFolder() + "varcdatastore_VarcCSVExport.csv"), "");
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>(2, "You can not Export a blank Src/Dest List. Export failed."));
}

TEST_F(CVarcDocExportTest, CsvOfTheSampleModelMatchesTheGoldenFile)
{
    StoreController();
    document->ExportSrcDestCsvCommand();
    EXPECT_EQ(ReadWholeFile(ExportFolder() + "varcdatastore_VarcCSVExport.csv"),
              Fixture("varcdatastore_VarcCSVExport.csv"));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Export Src/Dest CSV File completed succesfully in: " +
                                                         ExportFolder() + "varcdatastore_VarcCSVExport.csv"});
}

TEST_F(CVarcDocExportTest, ExportFolderThatCannotBeMadeStopsTheExport)
{
    StoreController();
    // A regular file stands where the path needs a folder, so blocker/Export cannot be created
    // whatever the permissions are. The drive c: leads to root/c here, which is why the message
    // shows that path.
    WriteWholeFile(Folder("root/c") + "blocker", "a file where the folder should be");
    TheSettings().exportDirectory = "c:\\blocker\\Export";
    document->ExportSrcDestList(0);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Could not create Export directory " + Folder("root/c") +
                                                         "blocker/Export.  Check Permissions"});
}

} // namespace

// A file size limit fails the writes as a full disk does.
class CVarcDocExportFailureTest : public CVarcDocExportTest
{
};

// An export the disk cannot hold leaves the previous export as it was, with
// no new file beside it, and is told as a failure.
TEST_F(CVarcDocExportFailureTest, AnExportTheDiskCannotHoldKeepsTheOldFileAndIsToldAsAFailure)
{
    struct Export
    {
        std::function<void(CVarcDoc&)> command;
        std::string fileName;
        std::string what;
    };
    const Export exports[] = {
        {[](CVarcDoc& doc) { doc.ExportSrcDestList(0); }, "varcdatastore_VarcExport.txt", "Src/Dest List File"},
        {[](CVarcDoc& doc) { doc.ExportSrcDestCsvCommand(); }, "varcdatastore_VarcCSVExport.csv", "Src/Dest CSV File"},
        {[](CVarcDoc& doc) { doc.OnExportEditableList(); }, "varcdatastore_SRC_VarcExportEditable.csv",
         "Editable Src/Dest List File"},
    };
    StoreController();
    const std::string previous = "the previous export\r\n";
    for (const Export& file : exports)
    {
        const std::string path = ExportFolder() + file.fileName;
        WriteWholeFile(path, previous);
        const std::string failure = "Export " + file.what + " failed in: " + path;
        const SyscallKiller::Run run = SyscallKiller::RunChild(
            [&]
            {
                // By default SIGXFSZ ends the process; when it is ignored, the oversized write
                // fails with EFBIG and the export gets to report it.
                signal(SIGXFSZ, SIG_IGN);
                const rlimit small{64, RLIM_INFINITY};
                setrlimit(RLIMIT_FSIZE, &small);
                file.command(*document);
                // The child's messages are invisible to the parent, so they are compared here and
                // the result is passed back as the exit code. _exit also keeps the child from
                // running the parent's test cleanup.
                _exit(messages.Texts().back() == failure ? 0 : 1);
            },
            0, false);
        EXPECT_EQ(run.exitCode, 0) << file.what << ": the failure is told";
        EXPECT_EQ(ReadWholeFile(path), previous) << file.what;
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(ExportFolder()))
            EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos) << entry.path();
    }
}
