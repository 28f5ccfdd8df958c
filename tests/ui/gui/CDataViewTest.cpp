/*
 * Checks the data store pane: its tree of stored devices, its context menu, and the ways of adding
 * a device to the installation. A device can lie in the store without being listed in the
 * installation; Store creates that state, and FindDevice tells whether a device has since been
 * listed. The pane works on the open document, so the fixture opens one in a temporary folder
 * before it builds the pane. After a change to the store the tests call RefreshTree before they
 * look for an item.
 */
#include "CDataView.h"
#include "CDeviceNameDlg.h"
#include "CKORNewPanelTypeSelDlg.h"
#include "CMultiTree.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcEditor.h"
#include "CWorkingView.h"
#include "CWorkingViewTable.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "GridInput.h"
#include "MessageBox.h"
#include "PluginProgramFolder.h"
#include "ProgramFolder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using namespace GridInput;

// A new document's data store and the pane on it, beside a working view.
class CDataViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The root folder has to be set before the document is created, so that its files go into
        // the temporary folder.
        setenv("VARC_ROOT", (dir.Path() / "root").c_str(), 1);
        UsePluginProgramFolder(dir.Path() / "program");
        ASSERT_TRUE(document.OnNewDocument());
        TheAppData().currentView = "mainview";
        pane = std::make_unique<CDataView>(&view);
        pane->resize(260, 360);
        pane->show();
    }
    void TearDown() override
    {
        // The pane goes before the document closes, since it works on that document's store; the
        // program folder override is global and is cleared last.
        pane.reset();
        document.OnCloseDocument();
        ProgramFolder::Override("");
    }

    // An object in the data store that the installation does not list.
    void Store(const std::string& name, const std::string& model)
    {
        // The store takes a plug-in name, so the model is converted first. A result of 1 means
        // that the object was created.
        ASSERT_EQ(document.dataStore.CreateStoreObject(name, CVarcEditor::ModelToPluginName(model)), 1) << name;
    }
    QTreeWidgetItem* Find(const std::string& text)
    {
        const auto found = pane->Tree().findItems(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    // Tells whether a menu came up, and closes it again. ASSERT cannot be used in a function that
    // returns a value, hence the check and the early return.
    bool RightClick(const std::string& text)
    {
        QTreeWidgetItem* item = Find(text);
        EXPECT_NE(item, nullptr) << text;
        if (item == nullptr)
            return false;
        const QPoint point = pane->Tree().visualItemRect(item).center();
        Mouse(*pane->Tree().viewport(), QEvent::MouseButtonPress, point, Qt::RightButton, Qt::RightButton);
        const bool shown = pane->ContextMenu()->isVisible();
        pane->ContextMenu()->hide();
        return shown;
    }
    // Actions are found by object name, "id" plus the command number. The answer reflects the last
    // right click, and the id must exist in the menu.
    bool Enabled(int id) { return pane->ContextMenu()->findChild<QAction*>(QString("id%1").arg(id))->isEnabled(); }
    void Select(const std::vector<std::string>& texts)
    {
        for (const std::string& text : texts)
            pane->Tree().ChangeItemState(Find(text), 2, 2);
    }

    TestTempDir dir;
    ScriptedMessageBoxResponder messages;
    CVarcApp app;
    CVarcDoc document;
    CWorkingView view{CWorkingViewTable()};
    std::unique_ptr<CDataView> pane;
};

} // namespace

TEST_F(CDataViewTest, TheTreeListsStoredDevicesByModelAndFollowsTheStore)
{
    pane->RefreshTree();
    ASSERT_EQ(pane->Tree().topLevelItemCount(), 1);
    QTreeWidgetItem* root = pane->Tree().topLevelItem(0);
    EXPECT_EQ(root->text(0), "DataStore Devices");
    // The creation branch holds items such as "New Panel" and "New JR-4" and is there even when
    // nothing is stored.
    ASSERT_EQ(root->childCount(), 1) << "an empty store: only the creation branch";

    Store("P1", "KOR-32");
    Store("P2", "KOR-32");
    pane->RefreshTree();
    QTreeWidgetItem* model = Find("KOR-32");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->childCount(), 2);
    EXPECT_TRUE(model->isExpanded());
}

TEST_F(CDataViewTest, TheContextMenuGreysWhatTheItemCannotDo)
{
    Store("P1", "KOR-32");
    Store("P2", "KOR-32");
    pane->RefreshTree();
    EXPECT_FALSE(RightClick("KOR-32")) << "a model item gets no menu";
    // A creation item stands for no stored device, so it can be added but not renamed or deleted.
    ASSERT_TRUE(RightClick("New Panel"));
    EXPECT_TRUE(Enabled(CDataView::kAddToSystem));
    EXPECT_FALSE(Enabled(CDataView::kRename));
    EXPECT_FALSE(Enabled(CDataView::kDelete));

    Select({"P1", "P2"});
    ASSERT_TRUE(RightClick("P1"));
    EXPECT_FALSE(Enabled(CDataView::kRename)) << "several selected, the clicked one among them";
    EXPECT_TRUE(Enabled(CDataView::kDelete));
    // P1 and "New JR-4" are now selected and P2 is not. The clicked item lies outside the
    // selection, so the menu is about P2 alone and renaming is possible.
    pane->Tree().ChangeItemState(Find("P2"), 0, 2);
    Select({"New JR-4"});
    ASSERT_TRUE(RightClick("P2"));
    EXPECT_TRUE(Enabled(CDataView::kRename));
}

