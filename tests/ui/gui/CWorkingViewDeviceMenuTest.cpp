/*
 * Exercises the context menu and the double click on the devices of the overview. Tests place
 * devices as squares at known points, choose one by a right click, which sets the view's context
 * device, and then send the command directly, without a real menu. Dialogs and message boxes are
 * answered by scripts that must be in place before the command, since the command waits for them.
 * Results are read from the document's data store, the tab list, the recorded texts and a few
 * global settings, and changes to those globals are undone by the tests.
 */
#include "../../store/NameServiceList.h"
#include "CDeviceNameDlg.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "CWorkingViewTable.h"
#include "DeviceMenuRules.h"
#include "CVarcSettings.h"
#include "DialogProbe.h"
#include "EditDeviceDescArgs.h"
#include "FixedLiveDeviceLists.h"
#include "MsgRouteTable.h"
#include "PluginProgramFolder.h"
#include "ProgramFolder.h"
#include "PreDefinedArgs.h"
#include "RecordingEditorPage.h"
#include "RecordingMessageTarget.h"
#include "ScriptedDialogResponder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using Rules = DeviceMenuRules;

// The overview of a new document whose devices sit where the test puts
// them; the popup of the context menu only counts.
class CWorkingViewDeviceMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The root and program folders point into the temporary folder before the document is
        // made, so that it works there.
        setenv("VARC_ROOT", (dir.Path() / "root").c_str(), 1);
        UsePluginProgramFolder(dir.Path() / "program");
        ASSERT_TRUE(document.OnNewDocument());
        TheAppData().currentView = "mainview";
        // Replaces the real popup, which would wait for a user; the count shows whether a menu
        // would have appeared.
        view.SetDevicePopup([this](QMenu&, QPoint) { ++popups; });
    }

    void TearDown() override
    {
        // The document is closed while the program folder still points to the test's own one.
        document.OnCloseDocument();
        ProgramFolder::Override("");
    }

    // A device whose icon covers the 40 x 40 square at (x, y).
    void Place(const std::string& name, const std::string& model, int x, int y)
    {
        // AddDevice yields at least 1 on success. A failure here leaves only Place; the test
        // itself runs on.
        ASSERT_GE(document.dataStore.AddDevice(name, model), 1);
        document.dataStore.SetDeviceRect(name, {x, y, x + 40, y + 40});
    }

    void RightClick(const std::string& name)
    {
        DeviceRect rect;
        document.dataStore.GetDeviceRect(name, rect);
        // One pixel inside the corner: a device placed at (10, 10) is clicked at (11, 11).
        view.OnRButtonDown(0, QPoint(rect.left + 1, rect.top + 1));
    }

    TestTempDir dir;
    ScriptedMessageBoxResponder messages;
    CVarcApp app;
    CVarcDoc document;
    CWorkingView view{CWorkingViewTable()};
    int popups = 0;
};

bool Enabled(QMenu& menu, int id)
{
    QAction* action = menu.findChild<QAction*>(QString("id%1").arg(id));
    // An item that is missing counts as a failure here, so a test expecting a greyed item cannot
    // pass just because the menu lacks it.
    EXPECT_NE(action, nullptr) << id;
    return action != nullptr && action->isEnabled();
}

} // namespace

TEST_F(CWorkingViewDeviceMenuTest, ControllersAndQJPanelsGreyTheirItems)
{
    // The menu is built from the model's name alone, so no device needs to be placed.
    const auto controller = view.BuildDeviceMenu("JR4-TOV3");
    for (const int id : {Rules::ID_COPY, Rules::ID_PASTE, Rules::ID_PASTE_SOURCES})
        EXPECT_FALSE(Enabled(*controller, id)) << id;
    EXPECT_TRUE(Enabled(*controller, Rules::ID_VERIFY));

    // The two models grey different items: Copy is off for the controller and on for the QJ panel,
    // while Verify is the other way round.
    const auto qj = view.BuildDeviceMenu("ZEB-QJ80");
    for (const int id : {Rules::ID_PASTE_SOURCES, Rules::ID_VERIFY, Rules::ID_PRE_DEFINE, Rules::ID_IMPORT_ENCODING})
        EXPECT_FALSE(Enabled(*qj, id)) << id;
    EXPECT_TRUE(Enabled(*qj, Rules::ID_COPY));
}

