#include "CDocumentLock.h"
#include "CMainFrame.h"
#include "CSampleInstallation.h"
#include "CSingleDocTemplate.h"
#include "CStoreFolders.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "PickedFiles.h"
#include "StoreDamageKinds.h"
#include "TestFiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QStatusBar>
#include <QSettings>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

constexpr int kBackupDataStore = 32789; // Data Store > Backup DataStore

class DocumentJourney : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts(); }

    fs::path SampleFolder() const { return fs::path(journey.StartedOn()).parent_path(); }
    static std::string Bytes(const fs::path& path) { return ReadWholeFile(path.string()); }

    EditorJourney journey;
};

TEST_F(DocumentJourney, SaveWritesTheDocumentFileAndLeavesNothingToAskAtTheEnd)
{
    const std::string before = Bytes(journey.StartedOn());
    ASSERT_TRUE(journey.AddPanel("DESK1", "KOR-32")) << journey.MessageTexts();
    ASSERT_TRUE(journey.Document().IsModified());

    journey.Press(QKeySequence("Ctrl+S"));
    EXPECT_FALSE(journey.Document().IsModified());
    EXPECT_NE(Bytes(journey.StartedOn()), before) << "the new panel is in the document file";
    EXPECT_NE(Bytes(journey.StartedOn()).find("DESK1"), std::string::npos);
    // The window's one-second tick runs at least once.
    EXPECT_FALSE(journey.Settle([&] { return journey.Document().IsModified(); }, 1500))
        << "nothing marks the saved document changed again";
}

// A document saved into the store or its working copy would put a second
// installation inside the open one: Save As refuses both folders and the
// installation stays as it was.
TEST_F(DocumentJourney, SaveAsIntoTheOpenInstallationsStoreIsRefused)
{
    for (const char* store : {CStoreFolders::kStoreName, CStoreFolders::kWorkingCopyName})
    {
        SCOPED_TRACE(store);
        const fs::path inside = SampleFolder() / store / "Inside.vrc";
        const size_t shown = journey.Messages().Texts().size();

        journey.ClickChoosingFile(CSingleDocTemplate::kFileSaveAs, inside.string());

        const std::vector<std::string> texts = journey.Messages().Texts();
        ASSERT_EQ(texts.size(), shown + 1) << journey.MessageTexts();
        EXPECT_EQ(texts.back(), "The document was not saved: " + inside.string() +
                                    " lies in the data store of the open installation. Choose another folder to "
                                    "save it in.");
        EXPECT_EQ(journey.Document().GetPathName(), journey.StartedOn());
        EXPECT_FALSE(fs::exists(inside));
        EXPECT_FALSE(fs::exists(SampleFolder() / store / CStoreFolders::kStoreName));
    }
}