TEST_F(CDataViewTest, AddingFromTheMenuPutsTheDeviceIntoTheInstallation)
{
    Store("P1", "KOR-32");
    pane->RefreshTree();
    // The right click comes first because it picks the device that the command then acts on.
    ASSERT_TRUE(RightClick("P1"));
    pane->OnCommand(CDataView::kAddToSystem);
    ASSERT_GE(document.dataStore.FindDevice("P1"), 0);
    EXPECT_EQ(document.dataStore.GetDeviceModel("P1"), "KOR-32");
    EXPECT_EQ(document.dataStore.GetDeviceType("P1"), 4);
}

TEST_F(CDataViewTest, ASecondControllerIsRefusedWithTheFirstOnesName)
{
    Store("JR4", "JR4-REV-02");
    Store("OTHER", "JR4-REV-02");
    // Neither controller is in the installation yet; the stored JR4 alone is enough to refuse
    // OTHER.
    pane->AddStoredDevice("OTHER", "JR4-TOV3");
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("JR-4 device JR4 already exists in document.  Currently, only one JR-4"),
              std::string::npos);
    EXPECT_LT(document.dataStore.FindDevice("OTHER"), 0);

    // "New JR-4" offers the stored controller; Yes adds it.
    messages.Push(IDYES);
    pane->AddStoredDevice("New JR-4", "Create New Device");
    ASSERT_EQ(messages.Texts().size(), 2u);
    EXPECT_EQ(messages.Texts()[1],
              "JR-4 device JR4 already exists in document. Would you like to add JR4 to the view?");
    ASSERT_GE(document.dataStore.FindDevice("JR4"), 0);
    EXPECT_EQ(document.dataStore.GetDeviceType("JR4"), 1);
    // JR4 is in the installation by now, so there is nothing left to offer: the call ends in the
    // refusal instead of the question.
    pane->AddStoredDevice("New JR-4", "Create New Device");
    EXPECT_NE(messages.Texts().back().find("Currently, only one JR-4"), std::string::npos);
}

TEST_F(CDataViewTest, TheModelChooserComesBackAfterUnknownAndTheNewPanelIsStored)
{
    DialogProbe::WhenModalShown(
        [](DialogProbe& name)
        {
            EXPECT_EQ(name.Text(CDeviceNameDlg::kPrompt), "Enter name for New Panel device");
            name.Edit(CDeviceNameDlg::kName, "DESK1");
            // Each probe is set up before the OK that leads to the next dialog, so the order runs
            // from the outside in: name, first chooser, second chooser. Choosing "Unknown" brings
            // the chooser back.
            DialogProbe::WhenModalShown(
                [](DialogProbe& first)
                {
                    first.Choose(CKORNewPanelTypeSelDlg::kModel, "Unknown");
                    DialogProbe::WhenModalShown(
                        [](DialogProbe& second)
                        {
                            second.Choose(CKORNewPanelTypeSelDlg::kModel, "ZEB-48");
                            second.Click(IDOK);
                        });
                    first.Click(IDOK);
                });
            name.Click(IDOK);
        });
    pane->AddStoredDevice("New Panel", "Create New Device");
    ASSERT_GE(document.dataStore.FindDevice("DESK1"), 0);
    EXPECT_EQ(document.dataStore.GetDeviceModel("DESK1"), "ZEB-48");
    pane->RefreshTree();
    EXPECT_NE(Find("DESK1"), nullptr);
}

TEST_F(CDataViewTest, NewJR4WithoutAStoredControllerCreatesOne)
{
    // One probe is enough: a controller's model is not asked for, and the device gets JR4-REV-02.
    DialogProbe::WhenModalShown(
        [](DialogProbe& name)
        {
            name.Edit(CDeviceNameDlg::kName, "CORE");
            name.Click(IDOK);
        });
    pane->AddStoredDevice("New JR-4", "Create New Device");
    ASSERT_GE(document.dataStore.FindDevice("CORE"), 0);
    EXPECT_EQ(document.dataStore.GetDeviceType("CORE"), 1);
    EXPECT_EQ(document.dataStore.GetDeviceModel("CORE"), "JR4-REV-02");
}

TEST_F(CDataViewTest, CancellingTheNameCreatesNothing)
{
    // Cancelling the name must end the whole action, with no model chooser after it.
    DialogProbe::ClickWhenShown(IDCANCEL);
    pane->AddStoredDevice("New Panel", "Create New Device");
    EXPECT_EQ(document.dataStore.GetDeviceCount(), 0);
}

TEST_F(CDataViewTest, ADropAddsTheLeavesBeforeAModelItemAndLeavesThePayloadUnmarked)
{
    Store("A1", "KOR-32");
    Store("B1", "ZEB-48");
    pane->RefreshTree();
    // The application data is shared, so the mark is cleared first to make the later checks mean
    // something.
    TheAppData().dropPending = 0;
    Select({"A1", "ZEB-48", "B1"});
    // The items are taken in turn: A1 is added, then the model item ZEB-48 stops the run before
    // B1. A1 stays added although the result is false, and the drop is not marked as pending.
    EXPECT_FALSE(pane->AddItemsToSystem(&view));
    EXPECT_GE(document.dataStore.FindDevice("A1"), 0);
    EXPECT_LT(document.dataStore.FindDevice("B1"), 0);
    EXPECT_EQ(TheAppData().dropPending, 0);

    pane->Tree().ChangeItemState(Find("ZEB-48"), 0, 2);
    EXPECT_FALSE(pane->AddItemsToSystem(pane.get())) << "only the working view takes drops";
    // With the model item deselected only A1 and B1 remain. A1 is already in the installation,
    // which does not make the drop fail.
    EXPECT_TRUE(pane->AddItemsToSystem(&view));
    // The parent text recorded last belongs to B1, so the payload keeps the order of the items.
    EXPECT_EQ(TheAppData().draggedParentTexts.back(), "ZEB-48");
    EXPECT_EQ(TheAppData().dragKind, 3);
    EXPECT_EQ(TheAppData().dropPending, 1);
}