TEST_F(CWorkingViewDeviceMenuTest, RightClickOnEmptySpaceShowsNoMenuAndKeepsTheSelection)
{
    Place("P1", "KOR-32", 10, 10);
    view.SelectDeviceAt(QPoint(20, 20));
    // P1 covers 10 to 50 in both directions, so (300, 300) is on no device. Its selection, made
    // above, must survive the click.
    view.OnRButtonDown(0, QPoint(300, 300));
    EXPECT_EQ(popups, 0);
    EXPECT_EQ(view.ContextDevice(), -1);
    EXPECT_EQ(document.dataStore.IsDeviceSelectedAt(document.dataStore.FindDevice("P1")), 1);

    RightClick("P1");
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(view.ContextDevice(), document.dataStore.FindDevice("P1"));
}

TEST_F(CWorkingViewDeviceMenuTest, InactiveDevicesAreRefusedWithTheirModelsText)
{
    // Nothing announces either device on a network. The DYM model is refused for what it is, the
    // ZEB-1 for not being active.
    Place("D30", "DYM-30", 10, 10);
    Place("Z1", "ZEB-1", 100, 10);
    RightClick("D30");
    view.OnDeviceCommand(Rules::ID_IMPORT_ENCODING);
    RightClick("Z1");
    view.OnDeviceCommand(Rules::ID_IMPORT_ENCODING);
    // No new right click is needed: the context device stays Z1 after the first command. Only the
    // last words of the message name the command.
    view.OnDeviceCommand(Rules::ID_PROGRAM);
    EXPECT_EQ(
        messages.Texts(),
        (std::vector<std::string>{"The device D30: Encode Importing is not supported in DYM or BE devices.",
                                  "The device: Z1 is NOT ACTIVE or there is a DUPLICATE NAME. Encode Importing failed.",
                                  "The device: Z1 is NOT ACTIVE or there is a DUPLICATE NAME. Program failed."}));
}

TEST_F(CWorkingViewDeviceMenuTest, DuplicateOfTheControllerIsRefusedAndStillTellsThePanes)
{
    Place("CTRL", "JR4-REV-02", 10, 10);
    RecordingMessageTarget mainWindow;
    RightClick("CTRL");
    // The script types the new name and confirms, so the refusal comes after the dialog and names
    // CTRL2.
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            modal.Edit(CDeviceNameDlg::kName, "CTRL2");
            modal.Click(IDOK);
        });
    view.OnDeviceCommand(Rules::ID_DUPLICATE);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Cannot create device CTRL2 which is type JR4-REV-02"});
    EXPECT_EQ(document.dataStore.FindDevice("CTRL2"), -1);
    const auto posted = mainWindow.Messages();
    ASSERT_FALSE(posted.empty());
    // The list change is announced although nothing was added, and it is the last message posted.
    EXPECT_EQ(posted.back().message, WM_DEVICE_LIST_CHANGED);
    EXPECT_EQ(posted.back().wParam, 3u);
}

TEST_F(CWorkingViewDeviceMenuTest, PreDefineNeedsAControllerAndCopyRemembersTheDevice)
{
    Place("P1", "KOR-32", 10, 10);
    // Without a controller in the data store the call returns false after one message.
    EXPECT_FALSE(view.EditPreDefinedControllers());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Controller not defined in datastore"});
    RightClick("P1");
    view.OnDeviceCommand(Rules::ID_COPY);
    EXPECT_EQ(CWorkingView::CopiedDevice(), "P1");
}

// Opening a device changes nothing of the document, whatever its model.
TEST_F(CWorkingViewDeviceMenuTest, DoubleClickOpensTheDeviceTabAndMarksNothingModified)
{
    Place("QJ", "ZEB-QJ80", 10, 10);
    Place("P1", "KOR-32", 100, 10);
    // Clears what placing the devices did to the flag, so that a later change can only come from
    // the double clicks.
    document.SetModifiedFlag(false);
    // (20, 20) lies in the square of QJ, 10 to 50, and (110, 20) further down in that of P1, which
    // starts at 100.
    view.OnLButtonDblClk(0, QPoint(20, 20));
    EXPECT_FALSE(document.IsModified());
    EXPECT_NE(app.tabList.FindTab("QJ"), nullptr);

    view.OnLButtonDblClk(0, QPoint(300, 300));
    EXPECT_FALSE(document.IsModified()) << "empty space opens nothing";

    view.OnLButtonDblClk(0, QPoint(110, 20));
    EXPECT_FALSE(document.IsModified());
    EXPECT_NE(app.tabList.FindTab("P1"), nullptr);
    // The double click also selects the device it opens.
    EXPECT_EQ(document.dataStore.IsDeviceSelectedAt(document.dataStore.FindDevice("P1")), 1);
}