// A file that is not a document, is cut short or cannot be read, and what
// is no file at all, is refused before anything is asked: the open
// installation stays as it was, its change still unsaved, and the refusal
// says which it is.
TEST_F(DocumentJourney, AFileThatIsNotADocumentLeavesTheOpenInstallationAsItWas)
{
    ASSERT_TRUE(journey.AddPanel("DESK1", "KOR-32")) << journey.MessageTexts();
    std::mt19937 random(47);
    std::string garbage(3000, '\0');
    for (char& byte : garbage)
        byte = static_cast<char>(random());
    const std::string whole = Bytes(journey.StartedOn());
    struct Case
    {
        std::string path;
        std::string why;
    };
    std::vector<Case> cases;
    const auto made = [this](const std::string& name, const std::string& bytes)
    {
        const fs::path path = journey.Folder().Path() / name;
        fs::create_directories(path.parent_path());
        if (bytes.empty())
            fs::create_symlink("/proc/self/mem", path);
        else
            std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    };
    cases.push_back({made("garbage/plant.vrc", garbage), "It is not a document of this program."});
    cases.push_back({made("truncated/plant.vrc", whole.substr(0, whole.size() / 2)), "The file is cut short."});
    // Opens, but its read fails with an I/O error as a failing disk's does.
    // The refusal names the file the link leads to, as messages show paths.
    cases.push_back({made("unreadable/plant.vrc", ""),
                     fs::canonical("/proc/self/mem").string() + " cannot be read: Input/output error."});
    fs::create_directories(journey.Folder().Path() / "picked");
    const PickedFiles picked(journey.Folder().Path() / "picked", "vrc");
    cases.push_back({picked.pipe, picked.pipe + " is a named pipe, not a file that can be read."});
    cases.push_back({picked.folder, picked.folder + " is a folder, not a file that can be read."});
    cases.push_back({picked.empty, "The file is cut short."});
    cases.push_back({picked.random, "It is not a document of this program."});
    const auto entries = [](const fs::path& folder)
    {
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    };
    for (const Case& file : cases)
    {
        SCOPED_TRACE(file.path);
        const fs::path folder = fs::path(file.path).parent_path();
        const auto entriesBefore = entries(folder);
        const size_t shown = journey.Messages().Texts().size();

        journey.Open(file.path);

        const std::vector<std::string> texts = journey.Messages().Texts();
        ASSERT_EQ(texts.size(), shown + 1) << "the refusal alone, no save question:" << journey.MessageTexts();
        EXPECT_EQ(texts.back(), "Failed to open document " + file.path + ".\n" + file.why);
        EXPECT_EQ(journey.Document().GetPathName(), journey.StartedOn());
        EXPECT_TRUE(journey.Document().IsModified()) << "the unsaved change is still there";
        EXPECT_GE(journey.Document().dataStore.FindDevice("DESK1"), 0);
        EXPECT_TRUE(fs::exists(SampleFolder() / CDocumentLock::kFileName));
        EXPECT_TRUE(fs::exists(SampleFolder() / CStoreFolders::kWorkingCopyName));
        EXPECT_EQ(entries(folder), entriesBefore) << "nothing is made beside the refused file";
    }
}

// A document whose store folder is missing is told before the open gives
// up anything: Cancel leaves the open installation as it was.
TEST_F(DocumentJourney, CancellingTheOpenOfAnInstallationWithoutItsStoreLeavesTheOpenOneAsItWas)
{
    ASSERT_TRUE(journey.AddPanel("DESK1", "KOR-32")) << journey.MessageTexts();
    const fs::path path = journey.Folder().Path() / "nostore" / "plant.vrc";
    fs::create_directories(path.parent_path());
    fs::copy_file(journey.StartedOn(), path);
    const size_t shown = journey.Messages().Texts().size();
    journey.Messages().Push(IDNO);
    journey.Messages().Push(IDCANCEL);

    journey.Open(path.string());

    const std::vector<std::string> texts = journey.Messages().Texts();
    ASSERT_EQ(texts.size(), shown + 2) << journey.MessageTexts();
    EXPECT_TRUE(texts.back().starts_with("The installation " + path.string() + " could not be read intact."));
    EXPECT_NE(texts.back().find("is missing"), std::string::npos) << texts.back();
    EXPECT_EQ(journey.Document().GetPathName(), journey.StartedOn());
    EXPECT_TRUE(journey.Document().IsModified());
    EXPECT_GE(journey.Document().dataStore.FindDevice("DESK1"), 0);
    EXPECT_TRUE(fs::exists(SampleFolder() / CDocumentLock::kFileName));
    EXPECT_TRUE(fs::exists(SampleFolder() / CStoreFolders::kWorkingCopyName));
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1)
        << "nothing is made beside the document";
}

// Answers every box OK and, while the first is up, puts other bytes in the
// file, as another program may between the open's check and its read.
class FileChangedWhileAsked : public IMessageBoxResponder
{
public:
    FileChangedWhileAsked(std::string path, std::string bytes) : path_(std::move(path)), bytes_(std::move(bytes)) {}

    int Answer(const MessageBoxCall&) override
    {
        if (!bytes_.empty())
            WriteWholeFile(path_, std::exchange(bytes_, std::string()));
        return IDOK;
    }

private:
    std::string path_;
    std::string bytes_;
};

