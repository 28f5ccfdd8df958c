#include "CDeviceListCtrl.h"
#include "CJR4Editor.h"
#include "CMainFrame.h"
#include "CMainWinTab.h"
#include "CSampleInstallation.h"
#include "CSingleDocTemplate.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "DialogProbe.h"
#include "DSObjectDeleteConfirmArgs.h"
#include "DeviceLevelText.h"
#include "DeviceMenuRules.h"
#include "EditorJourney.h"
#include "FileOpenArgs.h"
#include "ImportExportCommandRules.h"
#include "MessageBox.h"
#include "TestFiles.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <signal.h>

namespace
{

constexpr const char* kAddedPanel = "DESK1";
constexpr const char* kOverwriteAlert = "WARNING!  Datastore Overwrite Alert";
constexpr const char* kOverwriteQuestion =
    "A datastore already exists in the directory you are saving your configuration to. Do you want to overwrite all "
    "existing data with your new configuration?";
constexpr const char* kGroupQuestion = "Assigning Group Name";
constexpr const char* kLeaveListQuestion = "Do you want to save the changes?";

// Work the user leaves unsaved when the system ends the editor.
class UnsavedWorkAtStop : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts(); }

    // Ends the editor by the signal, then starts it again, answering the
    // revert question with No unless told; the messages shown by the new
    // start.
    std::vector<std::string> StopAndRestartKeepingWork(int signal, int revertAnswer = IDNO)
    {
        EXPECT_TRUE(journey.EndBySignal(signal));
        return Restart(revertAnswer);
    }

    std::vector<std::string> Restart(int revertAnswer) { return RestartOn(journey.StartedOn(), revertAnswer); }

    std::vector<std::string> RestartOn(const std::string& document, int revertAnswer)
    {
        return journey.RestartOnAnswering(document, revertAnswer);
    }

    // The path of a document the message names: from its first "/" to
    // ".vrc".
    static std::string KeptPathIn(const std::string& text)
    {
        const size_t start = text.find('/');
        const size_t end = text.find(".vrc", start);
        return start == std::string::npos || end == std::string::npos ? std::string()
                                                                      : text.substr(start, end + 4 - start);
    }

    std::filesystem::path KeptDocument() const { return CVarcDoc::UnsavedDocumentPath(journey.StartedOn()); }

    static bool Shows(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    static bool AskedToRevert(const std::vector<std::string>& texts)
    {
        return std::any_of(texts.begin(), texts.end(),
                           [](const std::string& text) { return text.starts_with(CVarcDoc::kRevertQuestion); });
    }

    // The one message that tells what was kept and where.
    static size_t KeptNotices(const std::vector<std::string>& texts)
    {
        return static_cast<size_t>(std::count_if(texts.begin(), texts.end(),
                                                 [](const std::string& text)
                                                 {
                                                     return text.starts_with("The changes that were not saved") &&
                                                            text.find(CVarcDoc::kUnsavedDocumentPrefix) !=
                                                                std::string::npos;
                                                 }));
    }

    bool Catalogued(const std::string& name) { return journey.Document().dataStore.FindDevice(name) >= 0; }

    CDeviceListCtrl* SourcesList() { return ShownList("Sources"); }

    CDeviceListCtrl* ShownList(const std::string& tab) { return journey.ShownList(tab); }

    // Clicks the name cell of the row and types the name over it; the
    // key ends the edit, none leaves the box open.
    void TypeName(CDeviceListCtrl& list, int row, const QString& name, std::optional<Qt::Key> end,
                  int column = kName8Column)
    {
        journey.TypeIntoCell(list, row, column, name, end);
    }

    static bool StoredSource(const std::string& name8)
    {
        CJR4Editor stored;
        return stored.LoadByName(CSampleInstallation::kController) == 1 && stored.Sources().FindKeyByName(name8) >= 0;
    }

    static bool StoredDestination(const std::string& name8)
    {
        CJR4Editor stored;
        return stored.LoadByName(CSampleInstallation::kController) == 1 &&
               stored.Destinations().FindKeyByName(name8) >= 0;
    }

    // The page's own check of repeated four-character names, turned on by
    // its button as the user does.
    void CheckFourCharNames()
    {
        QPushButton* box = journey.ViewButton(" Validate 4 char names");
        ASSERT_NE(box, nullptr);
        journey.Messages().Push(IDYES);
        box->click();
        journey.Settle();
        ASSERT_TRUE(box->isChecked()) << journey.MessageTexts();
    }

    // The message of this start that names a file ending in the text.
    static std::string FileNamedIn(const std::vector<std::string>& texts, const std::string& ending)
    {
        for (const std::string& text : texts)
        {
            const size_t end = text.find(ending);
            const size_t start = end == std::string::npos ? end : text.rfind(' ', end);
            if (start != std::string::npos)
                return text.substr(start + 1, end + ending.size() - start - 1);
        }
        return std::string();
    }

    // The tool bar's import of an edited list on the shown page, choosing
    // the file and answering Yes to the replace question.
    void ImportEditedList(const std::string& path)
    {
        journey.Dialogs().Answer<FileOpenArgs>(
            [path](FileOpenArgs& args)
            {
                args.path = path;
                return IDOK;
            });
        journey.Messages().Push(IDYES);
        ASSERT_TRUE(journey.Click(ImportExportCommandRules::kImportEditedList));
        journey.Settle();
    }

    static constexpr int kName8Column = 2;
    static constexpr int kName4Column = 3;

    void SaveAsInterruptedByTheStop(bool copyAll, bool savedThere);

    EditorJourney journey;
};