TEST_F(CWorkingViewDeviceMenuTest, PreDefinedControllersComeBackPackedFromTheDialog)
{
    Place("P1", "KOR-32", 10, 10);
    ASSERT_GE(document.dataStore.AddDeviceByFields("CTRL", 1, 1, "JR4-REV-02"), 1);
    // A copy of the global table, put back at the end so that other tests find their settings
    // unchanged.
    const auto saved = TheSettings().preConfiguredControllers;
    ScriptedDialogResponder dialogs;
    dialogs.Answer<PreDefinedArgs>(
        [](PreDefinedArgs& args)
        {
            EXPECT_EQ(args.controllerName, "CTRL");
            // All names are emptied first and then only entries 0 and 2 filled, which leaves a gap
            // at 1.
            for (auto& entry : args.entries)
                entry.name.clear();
            args.entries[0].name = "NORTH";
            args.entries[2].name = "SOUTH";
            return IDOK;
        });
    EXPECT_TRUE(view.EditPreDefinedControllers());
    const auto& table = TheSettings().preConfiguredControllers;
    EXPECT_EQ(table[0].name, "NORTH");
    // The gap is closed on the way back: SOUTH was entered at index 2 and is stored at index 1.
    EXPECT_EQ(table[1].name, "SOUTH");
    EXPECT_EQ(table[2].name, "");
    dialogs.Answer<PreDefinedArgs>(IDCANCEL);
    EXPECT_FALSE(view.EditPreDefinedControllers());
    EXPECT_EQ(TheSettings().preConfiguredControllers[0].name, "NORTH") << "Cancel keeps the table";
    TheSettings().preConfiguredControllers = saved;
}

TEST_F(CWorkingViewDeviceMenuTest, WhileEditorsUpdateCommandsAskAndTheDeviceBeingUpdatedWaits)
{
    Place("P1", "KOR-32", 10, 10);
    Place("P2", "KOR-32", 100, 10);
    // Marks P2 alone as being updated, while the busy flag below applies to the commands on both
    // devices.
    app.AddDeviceDescription("P2", "KOR-32", "", "", 1, DeviceMenuRules::kBeingUpdatedReason);
    TheAppData().editorsBusy = 1;
    RightClick("P1");
    // Answers are queued before the command that asks, in the order in which the boxes will
    // appear.
    messages.Push(IDNO);
    view.OnDeviceCommand(Rules::ID_DELETE);
    EXPECT_GE(document.dataStore.FindDevice("P1"), 0) << "No drops the command";
    view.OnDeviceCommand(Rules::ID_INFORMATION);
    RightClick("P2");
    // This answers the wait message: for the device being updated that text takes the place of the
    // question, and the copy does not happen even after Yes.
    messages.Push(IDYES);
    view.OnDeviceCommand(Rules::ID_COPY);
    EXPECT_NE(CWorkingView::CopiedDevice(), "P2");
    // No also stops a double click, so no tab is opened for P1.
    messages.Push(IDNO);
    view.OnLButtonDblClk(0, QPoint(20, 20));
    EXPECT_EQ(app.tabList.FindTab("P1"), nullptr);
    RightClick("P1");
    messages.Push(IDYES);
    view.OnDeviceCommand(Rules::ID_COPY);
    EXPECT_EQ(CWorkingView::CopiedDevice(), "P1");
    TheAppData().editorsBusy = 0;

    const std::string question = DeviceMenuRules::kEditorsUpdatingQuestion;
    // Five boxes in order: Delete, Information, Copy of P2, the double click and Copy of P1. Four
    // answers were queued; Information was left to the responder's own answer.
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{question, question, "Processing/Updating Device P2  PLEASE WAIT   ", question,
                                        question}));
}

TEST_F(CWorkingViewDeviceMenuTest, ImportEncodingOfAnActiveDeviceReadsItBack)
{
    Place("Z1", "ZEB-1", 10, 10);
    FixedLiveDeviceLists live;
    const CDeviceRecord entry =
        FixedLiveDeviceLists::Entry("Z1", "ZEB-1", document.dataStore.GetDeviceType("Z1"), 1, "127.0.0.1", 0, 7);
    // The same entry goes into both live lists, which makes Z1 active; without them the command
    // ends with the "NOT ACTIVE" text.
    live.discovered.push_back(entry);
    live.nameService.push_back(entry);
    const bool nfsReady = TheAppData().nfsServerReady;
    TheAppData().nfsServerReady = true;
    RightClick("Z1");
    // No at the overwrite warning ends the import, so exactly one message is recorded.
    messages.Push(IDNO);
    view.OnDeviceCommand(Rules::ID_IMPORT_ENCODING);
    // Put back before the assertions, since a fatal one would leave the test without restoring the
    // global flag.
    TheAppData().nfsServerReady = nfsReady;
    ASSERT_EQ(messages.Texts().size(), 1u);
    // rfind with position 0 finds a match only at the start, so this compares the beginning of the
    // warning and leaves the rest of its text open.
    EXPECT_EQ(messages.Texts()[0].rfind("WARNING...\nImport Encoding Will Overwrite", 0), 0u) << messages.Texts()[0];
}