// The open asks about the missing store after it checked the document and
// before it reads it: a document that changed in between is opened as it
// was checked, never read unchecked.
TEST_F(DocumentJourney, ADocumentChangedAfterItsCheckOpensAsItWasChecked)
{
    const fs::path path = journey.Folder().Path() / "nostore" / "plant.vrc";
    fs::create_directories(path.parent_path());
    fs::copy_file(journey.StartedOn(), path);
    FileChangedWhileAsked changer(path.string(), "no document");
    journey.Messages().PassUnscriptedTo(&changer);
    const size_t shown = journey.Messages().Texts().size();

    journey.Open(path.string());

    journey.Messages().PassUnscriptedTo(nullptr);
    const std::vector<std::string> texts = journey.Messages().Texts();
    ASSERT_GT(texts.size(), shown) << "the missing store is told";
    EXPECT_TRUE(texts[shown].starts_with("The installation " + path.string() + " could not be read intact."))
        << texts[shown];
    for (size_t index = shown; index < texts.size(); ++index)
        EXPECT_FALSE(texts[index].starts_with("Failed to open document")) << texts[index];
    EXPECT_EQ(journey.Document().GetPathName(), path.string());
    EXPECT_GE(journey.Document().dataStore.FindDevice(CSampleInstallation::kKorPanel), 0)
        << "the catalogue checked is the one read";
}

// An installation moved away since it was last open: picking it from the
// File menu says it was not found, and the entry leaves the menu and the
// stored list, so that it is not offered again.
TEST_F(DocumentJourney, ARecentFileThatIsGoneLeavesTheListOnceChosen)
{
    const QString sample = QString::fromStdString(journey.StartedOn());
    const auto recentEntryNaming = [this](const QString& path)
    {
        for (int entry = 0; entry < CSingleDocTemplate::kRecentFileCount; ++entry)
            if (QAction* item = journey.MenuItem(CSingleDocTemplate::kFirstRecentFile + entry))
                if (item->text().endsWith(" " + path))
                    return item;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFileNew));
    const QAction* first = journey.MenuItem(CSingleDocTemplate::kFirstRecentFile);
    ASSERT_TRUE(first != nullptr && first == recentEntryNaming(sample)) << "File > 1 names the sample";
    fs::rename(journey.StartedOn(), journey.StartedOn() + ".moved");
    const size_t shown = journey.Messages().Texts().size();

    ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFirstRecentFile));

    const std::vector<std::string> texts = journey.Messages().Texts();
    ASSERT_EQ(texts.size(), shown + 1) << journey.MessageTexts();
    EXPECT_EQ(texts.back(), journey.StartedOn() + " was not found");
    EXPECT_EQ(recentEntryNaming(sample), nullptr);
    EXPECT_FALSE(QSettings().value("Recent File List").toStringList().contains(sample));
    EXPECT_TRUE(journey.Document().GetPathName().empty()) << "the new installation stays open";
}

// The status bar names the open installation where the user finds it on
// disk, a new one by its temporary store's folder.
TEST_F(DocumentJourney, TheStatusBarNamesTheInstallationAsItLiesOnThisComputer)
{
    const auto shownPath = [this]
    {
        const QList<QLabel*> panes = journey.Frame().statusBar()->findChildren<QLabel*>();
        return panes.isEmpty() ? std::string() : panes.front()->text().toStdString();
    };
    journey.Frame().resize(1600, 1000);
    journey.Settle();
    EXPECT_EQ(shownPath(), journey.StartedOn());

    ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFileNew));
    journey.Settle();
    EXPECT_EQ(shownPath(), PathOnThisComputer("c:\\qvl\\temp\\varcdatastore\\"));
    EXPECT_EQ(shownPath().find('\\'), std::string::npos);
}

// An installation whose store a disk or a copy damaged, opened while the
// sample is open and changed: a copy of the sample in a folder of the same
// name elsewhere, so the sample's backups are not its backups.
class DamagedStoreJourney : public DocumentJourney
{
protected:
    // A copy of the sample as saved; the copy's document path.
    fs::path CopyOfSample(const std::string& name)
    {
        const fs::path document = journey.Folder().Path() / "damaged" / name / SampleFolder().filename() /
                                  fs::path(journey.StartedOn()).filename();
        fs::create_directories(document.parent_path());
        fs::copy_file(journey.StartedOn(), document);
        fs::copy(SampleFolder() / CStoreFolders::kStoreName, document.parent_path() / CStoreFolders::kStoreName);
        return document;
    }

    // A copy of the sample as saved, its store damaged.
    fs::path DamagedCopy(const StoreDamageKind& kind)
    {
        const fs::path document = CopyOfSample(DamageTestName(kind));
        kind.damage(document.parent_path() / CStoreFolders::kStoreName);
        return document;
    }

