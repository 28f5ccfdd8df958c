#include "CAddDevicePropPage.h"
#include "CJR4EditDlg.h"
#include "CJR4Editor.h"
#include "CLevelListCtrl.h"
#include "CMainFrame.h"
#include "CQVListCtrl.h"
#include "CRouterListCtrl.h"
#include "CSampleInstallation.h"
#include "CSingleDocTemplate.h"
#include "CVarcDoc.h"
#include "CVarcEditor.h"
#include "CWorkingView.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "Kor32Layout.h"
#include "MessageBox.h"
#include "Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{

using Pane = CPaneVisibility::Pane;

class ControllerJourney : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts(); }

    // Opens the controller from the overview, goes on to its Sources page
    // and adds "CAM    3" there with Add Device.
    void AddThirdCameraFromTheController() { ASSERT_NO_FATAL_FAILURE(AddSourceFromTheController(DefineThirdCamera)); }

    // The same with the Add Device dialog answered by the function given.
    void AddSourceFromTheController(const std::function<void(DialogProbe&)>& answer)
    {
        journey.ShowDialogs();
        ASSERT_TRUE(journey.DoubleClickDevice(CSampleInstallation::kController));
        ASSERT_NE(journey.ShownController(), nullptr);
        journey.ChooseTab("Sources");
        QPushButton* add = nullptr;
        ASSERT_TRUE(journey.Settle([&] { return (add = journey.ViewButton("Add Device")) != nullptr; }));
        DialogProbe::WhenModalShown(answer);
        add->click();
    }

    // Saves the installation, makes a new one and opens the saved one again
    // from File > 1.
    void SaveAndReopen()
    {
        journey.ViewButton("Save")->click();
        journey.ChooseTab("System");
        journey.Press(QKeySequence("Ctrl+S"));
        ASSERT_FALSE(journey.Document().IsModified()) << journey.MessageTexts();
        ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFileNew));
        ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFirstRecentFile)) << "File > 1 Sample.vrc";
        ASSERT_EQ(journey.Document().GetPathName(), journey.StartedOn());
    }

    // Clears the field and types the text into it key by key.
    static void TypeInto(QComboBox& field, const QString& text)
    {
        field.lineEdit()->clear();
        QTest::keyClicks(field.lineEdit(), text);
    }

    // Fills the Add Device dialog with a new source "CAM    3" / "C  3"
    // whose first level takes input 5, and confirms it.
    static void DefineThirdCamera(DialogProbe& modal)
    {
        modal.Find<QComboBox>(CAddDevicePropPage::kGroup8)->setEditText("CAM");
        modal.Edit(CAddDevicePropPage::kExtension8, "3");
        modal.Find<QComboBox>(CAddDevicePropPage::kGroup4)->setEditText("C");
        modal.Edit(CAddDevicePropPage::kExtension4, "3");
        CQVListCtrl& levels = *modal.Find<CQVListCtrl>(CAddDevicePropPage::kLevels);
        levels.StartCellEdit(0, 1);
        for (QLineEdit* cell : levels.viewport()->findChildren<QLineEdit*>())
            if (cell->isVisible())
                cell->setText("5");
        levels.CommitInPlaceEditors();
        modal.Click(IDOK);
    }

    EditorJourney journey;
};

TEST_F(ControllerJourney, ADoubleClickOnTheControllerInTheOverviewOpensItsConfiguration)
{
    // A window large enough for the whole configuration beside the panes.
    journey.Frame().resize(1100, 800);
    ASSERT_TRUE(journey.DoubleClickDevice(CSampleInstallation::kController));

    CJR4EditDlg* dialog = journey.ShownController();
    ASSERT_NE(dialog, nullptr) << "the JR-4 configuration shows in the working view";
    EXPECT_EQ(dialog->RouterList().rowCount(), 2) << "the sample's two routers";
    EXPECT_EQ(dialog->LevelList().rowCount(), 3) << "the sample's three levels";
    const QRect shown(dialog->mapTo(&journey.View(), QPoint(0, 0)), dialog->size());
    EXPECT_TRUE(journey.View().rect().contains(shown)) << "the picture shows the whole configuration";
    Screenshot(journey.Frame(), "JourneyControllerConfiguration.png");
}

