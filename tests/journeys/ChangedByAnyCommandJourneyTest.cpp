/*
 * Drives the running editor through commands that write the installation's store and checks that
 * each one's work counts as unsaved and outlives a stop. A table pairs a step that does the work
 * as a user would with a check that looks for its result. The one test runs the step, cancels the
 * exit question, ends the editor by a signal, starts it again and runs the check. Steps and checks
 * share the journey, so a check reads the editor as it stands after the restart.
 */
#include "CDeviceInfoDlg.h"
#include "CDeviceInfoListCtrl.h"
#include "CDeviceNameDlg.h"
#include "CEditDeviceDescDlg.h"
#include "CJR4NameDlg.h"
#include "CMainFrame.h"
#include "CSampleInstallation.h"
#include "CSingleDocTemplate.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "CWorkingViewPage.h"
#include "CXPointList.h"
#include "CXPointListDlg.h"
#include "CXPointListEditor.h"
#include "DataStoreTree.h"
#include "DeviceInfoTable.h"
#include "DeviceMenuRules.h"
#include "DialogHands.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "ImportExportCommandRules.h"
#include "MessageBox.h"
#include "TestFiles.h"

#include <QFileDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <signal.h>

namespace
{

constexpr const char* kDescription = "Studio A";
constexpr const char* kDuplicate = "KOR2";
constexpr const char* kImportedController = "CORE";
// Two entries, one on each line: the import step and its check both count on 2.
constexpr const char* kCrosspoints = "CAM1, 12\r\nVTR1, 3\r\n";
// The start of the message by which ImportedControllerKept finds where the new installation was
// kept.
constexpr const char* kNewDocumentNotice = "The new installation that was not saved";

// Commands outside the File menu that write the installation's store: each
// leaves the document changed, so that File > Exit asks about the work and
// a stop keeps it for the next start.
class ChangedByAnyCommandSteps : public ::testing::Test
{
public:
    EditorJourney journey;

    // A fatal failure here keeps the test's body from running, so no step meets an editor without
    // an installation.
    void SetUp() override { ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts(); }

    // Device > Description on the KOR panel's icon, typed and confirmed.
    void DescribeFromTheDeviceMenu()
    {
        // The dialog's answer is set up before the command that opens the dialog.
        TypeDescriptionWhenAsked();
        ASSERT_TRUE(journey.UseDeviceMenu(CSampleInstallation::kKorPanel, DeviceMenuRules::ID_DESCRIPTION));
        journey.Settle();
    }

    // Devices Info: the KOR panel's row double-clicked, its description
    // typed, then the page's "Save Changes".
    void DescribeInDevicesInfo()
    {
        CDeviceInfoDlg* panel = journey.ShownDevicesInfo();
        ASSERT_NE(panel, nullptr);
        CDeviceInfoListCtrl& list = panel->List();
        int row = 0;
        // The bound is tested before the cell is read. A missing panel leaves row equal to
        // rowCount(), which the assertion below turns into a failure.
        while (row < list.rowCount() && list.CellText(row, DeviceInfoTable::kName) != CSampleInstallation::kKorPanel)
            ++row;
        ASSERT_LT(row, list.rowCount());
        TypeDescriptionWhenAsked();
        // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to
        // the list itself.
        const QPoint cell = list.visualItemRect(list.item(row, DeviceInfoTable::kDescription)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell);
        journey.Settle();
        DialogHands::Click(*panel, IDOK);
        journey.Settle();
        journey.ChooseTab("System");
    }

    // File > Import Source Crosspoint List, the file chosen with Browse.
    void ImportSourceCrosspoints()
    {
        const std::string csv = journey.Folder().File("sources.csv");
        WriteWholeFile(csv, kCrosspoints);
        // The handlers nest as the dialogs do: the one for the file chooser is set up inside the
        // importer's, just before Browse opens the chooser. OK comes after Browse, when the file
        // has been chosen.
        DialogProbe::WhenModalShown(
            [csv](DialogProbe& importer)
            {
                DialogProbe::WhenModalShown(
                    [csv](DialogProbe& chooser)
                    {
                        auto* files = qobject_cast<QFileDialog*>(&chooser.Dialog());
                        ASSERT_NE(files, nullptr) << "a file dialog is shown";
                        files->selectFile(QString::fromStdString(csv));
                        // QFileDialog::accept is protected. The call through QDialog is allowed
                        // and, being virtual, still runs the file dialog's own version.
                        static_cast<QDialog*>(files)->accept();
                    });
                DialogHands::Click(importer.Dialog(), CXPointListDlg::kBrowse);
                DialogHands::Click(importer.Dialog(), IDOK);
            });
        ASSERT_TRUE(journey.Click(ImportExportCommandRules::kImportSourceCrosspoints));
        journey.Settle();
        ASSERT_EQ(SourceCrosspoints(), 2) << journey.MessageTexts();
    }