TEST_F(CWorkingViewDeviceMenuTest, DuplicateOfAPanelAddsAnEmptyPanelOfItsModelWithADescription)
{
    Place("P1", "KOR-32", 10, 10);
    RightClick("P1");
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Text(CDeviceNameDlg::kPrompt), "Enter name for duplicated device");
            modal.Edit(CDeviceNameDlg::kName, "P9");
            modal.Click(IDOK);
        });
    view.OnDeviceCommand(Rules::ID_DUPLICATE);
    ASSERT_GE(document.dataStore.FindDevice("P9"), 0);
    // The copy takes its model from P1, though the dialog asked only for a name, and a description
    // entry is made under the new name as well.
    EXPECT_EQ(document.dataStore.GetDeviceModel("P9"), "KOR-32");
    EXPECT_EQ(document.dataStore.GetDeviceType("P9"), 4);
    EXPECT_EQ(app.GetDescriptionUpdateReason("P9"), 5);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CWorkingViewDeviceMenuTest, AnEditedDescriptionReachesTheCurrentEditorsButtonsOnlyOnOk)
{
    Place("P1", "KOR-32", 10, 10);
    RecordingPages pages;
    RecordingPage& page = pages.Add("KOR-32");
    // A second working view on recording pages, so the editor's state can be inspected. It needs
    // its own popup replacement, because the fixture set that only on its own view.
    CWorkingView editing(pages.table);
    editing.SetDevicePopup([](QMenu&, QPoint) {});
    editing.SelectEditorForModel("KOR-32");
    ASSERT_EQ(editing.CurrentEditor(), &page.editor);
    ScriptedDialogResponder dialogs;
    dialogs.Answer<EditDeviceDescArgs>(
        [](EditDeviceDescArgs& args)
        {
            args.entry.description = "Studio 4 desk";
            return IDOK;
        });
    // (11, 11) is just inside P1, which was placed at (10, 10).
    editing.OnRButtonDown(0, QPoint(11, 11));
    editing.OnDeviceCommand(Rules::ID_DESCRIPTION);
    EXPECT_EQ(page.editor.standardButtons.Description(), "Studio 4 desk");

    dialogs.Answer<EditDeviceDescArgs>(
        [](EditDeviceDescArgs& args)
        {
            // The dialog's data is changed and then cancelled, so the new text must be dropped and
            // the earlier one stay.
            args.entry.description = "Cancelled";
            return IDCANCEL;
        });
    editing.OnDeviceCommand(Rules::ID_DESCRIPTION);
    EXPECT_EQ(page.editor.standardButtons.Description(), "Studio 4 desk");
}

TEST_F(CWorkingViewDeviceMenuTest, ADeviceWhoseNodeIdIsDuplicatedOnTheNetworkRunsNoCommand)
{
    Place("P1", "KOR-32", 10, 10);
    Place("P2", "KOR-32", 100, 10);
    NameServiceList service;
    // The application gets a pointer to a local object, so it is set back to null before this test
    // ends.
    app.nmsThread = &service.names;
    service.Connect();
    // P1 and OTHER share node ID 12, while P2 has 7 to itself. Only P1 is therefore a duplicate.
    service.Send({{"P1", 12}, {"OTHER", 12}, {"P2", 7}});
    RightClick("P2");
    view.OnDeviceCommand(Rules::ID_COPY);
    // The copied device is static and may hold a name from an earlier test. Copying P2 first gives
    // a known value, which the refused copy of P1 must leave alone.
    EXPECT_EQ(CWorkingView::CopiedDevice(), "P2");
    RightClick("P1");
    view.OnDeviceCommand(Rules::ID_COPY);
    EXPECT_EQ(CWorkingView::CopiedDevice(), "P2");
    app.nmsThread = nullptr;
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"This device NodeID ( 12 ) is duplicated"}));
}