// From the controller's configuration the user goes on to its Sources
// page: a source added there is stored with the controller, saved with the
// document, and after the document is closed and opened again it is in the
// Sources pane and goes onto a panel's key like the others.
TEST_F(ControllerJourney, ASourceAddedOnTheDevicePageIsKeptAndGoesOntoAPanelKeyAfterReopening)
{
    ASSERT_NO_FATAL_FAILURE(AddThirdCameraFromTheController());
    journey.ViewButton("Save")->click();
    // Saving is a command of the overview; its tool-bar button comes back
    // with it.
    journey.ChooseTab("System");
    ASSERT_TRUE(journey.MenuItem(CSingleDocTemplate::kFileSave)->isEnabled());
    journey.Press(QKeySequence("Ctrl+S"));
    ASSERT_FALSE(journey.Document().IsModified()) << journey.MessageTexts();

    ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFileNew));
    ASSERT_EQ(journey.PaneItem(Pane::kSources, {"Sources", "CAM    3  (C  3)"}), nullptr);
    ASSERT_TRUE(journey.Click(CSingleDocTemplate::kFirstRecentFile)) << "File > 1 Sample.vrc";
    ASSERT_EQ(journey.Document().GetPathName(), journey.StartedOn());
    QTreeWidgetItem* camera = journey.PaneItem(Pane::kSources, {"Sources", "CAM    3  (C  3)"});
    ASSERT_NE(camera, nullptr) << "the new source is in the Sources pane";
    const CSrcDestDeviceList& sources = journey.View().GetJR4Editor()->Sources();
    const int stored = sources.FindKeyByName("CAM    3");
    ASSERT_GE(stored, 0);
    EXPECT_EQ(sources.GetDeviceByKey(stored)->levels[0], 5) << "with its level entry";

    ASSERT_TRUE(journey.DoubleClickDevice(CSampleInstallation::kKorPanel));
    CVarcEditor* panel = journey.View().CurrentEditor();
    ASSERT_NE(panel, nullptr);
    int key = Kor32Layout::kFirstSourceKey;
    while (!panel->keyList.GetExtraText(key, 1).empty())
        key = Kor32Layout::NextSourceKey(key);
    const ButtonRect rect = panel->keyList.GetButtonRect(key);
    journey.Drag(Pane::kSources, camera, QPoint((rect.left + rect.right) / 2, rect.top + (rect.bottom - rect.top) / 4));
    EXPECT_EQ(panel->keyList.GetExtraText(key, 1), "CAM    3") << "the first free source key holds it";
    Screenshot(journey.Frame(), "JourneyNewSourceOnPanelKey.png");
}

// The panel texts write a source's groups into their lines unquoted and
// the controller text's reader splits its fields at every comma, and a QJ
// panel's configuration text ends a name at a double quote: a group typed
// with a comma or a double quote on the device page is refused at OK,
// naming the character, and the page stays open with what was typed. Marks
// inside a group are kept: the source is stored with its groups and read
// back whole after the installation is saved and opened again.
TEST_F(ControllerJourney, AGroupWithACommaIsRefusedOnTheDevicePageAndOneWithMarksInsideIsReadBackWhole)
{
    bool stayedOpen = false;
    QString keptGroup;
    ASSERT_NO_FATAL_FAILURE(AddSourceFromTheController(
        [&](DialogProbe& modal)
        {
            QComboBox& group8 = *modal.Find<QComboBox>(CAddDevicePropPage::kGroup8);
            QComboBox& group4 = *modal.Find<QComboBox>(CAddDevicePropPage::kGroup4);
            TypeInto(group8, "CA,M");
            modal.Edit(CAddDevicePropPage::kExtension8, "3");
            TypeInto(group4, "C");
            modal.Edit(CAddDevicePropPage::kExtension4, "3");
            modal.Click(IDOK);
            stayedOpen = modal.Dialog().isVisible();
            keptGroup = group8.currentText();
            TypeInto(group8, "C\"M");
            modal.Click(IDOK);
            stayedOpen = stayedOpen && modal.Dialog().isVisible();
            TypeInto(group8, "C;#[");
            TypeInto(group4, "C;D");
            modal.Click(IDOK);
        }));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(keptGroup, "CA,M");
    const std::vector<std::string> texts = journey.Messages().Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "The group name cannot contain a comma (,)."), 1)
        << journey.MessageTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "The group name cannot contain a double quote (\")."), 1)
        << journey.MessageTexts();

    ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
    EXPECT_NE(journey.PaneItem(Pane::kSources, {"Sources", "C;#[   3  (C;D3)"}), nullptr);
    const CJR4Editor& model = *journey.View().GetJR4Editor();
    const CSrcDestDeviceDef* source = model.Sources().GetDeviceByKey(model.Sources().FindKeyByName("C;#[   3"));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->shortName, "C;D3");
    GroupName group;
    ASSERT_TRUE(model.FindGroupByName("C;#[", group, CJR4GroupTables::kGroupTable));
    EXPECT_EQ(source->group, group.id);
    ASSERT_TRUE(model.FindGroupByName("C;D", group, CJR4GroupTables::kGroup4Table));
    EXPECT_EQ(source->shortGroup, group.id);
    for (const std::string& text : journey.Messages().Texts())
        EXPECT_EQ(text.find("CA,M"), std::string::npos) << text;
}