// A device added or taken out of the installation lives in the document
// file's catalogue: it is kept as the store's objects are.
TEST_F(UnsavedWorkAtStop, AddedAndRemovedDevicesAreKept)
{
    ASSERT_TRUE(journey.AddPanel(kAddedPanel, "KOR-32")) << journey.MessageTexts();
    journey.Dialogs().Answer<DSObjectDeleteConfirmArgs>(DSObjectDeleteConfirmArgs::kFromDocumentOnly);
    ASSERT_TRUE(journey.UseDeviceMenu(CSampleInstallation::kZebPanel, DeviceMenuRules::ID_DELETE));
    ASSERT_FALSE(Catalogued(CSampleInstallation::kZebPanel)) << journey.MessageTexts();

    const std::vector<std::string> shown = StopAndRestartKeepingWork(SIGTERM);

    EXPECT_TRUE(AskedToRevert(shown)) << journey.MessageTexts();
    EXPECT_EQ(KeptNotices(shown), 1U) << journey.MessageTexts();
    EXPECT_TRUE(Catalogued(kAddedPanel)) << journey.MessageTexts();
    EXPECT_TRUE(journey.OverviewShows(kAddedPanel));
    EXPECT_FALSE(Catalogued(CSampleInstallation::kZebPanel));
    EXPECT_TRUE(journey.Document().IsModified()) << "the kept work is not saved yet";
    journey.Press(QKeySequence("Ctrl+S"));
    EXPECT_FALSE(std::filesystem::exists(KeptDocument())) << "saved, it is the installation's";
}

// Yes to the question goes back to the last saved installation: the kept
// document goes with the store's changes, and the next start asks nothing.
TEST_F(UnsavedWorkAtStop, RevertingDropsWhatWasKept)
{
    ASSERT_TRUE(journey.AddPanel(kAddedPanel, "KOR-32")) << journey.MessageTexts();

    const std::vector<std::string> shown = StopAndRestartKeepingWork(SIGHUP, IDYES);

    EXPECT_TRUE(AskedToRevert(shown)) << journey.MessageTexts();
    EXPECT_EQ(KeptNotices(shown), 0U) << journey.MessageTexts();
    EXPECT_FALSE(Catalogued(kAddedPanel));
    EXPECT_FALSE(std::filesystem::exists(KeptDocument()));
    EXPECT_FALSE(journey.Document().IsModified());
    const std::vector<std::string> again = Restart(IDNO);
    EXPECT_FALSE(AskedToRevert(again)) << journey.MessageTexts();
}

// A kept document cut short is not read: the saved one opens instead, with
// the store's part of the work, and nothing claims the rest was kept. The
// panel added since the save is in the store and no readable document names
// it, so it joins the opened catalogue rather than lie there unseen.
TEST_F(UnsavedWorkAtStop, AKeptDocumentCutShortLeavesTheSavedOneToOpen)
{
    ASSERT_TRUE(journey.AddPanel(kAddedPanel, "KOR-32")) << journey.MessageTexts();
    ASSERT_TRUE(journey.EndBySignal(SIGTERM));
    ASSERT_TRUE(std::filesystem::exists(KeptDocument()));
    std::filesystem::resize_file(KeptDocument(), std::filesystem::file_size(KeptDocument()) / 2);

    const std::vector<std::string> shown = Restart(IDNO);

    EXPECT_TRUE(AskedToRevert(shown)) << journey.MessageTexts();
    EXPECT_EQ(KeptNotices(shown), 0U) << journey.MessageTexts();
    EXPECT_TRUE(Catalogued(CSampleInstallation::kKorPanel)) << "the saved document was read";
    EXPECT_TRUE(Catalogued(kAddedPanel)) << "the store holds it";
    EXPECT_TRUE(journey.Document().IsModified()) << "the added panel is not saved yet";
}