    // A source crosspoint list imported and saved, then shown and cleared.
    void ClearSourceCrosspoints()
    {
        // A failed assertion in a helper returns from that helper only; the wrapper ends this step
        // too.
        ASSERT_NO_FATAL_FAILURE(ImportSourceCrosspoints());
        // Saving makes the document unmodified again. Without it the change left by the import
        // would bring up the exit question, and the test would say nothing about clearing.
        journey.Press(QKeySequence("Ctrl+S"));
        ASSERT_FALSE(journey.Document().IsModified()) << journey.MessageTexts();
        // The Yes is queued ahead, for the question that comes up while the list is being cleared.
        journey.Messages().Push(IDYES);
        DialogProbe::WhenModalShown(
            [](DialogProbe& shown)
            {
                DialogHands::Click(shown.Dialog(), CXPointListDlg::kClearList);
                DialogHands::Click(shown.Dialog(), IDOK);
            });
        ASSERT_TRUE(journey.Click(ImportExportCommandRules::kShowSourceCrosspoints));
        journey.Settle();
        ASSERT_EQ(SourceCrosspoints(), 0) << journey.MessageTexts();
    }

    // Device > Duplicate on the KOR panel's icon, named and confirmed.
    void DuplicatePanel()
    {
        DialogProbe::WhenModalShown(
            [](DialogProbe& prompt)
            {
                DialogHands::Type(prompt.Dialog(), CDeviceNameDlg::kName, kDuplicate);
                DialogHands::Click(prompt.Dialog(), IDOK);
            });
        ASSERT_TRUE(journey.UseDeviceMenu(CSampleInstallation::kKorPanel, DeviceMenuRules::ID_DUPLICATE));
        journey.Settle();
        ASSERT_TRUE(journey.OverviewShows(kDuplicate)) << journey.MessageTexts();
    }

    // File > New, then JR-4 Data > Import JR4 Config File: the file chosen
    // and the controller named.
    void ImportControllerIntoANewDocument()
    {
        // The new document takes the sample's place, so the exit question names "Untitled" for
        // this command.
        ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFileNew));
        const std::string conf = journey.Folder().File("router.conf");
        WriteWholeFile(conf, "[JR4]\r\nrouters\r\n");
        DialogProbe::WhenModalShown(
            [conf](DialogProbe& chooser)
            {
                auto* files = qobject_cast<QFileDialog*>(&chooser.Dialog());
                ASSERT_NE(files, nullptr) << "a file dialog is shown";
                // The handler for the name dialog has to stand before the chooser is accepted,
                // since accepting leads on to the question for the name.
                DialogProbe::WhenModalShown(
                    [](DialogProbe& name)
                    {
                        DialogHands::Type(name.Dialog(), CJR4NameDlg::kName, kImportedController);
                        DialogHands::Click(name.Dialog(), IDOK);
                    });
                files->selectFile(QString::fromStdString(conf));
                static_cast<QDialog*>(files)->accept();
            });
        ASSERT_TRUE(journey.Click(ImportExportCommandRules::kImportControllerConf));
        journey.Settle();
        ASSERT_TRUE(Catalogued(kImportedController)) << journey.MessageTexts();
        // The pane is waited for, while the catalogue above is read at once. A miss here is
        // recorded but does not end the test.
        EXPECT_TRUE(journey.Settle([this] { return DataStorePaneLists(kImportedController); }))
            << "the Data Store pane lists the imported controller";
    }

    bool DescribedAsTyped()
    {
        const std::vector<DevInfo>& rows = TheAppData().deviceDescriptions;
        return std::any_of(rows.begin(), rows.end(),
                           [](const DevInfo& row)
                           { return row.name == CSampleInstallation::kKorPanel && row.description == kDescription; });
    }

    bool ImportedCrosspointsKept() { return SourceCrosspoints() == 2; }
    // The list was saved with two entries before it was cleared, so falling back to the saved file
    // would give 2 here.
    bool ClearedCrosspointsKept() { return SourceCrosspoints() == 0; }
    bool DuplicateKept() { return Catalogued(kDuplicate) && journey.OverviewShows(kDuplicate); }

    // The new installation kept at the stop, opened where the next start
    // says it is, holds the imported controller.
    bool ImportedControllerKept()
    {
        // Searched from the newest message back, so that the latest notice counts if there are
        // several.
        const std::vector<std::string> texts = journey.Messages().Texts();
        const auto notice = std::find_if(texts.rbegin(), texts.rend(),
                                         [](const std::string& text) { return text.starts_with(kNewDocumentNotice); });
        if (notice == texts.rend())
            return false;
        // Cuts the path out of the sentence, from the first slash through ".vrc". With the slash
        // at 50 and ".vrc" at 54, 54 + 4 - 50 = 8 characters are taken, as in "/t/N.vrc", and the
        // text after it is dropped. If there is no slash, the second search starts at npos and
        // finds nothing either.
        const size_t start = notice->find('/');
        const size_t end = notice->find(".vrc", start);
        if (start == std::string::npos || end == std::string::npos)
            return false;
        // The restart was given the sample's path, so the kept installation must be opened before
        // its devices are looked up.
        journey.Open(notice->substr(start, end + 4 - start));
        return Catalogued(kImportedController) && DataStorePaneLists(kImportedController);
    }