// Leaving the controller's tab parks its unfinished edit without a word;
// its tab shows the edit again, and saving the installation, asked about
// the open edit, keeps it in the stored controller.
TEST_F(ControllerJourney, AnUnfinishedControllerEditIsParkedWhenItsTabIsLeftAndKeptBySaving)
{
    ASSERT_TRUE(journey.DoubleClickDevice(CSampleInstallation::kController));
    ASSERT_NE(journey.ShownController(), nullptr);
    const size_t shown = journey.Messages().Texts().size();
    DialogProbe(*journey.ShownController()).Edit(CJR4EditDlg::kMaxInputs, "96");

    journey.ChooseTab("Sources");
    journey.ChooseTab(CSampleInstallation::kController);
    ASSERT_NE(journey.ShownController(), nullptr);
    EXPECT_EQ(DialogProbe(*journey.ShownController()).Text(CJR4EditDlg::kMaxInputs), "96") << "the parked edit";
    EXPECT_EQ(journey.Messages().Texts().size(), shown) << journey.MessageTexts();

    journey.ChooseTab("System");
    journey.Messages().Push(IDYES);
    journey.Press(QKeySequence("Ctrl+S"));
    ASSERT_EQ(journey.Messages().Texts().size(), shown + 1) << journey.MessageTexts();
    EXPECT_EQ(journey.Messages().Texts().back(), "Edit session for JR4 still active. Save?");
    CJR4Editor stored;
    ASSERT_EQ(stored.LoadByName(CSampleInstallation::kController), 1);
    EXPECT_EQ(stored.GetMxMaxInputs(), 96);

    journey.ChooseTab(CSampleInstallation::kController);
    EXPECT_EQ(DialogProbe(*journey.ShownController()).Text(CJR4EditDlg::kMaxInputs), "96");
    EXPECT_EQ(journey.Messages().Texts().size(), shown + 1) << "the stored controller shows" << journey.MessageTexts();
}

// A source saved while the controller's edit is parked is not taken back
// by that edit: the controller's tab shows the stored lists, and its OK
// keeps the new source.
TEST_F(ControllerJourney, ASourceSavedWhileTheControllersEditIsParkedStaysAfterTheControllersOk)
{
    ASSERT_NO_FATAL_FAILURE(AddThirdCameraFromTheController());
    const size_t shown = journey.Messages().Texts().size();
    journey.Messages().Push(IDYES);
    journey.ChooseTab(CSampleInstallation::kController);
    ASSERT_EQ(journey.Messages().Texts().size(), shown + 1) << journey.MessageTexts();
    EXPECT_EQ(journey.Messages().Texts().back(), "Do you want to save the changes?");

    ASSERT_NE(journey.ShownController(), nullptr);
    journey.ViewButton("OK")->click();
    CJR4Editor stored;
    ASSERT_EQ(stored.LoadByName(CSampleInstallation::kController), 1);
    EXPECT_GE(stored.Sources().FindKeyByName("CAM    3"), 0);
    EXPECT_EQ(journey.Messages().Texts().size(), shown + 1) << journey.MessageTexts();
}

// Adding the controller again from the data-store pane, then a stored panel
// by dragging it onto the overview, leaves the editor running with both
// devices in the installation.
TEST_F(ControllerJourney, StoredDevicesAddedFromTheDataStorePaneStayInTheInstallation)
{
    QTreeWidgetItem* controller = journey.PaneItem(
        Pane::kDataStoreDevices, {"DataStore Devices", "JR4-REV-02", CSampleInstallation::kController});
    ASSERT_NE(controller, nullptr);
    journey.DoubleClick(Pane::kDataStoreDevices, controller);
    QTreeWidgetItem* panel =
        journey.PaneItem(Pane::kDataStoreDevices, {"DataStore Devices", "ZEB-QJ32", CSampleInstallation::kPanel});
    ASSERT_NE(panel, nullptr);
    journey.Drag(Pane::kDataStoreDevices, panel, QPoint(200, 450));

    CQvlDataStore& store = journey.Document().dataStore;
    EXPECT_GE(store.FindDevice(CSampleInstallation::kController), 0);
    EXPECT_GE(store.FindDevice(CSampleInstallation::kPanel), 0);
    EXPECT_TRUE(journey.OverviewShows(CSampleInstallation::kPanel));
}

} // namespace
