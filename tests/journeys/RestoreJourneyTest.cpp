#include "CMainFrame.h"
#include "CSampleInstallation.h"
#include "CVarcDoc.h"
#include "DataStoreTree.h"
#include "EditorJourney.h"
#include "MessageBox.h"
#include "StoreDamageKinds.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace
{

namespace fs = std::filesystem;

constexpr int kBackupDataStore = 32789;  // Data Store > Backup DataStore
constexpr int kRestoreDataStore = 32791; // Data Store > Restore DataStore from Backup
constexpr const char* kBackedUp = "Backup completed succesfully in: ";
constexpr const char* kAsked = "Do you want to restore the datastore : ";
constexpr const char* kRestoreFailed = "Restore DataStore from Backup failed in: ";
constexpr const char* kRestored = "Restore DataStore from Backup completed in: ";

// Writes past the limit fail as on a full disk while it lives; the process
// is told by the error, not stopped by the signal.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldSignal_)(int) = SIG_DFL;
};

// The sample backed up through the menu, then a panel added and saved: the
// change a restore of the backup takes back.
class RestoreJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        backupDocument = BackUp();
        ASSERT_FALSE(backupDocument.empty()) << journey.MessageTexts();
        ASSERT_TRUE(journey.AddPanel(kAdded, "KOR-32")) << journey.MessageTexts();
        journey.Press(QKeySequence("Ctrl+S"));
        ASSERT_FALSE(journey.Document().IsModified());
        ASSERT_TRUE(WindowShows(kAdded));
    }

    fs::path SampleFolder() const { return fs::path(journey.StartedOn()).parent_path(); }

    // Data Store > Backup DataStore; the backup's document, empty when the
    // backup was not told as done in a folder the user finds on this
    // computer as told.
    std::string BackUp()
    {
        if (!journey.Click(kBackupDataStore) || journey.Messages().Texts().empty())
            return std::string();
        const std::string told = journey.Messages().Texts().back();
        if (!told.starts_with(kBackedUp))
            return std::string();
        const fs::path folder = told.substr(std::string(kBackedUp).size());
        if (!folder.is_absolute() || !fs::is_directory(folder))
            return std::string();
        return (folder / fs::path(journey.StartedOn()).filename()).string();
    }

    // Data Store > Restore DataStore from Backup, choosing the backup's
    // document and answering the question; the texts shown from then on.
    std::vector<std::string> Restore(int answer)
    {
        const size_t shown = journey.Messages().Texts().size();
        journey.Messages().Push(answer);
        EXPECT_EQ(journey.ClickChoosingFile(kRestoreDataStore, backupDocument), "Restore vrc file from Datastore");
        const std::vector<std::string> texts = journey.Messages().Texts();
        return std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end());
    }

    // Whether the document, the overview and the data-store pane all hold
    // the device; false when none does, and a failure when they disagree.
    bool WindowShows(const std::string& name)
    {
        const bool inDocument = journey.Document().dataStore.FindDevice(name) >= 0;
        const bool inOverview = journey.OverviewShows(name);
        const bool inPane = journey.PaneItem(CPaneVisibility::kDataStoreDevices,
                                             {DataStoreTree::kRoot, "KOR-32", name.c_str()}) != nullptr;
        EXPECT_EQ(inOverview, inDocument) << name << " in the overview";
        EXPECT_EQ(inPane, inDocument) << name << " in the data-store pane";
        return inDocument;
    }

    std::string Title() const
    {
        return fs::path(journey.StartedOn()).filename().string() + " - " +
               QCoreApplication::applicationName().toStdString();
    }

    static constexpr const char* kAdded = "DESK1";
    EditorJourney journey;
    std::string backupDocument;
};

// The open installation's own document chosen as the backup: the restore
// says why it cannot be one before it asks anything, and the installation
// stays.
TEST_F(RestoreJourney, TheOpenInstallationIsRefusedBeforeTheQuestion)
{
    backupDocument = journey.StartedOn();
    const std::map<std::string, std::string> before = FolderSnapshot(SampleFolder());

    const std::vector<std::string> texts = Restore(IDYES);

    ASSERT_EQ(texts.size(), 1u) << journey.MessageTexts();
    EXPECT_EQ(texts.front(), "The backup " + backupDocument +
                                 " cannot be restored.\nIt is the open installation itself, not a backup of it.");
    EXPECT_TRUE(WindowShows(kAdded));
    EXPECT_EQ(journey.Frame().windowTitle().toStdString(), Title());
    EXPECT_TRUE(FolderSnapshot(SampleFolder()) == before) << "the installation's files are as they were";
}

// A failed restore touches saved data: its suite is a damage suite.
class RestoreFailureJourney : public RestoreJourney
{
};

