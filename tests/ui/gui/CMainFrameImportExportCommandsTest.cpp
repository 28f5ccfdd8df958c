/*
 * Checks which import and export commands a CMainFrame runs, refuses or stops, and what the
 * scripted dialogs and message boxes record meanwhile. The view name in TheAppData decides which
 * commands are open, so tests switch it and then run a command or ask whether it is enabled. A
 * true result means that the command was handled, even where a guard stopped it or nothing opened;
 * false means that it did not run.
 */
#include "CAddJR4Port.h"
#include "CJR4Editor.h"
#include "CMainFrame.h"
#include "CSrcDestEditorPage.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "CWorkingView.h"
#include "CWorkingViewTable.h"
#include "DialogProbe.h"
#include "ExportSettingsArgs.h"
#include "FakeEditorStore.h"
#include "FileOpenArgs.h"
#include "ImportExportCommandRules.h"
#include "ScriptedDialogResponder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"

#include <QAction>

#include <gtest/gtest.h>

#include <cstdlib>

// Fills the table that the frames are built with, so the fixture calls it before a test makes its
// frame.
void RegisterWorkingViewPages(CWorkingViewTable& table);

namespace
{

using Rules = ImportExportCommandRules;

class CMainFrameImportExportCommandsTest : public ::testing::Test
{
protected:
    CMainFrameImportExportCommandsTest()
    {
        setenv("VARC_ROOT", dir.Path().c_str(), 1);
        // Settings and view name are shared by the whole process, so each test starts from default
        // settings and the main view whatever ran before it.
        TheSettings() = CVarcSettings();
        TheAppData().currentView = "mainview";
        RegisterWorkingViewPages(table);
    }
    ~CMainFrameImportExportCommandsTest() override { TheAppData().currentView = "mainview"; }

    TestTempDir dir;
    CVarcApp app;
    CVarcDoc document;
    CWorkingViewTable table;
    ScriptedMessageBoxResponder messages;
    ScriptedDialogResponder dialogs;
};

TEST_F(CMainFrameImportExportCommandsTest, FailedPdkImportIsReported)
{
    CMainFrame frame(&document, table);
    // Goes through the menu entry instead of the command call, so the link from the action to its
    // command is covered too. No answer is scripted for the file dialog, yet the request is still
    // recorded.
    frame.findChild<QAction*>("id32780")->trigger();
    EXPECT_EQ(dialogs.Calls<FileOpenArgs>().size(), 1u);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{Rules::kPdkLoadFailed});
}

TEST_F(CMainFrameImportExportCommandsTest, CommandsOfAnotherViewDoNotRun)
{
    CMainFrame frame(&document, table);
    EXPECT_FALSE(frame.RunImportExportCommand(Rules::kExportEditableList));
    EXPECT_FALSE(frame.RunImportExportCommand(Rules::kImportEditedList));
    EXPECT_TRUE(frame.IsImportExportCommandEnabled(Rules::kShowSourceCrosspoints));
    // The frame follows the view name at once: the same frame now refuses the commands of the main
    // view.
    TheAppData().currentView = "srcdesteditor";
    EXPECT_FALSE(frame.RunImportExportCommand(Rules::kLoadPdkList));
    EXPECT_FALSE(frame.IsImportExportCommandEnabled(Rules::kImportDatatek));
    EXPECT_TRUE(dialogs.Calls<FileOpenArgs>().empty());
}

TEST_F(CMainFrameImportExportCommandsTest, EditableListGuardStopsOverUnsavedEdits)
{
    CMainFrame frame(&document, table);
    TheAppData().currentView = "srcdesteditor";
    // The guard needs both this setting and a modified table. Once the setting is cleared further
    // down, the same unsaved table no longer stops the import and the file dialog opens.
    TheSettings().check4Char = 1;
    ASSERT_NE(frame.CurrentSrcDestTable(), nullptr);
    // Marks the table of the current view as edited, which is why the view name is switched before
    // the table is asked for.
    dynamic_cast<CSrcDestEditor*>(frame.CurrentSrcDestTable())->SetModified();
    EXPECT_TRUE(frame.RunImportExportCommand(Rules::kImportEditedList));
    EXPECT_TRUE(frame.RunImportExportCommand(Rules::kExportEditableList));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{Rules::kUnsavedChanges, Rules::kUnsavedChanges}));
    EXPECT_TRUE(dialogs.Calls<FileOpenArgs>().empty());
    TheSettings().check4Char = 0;
    EXPECT_TRUE(frame.RunImportExportCommand(Rules::kImportEditedList));
    EXPECT_EQ(dialogs.Calls<FileOpenArgs>().size(), 1u);
}

TEST_F(CMainFrameImportExportCommandsTest, ExportSettingsAreCopiedBackOnOk)
{
    CMainFrame frame(&document, table);
    dialogs.Answer<ExportSettingsArgs>(
        [](ExportSettingsArgs& args)
        {
            EXPECT_EQ(args.events[0].name, "Manual (On Select from Menu)");
            args.folder = "c:\\elsewhere";
            // Event 0 is the manual export, so turning it off here is what disables the export
            // command checked at the end.
            args.events[0].active = "0";
            args.events[1].active = "1";
            return IDOK;
        });
    EXPECT_TRUE(frame.RunImportExportCommand(Rules::kSetExportSettings));
    EXPECT_EQ(TheSettings().exportDirectory, "c:\\elsewhere");
    EXPECT_EQ(TheSettings().exportEvents[1].active, "1");
    EXPECT_FALSE(frame.IsImportExportCommandEnabled(Rules::kExportList));
}

TEST_F(CMainFrameImportExportCommandsTest, AlternatePortIsSavedWithTheWholeControllerText)
{
    FakeEditorStore store;
    CMainFrame frame(&document, table);
    EXPECT_TRUE(frame.RunImportExportCommand(Rules::kSetupAlternatePort)) << "without a controller nothing opens";

    store.Put("JR4", "", "jr4");
    CJR4Editor controller;
    // The stored router gives the later save something to lose: writing back the new port without
    // the rest of the controller's text would drop it.
    controller.AddRouter(RouterConfigData{0, "MAIN", "HD Video", "Quorvale 400", 1, 0, 0, -1});
    ASSERT_EQ(controller.SaveToStore("JR4"), 1);
    // The yes and the dialog's entries are prepared first, since the command asks for them before
    // it returns.
    messages.Push(IDYES);
    DialogProbe::WhenModalShown(
        [](DialogProbe& shown)
        {
            shown.Edit(CAddJR4Port::kName, "ALT");
            shown.Edit(CAddJR4Port::kAddress, "127.0.0.2");
            shown.Edit(CAddJR4Port::kPort, "6002");
            shown.Click(IDOK);
        });
    EXPECT_TRUE(frame.RunImportExportCommand(Rules::kSetupAlternatePort));
    // A second editor loads the controller from the store, so the checks see what was saved and
    // not what the first editor still holds in memory.
    CJR4Editor stored;
    stored.LoadByName("JR4");
    ASSERT_EQ(stored.AlternatePorts().size(), 1U);
    EXPECT_EQ(stored.AlternatePorts()[0].name, "ALT");
    EXPECT_EQ(stored.GetRouterCount(), 1) << "the router stored before survives";
}

} // namespace