// The work on a new installation that was never saved is kept as an
// installation of its own; the next start says where, and it opens there.
TEST_F(UnsavedWorkAtStop, ANewInstallationNeverSavedIsKeptWhereTheNextStartSays)
{
    ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFileNew));
    ASSERT_TRUE(journey.AddPanel(kAddedPanel, "KOR-32")) << journey.MessageTexts();

    const std::vector<std::string> shown = StopAndRestartKeepingWork(SIGTERM);

    EXPECT_FALSE(AskedToRevert(shown)) << "the saved installation was not changed" << journey.MessageTexts();
    const auto notice = std::find_if(shown.begin(), shown.end(),
                                     [](const std::string& text)
                                     { return text.starts_with("The new installation that was not saved"); });
    ASSERT_NE(notice, shown.end()) << journey.MessageTexts();
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const std::string& text) { return text.find("not saved") != std::string::npos; }),
              1);
    const std::string kept = KeptPathIn(*notice);
    ASSERT_TRUE(std::filesystem::exists(kept)) << *notice;
    journey.Open(kept);
    EXPECT_TRUE(Catalogued(kAddedPanel)) << journey.MessageTexts();
    EXPECT_TRUE(journey.OverviewShows(kAddedPanel));

    const std::vector<std::string> again = Restart(IDNO);
    EXPECT_TRUE(std::none_of(again.begin(), again.end(),
                             [](const std::string& text) { return text.find("not saved") != std::string::npos; }))
        << "told once" << journey.MessageTexts();
}

// Two documents of one folder share its store but not their catalogues:
// the work kept from one is offered to it alone, the other opens as it was
// saved, and each keeps its own through saves of both.
TEST_F(UnsavedWorkAtStop, WorkKeptFromADocumentIsOfferedOnlyToIt)
{
    const std::string sample = journey.StartedOn();
    const std::string other = (std::filesystem::path(sample).parent_path() / "Other.vrc").string();
    std::filesystem::copy_file(sample, other);
    ASSERT_TRUE(journey.AddPanel(kAddedPanel, "KOR-32")) << journey.MessageTexts();
    ASSERT_TRUE(journey.EndBySignal(SIGTERM));

    const std::vector<std::string> otherShown = RestartOn(other, IDNO);
    EXPECT_EQ(KeptNotices(otherShown), 0U) << journey.MessageTexts();
    EXPECT_FALSE(Catalogued(kAddedPanel)) << "the other document opens as saved";
    EXPECT_TRUE(Catalogued(CSampleInstallation::kKorPanel));
    journey.Press(QKeySequence("Ctrl+S"));
    EXPECT_TRUE(std::filesystem::exists(CVarcDoc::UnsavedDocumentPath(sample)));

    const std::vector<std::string> sampleShown = RestartOn(sample, IDNO);
    EXPECT_EQ(KeptNotices(sampleShown), 1U) << journey.MessageTexts();
    EXPECT_TRUE(Catalogued(kAddedPanel)) << journey.MessageTexts();
    journey.Press(QKeySequence("Ctrl+S"));

    RestartOn(other, IDNO);
    EXPECT_FALSE(Catalogued(kAddedPanel)) << journey.MessageTexts();
    EXPECT_TRUE(Catalogued(CSampleInstallation::kKorPanel));
    RestartOn(sample, IDNO);
    EXPECT_TRUE(Catalogued(kAddedPanel)) << journey.MessageTexts();
}