protected:
    void TypeDescriptionWhenAsked()
    {
        DialogProbe::WhenModalShown(
            [](DialogProbe& description)
            {
                DialogHands::Type(description.Dialog(), CEditDeviceDescDlg::kDescription, kDescription);
                DialogHands::Click(description.Dialog(), IDOK);
            });
    }

    // A document without crosspoint lists, or without a source list, counts as 0 entries.
    int SourceCrosspoints()
    {
        const CXPointListEditor* lists = journey.Document().GetCrosspointLists();
        const CXPointList* list = lists != nullptr ? lists->FindList(CXPointList::kSources) : nullptr;
        return list != nullptr ? list->EntryCount() : 0;
    }

    bool Catalogued(const std::string& name) { return journey.Document().dataStore.FindDevice(name) >= 0; }

    // The controller is looked for under its device type, below the pane's root; an equal name
    // elsewhere in the tree does not count.
    bool DataStorePaneLists(const std::string& controller)
    {
        return journey.PaneItem(CPaneVisibility::kDataStoreDevices,
                                {DataStoreTree::kRoot, "JR4-REV-02", QString::fromStdString(controller)}) != nullptr;
    }
};

// One row of the table. The pointers are to members of the steps class, which must be public
// because the table is built outside the class.
struct StoreCommand
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    void (ChangedByAnyCommandSteps::*run)();
    // After the stop, the next start and No to its revert question.
    bool (ChangedByAnyCommandSteps::*kept)();
    // The document's name as the exit question shows it: "Untitled" gives "Save changes to
    // Untitled?".
    const char* document;
};

// Both description commands share one check, because they leave the same text on the same panel.
const StoreCommand kCommands[] = {
    {"DescriptionFromTheDeviceMenu", &ChangedByAnyCommandSteps::DescribeFromTheDeviceMenu,
     &ChangedByAnyCommandSteps::DescribedAsTyped, "Sample.vrc"},
    {"DescriptionInDevicesInfoSaved", &ChangedByAnyCommandSteps::DescribeInDevicesInfo,
     &ChangedByAnyCommandSteps::DescribedAsTyped, "Sample.vrc"},
    {"SourceCrosspointListImported", &ChangedByAnyCommandSteps::ImportSourceCrosspoints,
     &ChangedByAnyCommandSteps::ImportedCrosspointsKept, "Sample.vrc"},
    {"SourceCrosspointListCleared", &ChangedByAnyCommandSteps::ClearSourceCrosspoints,
     &ChangedByAnyCommandSteps::ClearedCrosspointsKept, "Sample.vrc"},
    {"PanelDuplicated", &ChangedByAnyCommandSteps::DuplicatePanel, &ChangedByAnyCommandSteps::DuplicateKept,
     "Sample.vrc"},
    {"ControllerImportedIntoANewDocument", &ChangedByAnyCommandSteps::ImportControllerIntoANewDocument,
     &ChangedByAnyCommandSteps::ImportedControllerKept, "Untitled"},
};

// GoogleTest finds this by the argument's namespace, so it must stay beside StoreCommand. Without
// it, a failure would print the struct's raw bytes.
void PrintTo(const StoreCommand& command, std::ostream* out)
{
    *out << command.name;
}

// Joins the steps with the table's parameter. The steps class itself knows nothing of the table,
// so the table can point to its methods.
class ChangedByAnyCommandJourney : public ChangedByAnyCommandSteps, public ::testing::WithParamInterface<StoreCommand>
{
};

// Whatever command wrote the store, the editor knows the work is unsaved:
// Exit asks about it, and a stop keeps it for the next start.
TEST_P(ChangedByAnyCommandJourney, ExitAsksAndAStopKeepsTheWork)
{
    journey.ShowDialogs();
    ASSERT_NO_FATAL_FAILURE((this->*GetParam().run)());

    // The whole list is compared: no question fails, and so does a second one. Cancelling leaves
    // the editor running for the signal below, and a mismatch does not stop the second half of the
    // test.
    EXPECT_EQ(journey.ExitQuestionsCancelled(),
              std::vector<std::string>{"Save changes to " + std::string(GetParam().document) + "?"})
        << journey.MessageTexts();

    ASSERT_TRUE(journey.EndBySignal(SIGTERM));
    // No turns down going back to the saved file, so the check sees the work kept at the stop.
    journey.RestartOnAnswering(journey.StartedOn(), IDNO);
    EXPECT_TRUE((this->*GetParam().kept)()) << journey.MessageTexts();
}

// Names each test after its row, for example
// Commands/ChangedByAnyCommandJourney.ExitAsksAndAStopKeepsTheWork/PanelDuplicated, where the
// default would be the row's index.
INSTANTIATE_TEST_SUITE_P(Commands, ChangedByAnyCommandJourney, testing::ValuesIn(kCommands),
                         [](const testing::TestParamInfo<StoreCommand>& info) { return std::string(info.param.name); });

} // namespace