    // Opens the document after No to saving the sample's change, answering
    // the damage message; that message's text.
    std::string OpenAnswering(const fs::path& document, int answer)
    {
        const size_t shown = journey.Messages().Texts().size();
        journey.Messages().Push(IDNO);
        journey.Messages().Push(answer);
        journey.Open(document.string());
        const std::vector<std::string> texts = journey.Messages().Texts();
        EXPECT_EQ(texts.size(), shown + 2) << "the damage is told once" << journey.MessageTexts();
        if (texts.size() != shown + 2)
            return std::string();
        EXPECT_TRUE(texts.back().starts_with("The installation " + document.string() + " could not be read intact."))
            << texts.back();
        EXPECT_NE(texts.back().find("was damaged"), std::string::npos) << texts.back();
        return texts.back();
    }

    // The folders beside the store that hold its files as they were found.
    static std::vector<fs::path> KeptFolders(const fs::path& document)
    {
        std::vector<fs::path> kept;
        for (const fs::directory_entry& entry : fs::directory_iterator(document.parent_path()))
            if (entry.path().filename().string().starts_with(std::string(CStoreFolders::kStoreName) + "_damaged_"))
                kept.push_back(entry.path());
        return kept;
    }

    static std::vector<std::string> Names(const fs::path& folder)
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

class DamagedStoreKindJourney : public DamagedStoreJourney, public ::testing::WithParamInterface<StoreDamageKind>
{
};

// The damage is found before the open gives up anything: Cancel leaves the
// open installation with its change, its lock and its working copy, and the
// damaged one exactly as they were.
TEST_P(DamagedStoreKindJourney, CancelLeavesTheOpenInstallationAndTheDamagedOneAsTheyWere)
{
    const fs::path document = DamagedCopy(GetParam());
    ASSERT_TRUE(journey.AddPanel("DESK1", "KOR-32")) << journey.MessageTexts();
    const std::map<std::string, std::string> damaged = FolderSnapshot(document.parent_path());
    const std::vector<std::string> besideDamaged = Names(document.parent_path());
    const std::map<std::string, std::string> open = FolderSnapshot(SampleFolder());

    OpenAnswering(document, IDCANCEL);

    EXPECT_EQ(journey.Document().GetPathName(), journey.StartedOn());
    EXPECT_TRUE(journey.Document().IsModified()) << "the unsaved change is still there";
    EXPECT_GE(journey.Document().dataStore.FindDevice("DESK1"), 0);
    EXPECT_TRUE(fs::exists(SampleFolder() / CDocumentLock::kFileName));
    EXPECT_TRUE(fs::exists(SampleFolder() / CStoreFolders::kWorkingCopyName));
    EXPECT_TRUE(FolderSnapshot(SampleFolder()) == open) << "the open installation's files are as they were";
    EXPECT_TRUE(FolderSnapshot(document.parent_path()) == damaged) << "the damaged store is untouched";
    EXPECT_EQ(Names(document.parent_path()), besideDamaged) << "nothing is made beside the damaged document";
}

INSTANTIATE_TEST_SUITE_P(DamageKinds, DamagedStoreKindJourney, ::testing::ValuesIn(DamagedStoreFiles()),
                         [](const ::testing::TestParamInfo<StoreDamageKind>& info)
                         { return DamageTestName(info.param); });

// Continuing opens what the repair recovered, the damaged files copied
// aside first; the message names the devices and where the files were kept.
TEST_F(DamagedStoreJourney, ContinuingOpensWhatWasRecoveredWithTheDamagedFilesKeptAside)
{
    const fs::path document = DamagedCopy(DamagedStoreFiles().front());
    const std::map<std::string, std::string> damaged =
        FolderSnapshot(document.parent_path() / CStoreFolders::kStoreName);
    ASSERT_TRUE(journey.AddPanel("DESK1", "KOR-32")) << journey.MessageTexts();

    const std::string text = OpenAnswering(document, IDNO);

    EXPECT_EQ(journey.Document().GetPathName(), document.string());
    EXPECT_LT(journey.Document().dataStore.FindDevice("DESK1"), 0);
    EXPECT_NE(text.find("JR4"), std::string::npos) << text;
    const std::vector<fs::path> kept = KeptFolders(document);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(text.find(kept.front().filename().string()), std::string::npos) << text;
    EXPECT_TRUE(FolderSnapshot(kept.front()) == damaged) << "the files are kept as they were found";
    EXPECT_TRUE(fs::exists(document.parent_path() / CDocumentLock::kFileName));
}

// The copy, opened and backed up through the menu, then damaged inside its
// block file where only the blocks' checksums show it: the notice offers
// the copy's own backup, not the sample's; the backup opens, the window's
// title says it is the backup, and the damaged store stays as it was.
TEST_F(DamagedStoreJourney, ChoosingTheBackupOpensItAndLeavesTheDamagedStoreAsItWas)
{
    const std::string samples = journey.Document().MakeBackup(CStoreFolders::kEventBackup, "", 0);
    ASSERT_FALSE(samples.empty());
    const std::string samplesOwn = "sample_20200101_000000__MENU"; // apart from the copy's, made in the same second
    fs::rename(ResolvePath(samples), fs::path(ResolvePath(samples)).parent_path() / samplesOwn);
    const fs::path document = CopyOfSample("backed-up");
    journey.Open(document.string());
    ASSERT_EQ(journey.Document().GetPathName(), document.string()) << journey.MessageTexts();
    ASSERT_TRUE(journey.Click(kBackupDataStore)) << journey.MessageTexts();
    journey.Open(journey.StartedOn());
    ASSERT_EQ(journey.Document().GetPathName(), journey.StartedOn()) << journey.MessageTexts();
    const StoreDamageKind checksumOnly = DamagedStoreFiles().back();
    checksumOnly.damage(document.parent_path() / CStoreFolders::kStoreName);
    const std::map<std::string, std::string> damaged =
        FolderSnapshot(document.parent_path() / CStoreFolders::kStoreName);
    ASSERT_TRUE(journey.AddPanel("DESK1", "KOR-32")) << journey.MessageTexts();

    const std::string text = OpenAnswering(document, IDYES);

    const size_t listed = text.find("Backups of this installation, newest first:\n");
    ASSERT_NE(listed, std::string::npos) << text;
    EXPECT_EQ(text.find("\n\n", listed), text.find("\n", text.find("\n", listed) + 1)) << "one backup:" << text;
    const std::string opened = journey.Document().GetPathName();
    const std::string backupFolder = opened.substr(0, opened.find_last_of("\\/"));
    const std::string backupName = backupFolder.substr(backupFolder.find_last_of("\\/") + 1);
    EXPECT_TRUE(backupName.ends_with("__MENU")) << opened;
    EXPECT_NE(text.find(backupFolder + "\n\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(samplesOwn), std::string::npos) << "the sample's backup is not the copy's" << text;
    EXPECT_NE(opened, document.string());
    EXPECT_NE(opened, journey.StartedOn());
    EXPECT_EQ(journey.Frame().windowTitle().toStdString(), fs::path(journey.StartedOn()).filename().string() +
                                                               " (backup " + backupName + ") - " +
                                                               QCoreApplication::applicationName().toStdString());
    EXPECT_GE(journey.Document().dataStore.FindDevice("JR4"), 0);
    EXPECT_TRUE(FolderSnapshot(document.parent_path() / CStoreFolders::kStoreName) == damaged);
    EXPECT_FALSE(fs::exists(document.parent_path() / CDocumentLock::kFileName));
}

// Save As, Open and Restore (without a backup folder, as after a new
// installation) start in the folder of the open document, not in the
// program's working folder.
TEST_F(DocumentJourney, TheFileDialogsStartInTheDocumentsFolder)
{
    constexpr int kRestoreDataStore = 32791;
    TheSettings().backupDirectory.clear();
    ASSERT_NE(fs::current_path(), SampleFolder());
    for (const int command : {CSingleDocTemplate::kFileSaveAs, CSingleDocTemplate::kFileOpen, kRestoreDataStore})
    {
        SCOPED_TRACE(command);
        std::string folder;
        DialogProbe::WhenModalShown(
            [&folder](DialogProbe& modal)
            {
                auto* chooser = qobject_cast<QFileDialog*>(&modal.Dialog());
                ASSERT_NE(chooser, nullptr) << "a file dialog is shown";
                folder = chooser->directory().absolutePath().toStdString();
                static_cast<QDialog*>(chooser)->reject();
            });

        ASSERT_TRUE(journey.Click(command));

        EXPECT_EQ(fs::weakly_canonical(folder), fs::weakly_canonical(SampleFolder()));
    }
}

} // namespace