TEST_F(RestoreJourney, YesShowsTheBackedUpInstallationNowAndAfterARestart)
{
    const std::vector<std::string> texts = Restore(IDYES);

    ASSERT_EQ(texts.size(), 2u) << journey.MessageTexts();
    EXPECT_TRUE(texts.front().starts_with(kAsked)) << texts.front();
    EXPECT_EQ(texts.back(), kRestored + SampleFolder().string() + "/") << "the finished restore is told";
    EXPECT_FALSE(WindowShows(kAdded)) << "the change made after the backup is gone";
    EXPECT_TRUE(WindowShows(CSampleInstallation::kKorPanel));
    EXPECT_EQ(journey.Document().GetPathName(), journey.StartedOn());
    EXPECT_EQ(journey.Frame().windowTitle().toStdString(), Title());
    EXPECT_FALSE(journey.Document().IsModified());

    ASSERT_TRUE(journey.Restart()) << journey.MessageTexts();
    EXPECT_EQ(journey.Document().GetPathName(), journey.StartedOn());
    EXPECT_FALSE(WindowShows(kAdded)) << "the restored installation is the one saved";
}

// A backup whose document has another name: the window names the document
// the restore opened, not the one it replaced.
TEST_F(RestoreJourney, TheTitleNamesTheRestoredDocument)
{
    const fs::path earlier = fs::path(backupDocument).parent_path() / "Earlier.vrc";
    fs::rename(backupDocument, earlier);
    backupDocument = earlier.string();

    ASSERT_EQ(Restore(IDYES).size(), 2u) << journey.MessageTexts();

    EXPECT_EQ(journey.Document().GetPathName(), (SampleFolder() / "Earlier.vrc").string());
    EXPECT_EQ(journey.Frame().windowTitle().toStdString(),
              "Earlier.vrc - " + QCoreApplication::applicationName().toStdString());
    EXPECT_FALSE(WindowShows(kAdded));
}

TEST_F(RestoreJourney, NoChangesNothing)
{
    const std::map<std::string, std::string> before = FolderSnapshot(SampleFolder());

    const std::vector<std::string> texts = Restore(IDNO);

    ASSERT_EQ(texts.size(), 1u) << journey.MessageTexts();
    EXPECT_TRUE(texts.front().starts_with(kAsked)) << texts.front();
    EXPECT_TRUE(WindowShows(kAdded));
    EXPECT_FALSE(journey.Document().IsModified());
    EXPECT_EQ(journey.Frame().windowTitle().toStdString(), Title());
    EXPECT_TRUE(FolderSnapshot(SampleFolder()) == before) << "the installation's files are as they were";
}

// The disk fills while the backup is copied: the window keeps the
// installation as it was, and once there is room again the restore works.
TEST_F(RestoreFailureJourney, ARestoreTheDiskCannotHoldSaysSoAndKeepsTheInstallation)
{
    const std::map<std::string, std::string> before = FolderSnapshot(SampleFolder());
    std::vector<std::string> texts;
    {
        const FileSizeLimit full(1024);
        texts = Restore(IDYES);
    }

    ASSERT_EQ(texts.size(), 2u) << journey.MessageTexts();
    EXPECT_TRUE(texts.front().starts_with(kAsked)) << texts.front();
    EXPECT_EQ(texts.back(), kRestoreFailed + SampleFolder().string() + "/");
    EXPECT_TRUE(WindowShows(kAdded)) << "the window still shows the installation as it was";
    EXPECT_EQ(journey.Document().GetPathName(), journey.StartedOn());
    EXPECT_EQ(journey.Frame().windowTitle().toStdString(), Title());
    EXPECT_TRUE(FolderSnapshot(SampleFolder()) == before) << "the installation's files are as they were";

    ASSERT_EQ(Restore(IDYES).size(), 2u) << journey.MessageTexts();
    EXPECT_FALSE(WindowShows(kAdded));
}

// A backup whose document is cut short would leave an installation that
// cannot be opened: the restore is refused before it asks, and the
// installation stays.
TEST_F(RestoreFailureJourney, ABackupWhoseDocumentIsCutShortIsRefused)
{
    const std::string whole = ReadWholeFile(backupDocument);
    WriteWholeFile(backupDocument, whole.substr(0, whole.size() / 2));
    const std::map<std::string, std::string> before = FolderSnapshot(SampleFolder());

    const std::vector<std::string> texts = Restore(IDYES);

    ASSERT_EQ(texts.size(), 1u) << journey.MessageTexts();
    EXPECT_EQ(texts.front(), "The backup " + backupDocument + " cannot be restored.\nThe file is cut short.");
    EXPECT_TRUE(WindowShows(kAdded));
    EXPECT_EQ(journey.Document().GetPathName(), journey.StartedOn());
    EXPECT_EQ(journey.Frame().windowTitle().toStdString(), Title());
    EXPECT_TRUE(FolderSnapshot(SampleFolder()) == before) << "the installation's files are as they were";
}

} // namespace