std::set<std::string> NamesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A new installation kept at a stop is the user's own: it and the note of
// where it is stay under the root of the one who ran it, never beside the
// program, which other users and roots share and may not be able to write.
TEST_F(UnsavedWorkAtStop, ANewInstallationKeptIsToldOnlyToTheStartOfItsOwnRoot)
{
    namespace fs = std::filesystem;
    const std::string ownRoot = std::getenv("VARC_ROOT");
    const std::string otherRoot = (journey.Folder().Path() / "other-root").string();
    const fs::path program = journey.Folder().Path() / "program";
    for (const bool programReadOnly : {false, true})
    {
        SCOPED_TRACE(programReadOnly ? "the program's folder read-only" : "the program's folder writable");
        const std::set<std::string> programFiles = NamesIn(program);
        if (programReadOnly)
            fs::permissions(program, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
        ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFileNew));
        ASSERT_TRUE(journey.AddPanel(kAddedPanel, "KOR-32")) << journey.MessageTexts();
        ASSERT_TRUE(journey.EndBySignal(SIGTERM));
        EXPECT_EQ(NamesIn(program), programFiles) << "nothing is kept beside the program";

        setenv("VARC_ROOT", otherRoot.c_str(), 1);
        const std::vector<std::string> otherShown = Restart(IDNO);
        setenv("VARC_ROOT", ownRoot.c_str(), 1);
        EXPECT_TRUE(std::none_of(otherShown.begin(), otherShown.end(),
                                 [](const std::string& text) { return text.find("not saved") != std::string::npos; }))
            << journey.MessageTexts();

        const std::vector<std::string> ownShown = Restart(IDNO);
        const auto notice = std::find_if(ownShown.begin(), ownShown.end(),
                                         [](const std::string& text)
                                         { return text.starts_with("The new installation that was not saved"); });
        ASSERT_NE(notice, ownShown.end()) << journey.MessageTexts();
        const std::string kept = KeptPathIn(*notice);
        EXPECT_TRUE(kept.starts_with(ownRoot + "/")) << *notice;
        ASSERT_TRUE(fs::exists(kept)) << *notice;
        journey.Open(kept);
        EXPECT_TRUE(Catalogued(kAddedPanel)) << journey.MessageTexts();
        fs::permissions(program, fs::perms::owner_write, fs::perm_options::add);
        journey.Open(journey.StartedOn());
    }
}

// Rows changed on the Sources page without its Save, and a name still
// being typed into a cell, are stored as leaving the page stores them.
TEST_F(UnsavedWorkAtStop, SourceRowsNotYetSavedOnThePageAreKept)
{
    CDeviceListCtrl* list = SourcesList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->CellText(0, 2), "CAM    1");
    ASSERT_EQ(list->CellText(1, 2), "CAM    2");
    ASSERT_NO_FATAL_FAILURE(TypeName(*list, 0, "CAM    7", Qt::Key_Return));
    ASSERT_NO_FATAL_FAILURE(TypeName(*list, 1, "CAM    8", std::nullopt));

    const std::vector<std::string> shown = StopAndRestartKeepingWork(SIGHUP);

    EXPECT_TRUE(AskedToRevert(shown)) << journey.MessageTexts();
    EXPECT_EQ(KeptNotices(shown), 1U) << journey.MessageTexts();
    EXPECT_TRUE(StoredSource("CAM    7")) << "the confirmed cell";
    EXPECT_TRUE(StoredSource("CAM    8")) << "the cell still being typed";
    EXPECT_FALSE(StoredSource("CAM    1"));
}

// The Destinations page's rows, a name still being typed included, are
// stored as the Sources page's are.
TEST_F(UnsavedWorkAtStop, DestinationRowsNotYetSavedOnThePageAreKept)
{
    CDeviceListCtrl* list = ShownList("Destinations");
    ASSERT_NE(list, nullptr);
    const std::string first = list->CellText(0, kName8Column);
    ASSERT_NO_FATAL_FAILURE(TypeName(*list, 0, "MIC    7", std::nullopt));

    const std::vector<std::string> shown = StopAndRestartKeepingWork(SIGTERM);

    EXPECT_TRUE(AskedToRevert(shown)) << journey.MessageTexts();
    EXPECT_EQ(KeptNotices(shown), 1U) << journey.MessageTexts();
    EXPECT_TRUE(StoredDestination("MIC    7"));
    EXPECT_FALSE(StoredDestination(first));
}

// The name columns of the page's row with that index; empty when none
// has it.
std::pair<std::string, std::string> NamesOfIndex(const CDeviceListCtrl& list, int index)
{
    for (int row = 0; row < list.RowCount(); ++row)
        if (DeviceLevelText::LeadingNumber(list.RowText(row, 1)) == index)
            return {list.RowText(row, 2), list.RowText(row, 3)};
    return {};
}

// Rows the page's own checks refuse at the stop, and a name its cell
// refuses while still being typed, stay out of the controller; they are
// kept in a file the next start names, which the tool bar's import of an
// edited list brings back onto the page as the user left it.
TEST_F(UnsavedWorkAtStop, RowsThePageRefusesAreKeptForTheImport)
{
    struct Case
    {
        const char* what;
        bool repeatFourCharName;
        const char* typedOverSecond;
        const char* storedFirst;
        const char* keptFirst;
        const char* keptSecond;
    };
    const Case cases[] = {
        {"the save refuses a repeated four-character name", true, nullptr, "CAM    1", "CAM    7", "CAM    2"},
        {"the cell refuses a repeated name still being typed", false, "CAM    1", "CAM    1", "CAM    1", "CAM    1"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        CDeviceListCtrl* list = SourcesList();
        ASSERT_NE(list, nullptr);
        const std::string firstShort = list->CellText(0, kName4Column);
        const std::string secondShort = list->CellText(1, kName4Column);
        if (test.repeatFourCharName)
        {
            ASSERT_NO_FATAL_FAILURE(CheckFourCharNames());
            ASSERT_NO_FATAL_FAILURE(TypeName(*list, 0, "CAM    7", Qt::Key_Return));
            ASSERT_NO_FATAL_FAILURE(TypeName(*list, 1, QString::fromStdString(firstShort), std::nullopt, kName4Column));
        }
        else
            ASSERT_NO_FATAL_FAILURE(TypeName(*list, 1, test.typedOverSecond, std::nullopt));

        const std::vector<std::string> shown = StopAndRestartKeepingWork(SIGTERM);

        EXPECT_TRUE(StoredSource(test.storedFirst)) << "refused rows are not stored";
        EXPECT_TRUE(StoredSource("CAM    2"));
        const std::string kept = FileNamedIn(shown, "_VarcExportEditable.csv");
        ASSERT_FALSE(kept.empty()) << journey.MessageTexts();
        EXPECT_EQ(std::filesystem::path(kept).parent_path(), std::filesystem::path(journey.StartedOn()).parent_path());
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                                [&kept](const std::string& text) { return text.find(kept) != std::string::npos; }),
                  1)
            << journey.MessageTexts();

        list = SourcesList();
        ASSERT_NE(list, nullptr);
        ASSERT_NO_FATAL_FAILURE(ImportEditedList(kept));
        const std::string keptSecondShort = test.repeatFourCharName ? firstShort : secondShort;
        EXPECT_EQ(NamesOfIndex(*list, 0), std::make_pair(std::string(test.keptFirst), firstShort))
            << journey.MessageTexts();
        EXPECT_EQ(NamesOfIndex(*list, 1), std::make_pair(std::string(test.keptSecond), keptSecondShort));

        const std::vector<std::string> again = Restart(IDNO);
        EXPECT_EQ(FileNamedIn(again, "_VarcExportEditable.csv"), "") << "told once" << journey.MessageTexts();
    }
}

bool IsBox(QWidget& modal, const std::string& text)
{
    auto* box = qobject_cast<QMessageBox*>(&modal);
    return box != nullptr && box->text().toStdString() == text;
}

// A second installation, into whose folder a Save As asks before it
// overwrites the store there.
std::filesystem::path MakeInstallationElsewhere(const EditorJourney& journey)
{
    namespace fs = std::filesystem;
    const fs::path sample(journey.StartedOn());
    const fs::path elsewhere = journey.Folder().Path() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::copy(sample, elsewhere / sample.filename());
    fs::copy(sample.parent_path() / "varcdatastore", elsewhere / "varcdatastore", fs::copy_options::recursive);
    return elsewhere;
}

// The system ends the editor while a Save As into a folder that holds an
// installation waits for an answer; the answer is the box's Cancel or No,
// and the Save As ends before the work is kept. The document the next
// start opens holds the added panel; the other installation is left as it
// was. The kept work, when the save did not happen, is offered; when it
// did, the document it was saved from opens as it was last saved.
void UnsavedWorkAtStop::SaveAsInterruptedByTheStop(bool copyAll, bool savedThere)
{
    namespace fs = std::filesystem;
    const fs::path elsewhere = MakeInstallationElsewhere(journey);
    const std::string elsewhereBefore = ReadWholeFile((elsewhere / "Sample.vrc").string());
    const fs::path copy = elsewhere / "Copy.vrc";
    const std::string sample = journey.StartedOn();
    ASSERT_TRUE(journey.AddPanel(kAddedPanel, "KOR-32")) << journey.MessageTexts();
    const auto saveAs = [&]
    {
        DialogProbe::WhenModalShown(
            [&](DialogProbe& modal)
            {
                auto* chooser = qobject_cast<QFileDialog*>(&modal.Dialog());
                ASSERT_NE(chooser, nullptr);
                chooser->selectFile(QString::fromStdString(copy.string()));
                if (copyAll)
                    DialogProbe::ClickWhenShown(IDOK);
                static_cast<QDialog*>(chooser)->accept();
            });
        journey.Click(CSingleDocTemplate::kFileSaveAs);
    };
    const auto asked = [copyAll](QWidget& modal)
    {
        return copyAll ? IsBox(modal, kOverwriteQuestion) : modal.windowTitle().toStdString() == kOverwriteAlert;
    };

    ASSERT_TRUE(journey.EndBySignalDuring(SIGTERM, saveAs, asked));

    EXPECT_EQ(ReadWholeFile((elsewhere / "Sample.vrc").string()), elsewhereBefore);
    EXPECT_EQ(fs::exists(copy), savedThere);
    const std::vector<std::string> shown = RestartOn(savedThere ? copy.string() : sample, IDNO);
    EXPECT_EQ(KeptNotices(shown), savedThere ? 0U : 1U) << journey.MessageTexts();
    EXPECT_GE(journey.Document().dataStore.FindDevice(kAddedPanel), 0) << journey.MessageTexts();
    EXPECT_TRUE(journey.OverviewShows(kAddedPanel));
    EXPECT_GE(journey.Document().dataStore.FindDevice(CSampleInstallation::kKorPanel), 0);
    if (!savedThere)
        return;
    const std::vector<std::string> left = RestartOn(sample, IDNO);
    EXPECT_EQ(KeptNotices(left), 0U) << "the work went with the save" << journey.MessageTexts();
    EXPECT_LT(journey.Document().dataStore.FindDevice(kAddedPanel), 0) << "the saved document left as it was";
}

TEST_F(UnsavedWorkAtStop, ASaveAsWhoseOverwriteAlertIsUpAtTheStopIsCancelledAndTheWorkKept)
{
    SaveAsInterruptedByTheStop(false, false);
}

TEST_F(UnsavedWorkAtStop, ASaveAsWhoseOverwriteQuestionIsUpAtTheStopEndsWhole)
{
    SaveAsInterruptedByTheStop(true, true);
}

// A name typed into the Sources page whose group the controller lacks
// asks for the group while the page's Save stores the name: the question
// is cancelled, which refuses that name as its Cancel does, the save ends,
// and the rows the page held are kept.
TEST_F(UnsavedWorkAtStop, ASaveOfThePageInterruptedByTheStopEndsBeforeTheRowsAreKept)
{
    CDeviceListCtrl* list = SourcesList();
    ASSERT_NE(list, nullptr);
    ASSERT_NO_FATAL_FAILURE(TypeName(*list, 0, "CAM    7", Qt::Key_Return));
    ASSERT_NO_FATAL_FAILURE(TypeName(*list, 1, "NEWGRP 1", std::nullopt));
    QPushButton* save = journey.ViewButton("Save");
    ASSERT_NE(save, nullptr);

    ASSERT_TRUE(journey.EndBySignalDuring(
        SIGTERM, [save] { QTest::mouseClick(save, Qt::LeftButton, Qt::NoModifier, save->rect().center()); },
        [](QWidget& modal) { return modal.windowTitle().toStdString() == kGroupQuestion; }));

    const std::vector<std::string> shown = Restart(IDNO);
    EXPECT_EQ(KeptNotices(shown), 1U) << journey.MessageTexts();
    EXPECT_TRUE(StoredSource("CAM    7")) << journey.MessageTexts();
    EXPECT_FALSE(StoredSource("CAM    1"));
}

// Leaving the Sources page with rows not saved asks whether to save them;
// the stop answers No and the page is left, but the rows it held when the
// system ended the editor are kept.
TEST_F(UnsavedWorkAtStop, RowsOfAPageLeftByTheStopsAnswerAreKept)
{
    CDeviceListCtrl* list = SourcesList();
    ASSERT_NE(list, nullptr);
    ASSERT_NO_FATAL_FAILURE(TypeName(*list, 0, "CAM    7", Qt::Key_Return));
    QTabBar& tabs = journey.Frame().TabStrip().TabBar();
    int system = 0;
    while (system < tabs.count() && tabs.tabText(system) != "System")
        ++system;
    ASSERT_LT(system, tabs.count());

    ASSERT_TRUE(journey.EndBySignalDuring(
        SIGTERM, [&] { QTest::mouseClick(&tabs, Qt::LeftButton, Qt::NoModifier, tabs.tabRect(system).center()); },
        [](QWidget& modal) { return IsBox(modal, kLeaveListQuestion); }));

    const std::vector<std::string> shown = Restart(IDNO);
    EXPECT_EQ(KeptNotices(shown), 1U) << journey.MessageTexts();
    EXPECT_TRUE(StoredSource("CAM    7")) << journey.MessageTexts();
    EXPECT_FALSE(StoredSource("CAM    1"));
}

// Work kept for a document renamed after the stop belongs to no document
// that can be opened: opening a document of its folder says where it lies
// and what each answer does. Yes makes the document again from it, which
// then offers the work as after any stop; No deletes it; Cancel leaves it,
// and the next open asks again.
class KeptWorkOfARenamedDocument : public UnsavedWorkAtStop, public ::testing::WithParamInterface<int>
{
protected:
    // Starts on the document, the revert question answered No (its backup
    // told) and the question about the kept work as given; the texts of
    // that question.
    std::vector<std::string> StartAnswering(const std::string& document, int answer)
    {
        const size_t before = journey.Messages().Texts().size();
        journey.Messages().Push(IDNO);
        journey.Messages().Push(IDOK);
        journey.Messages().Push(answer);
        EXPECT_TRUE(journey.RestartOn(document)) << journey.MessageTexts();
        std::vector<std::string> asked;
        const std::vector<std::string> texts = journey.Messages().Texts();
        for (size_t text = before; text < texts.size(); ++text)
            if (texts[text].starts_with("The changes to Sample.vrc that were not saved"))
                asked.push_back(texts[text]);
        return asked;
    }
};

TEST_P(KeptWorkOfARenamedDocument, OpeningADocumentOfItsFolderSaysWhereItLiesAndTheAnswerDecides)
{
    namespace fs = std::filesystem;
    const fs::path sample = journey.StartedOn();
    const fs::path renamed = sample.parent_path() / "Renamed.vrc";
    const fs::path kept = KeptDocument();
    ASSERT_TRUE(journey.AddPanel(kAddedPanel, "KOR-32")) << journey.MessageTexts();
    ASSERT_TRUE(journey.EndBySignal(SIGTERM));
    ASSERT_TRUE(fs::exists(kept));
    const std::string keptBytes = ReadWholeFile(kept.string());
    fs::rename(sample, renamed);

    const std::vector<std::string> asked = StartAnswering(renamed.string(), GetParam());

    ASSERT_EQ(asked.size(), 1U) << journey.MessageTexts();
    EXPECT_EQ(asked[0], "The changes to Sample.vrc that were not saved when the editor was ended have been kept in " +
                            kept.string() + ", but Sample.vrc is no longer there.\n\nYes makes " + sample.string() +
                            " again from them, to open with File > Open; No deletes " + kept.string() +
                            " and the changes with it; Cancel leaves it as it is, to be asked again at the next open.");
    EXPECT_EQ(fs::exists(kept), GetParam() != IDNO);
    EXPECT_EQ(fs::exists(sample), GetParam() == IDYES);
    if (GetParam() == IDCANCEL)
    {
        EXPECT_EQ(StartAnswering(renamed.string(), IDCANCEL).size(), 1U) << "asked again" << journey.MessageTexts();
    }
    if (GetParam() != IDYES)
        return;
    EXPECT_EQ(ReadWholeFile(sample.string()), keptBytes);
    const std::vector<std::string> shown = RestartOn(sample.string(), IDNO);
    EXPECT_EQ(KeptNotices(shown), 1U) << journey.MessageTexts();
    EXPECT_TRUE(Catalogued(kAddedPanel)) << journey.MessageTexts();
}

INSTANTIATE_TEST_SUITE_P(Answers, KeptWorkOfARenamedDocument, testing::Values(IDYES, IDNO, IDCANCEL),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == IDYES ? "Yes" : info.param == IDNO ? "No" : "Cancel";
                         });

} // namespace
