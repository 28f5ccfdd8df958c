/*
 * Sends program command numbers to the main window, by OnCommand or by triggering the menu action,
 * and checks the result of each. Results show up as request flags in TheAppData(), as calls
 * recorded by the scripted dialog responder, as message texts, or as a setting that survives a
 * reload. The fixture starts from default settings and a new document in a temporary folder, and
 * lowers the request flags again afterwards. Item states are refreshed by UpdateFileActions() or
 * by a menu about to open, so tests run one of these after changing the data store.
 */
#include "AutoReprogramArgs.h"
#include "BroadcastSubnetArgs.h"
#include "CMainFrame.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "CWorkingViewTable.h"
#include "CommParamArgs.h"
#include "ExpansionDevicesArgs.h"
#include "PluginProgramFolder.h"
#include "PreDefinedArgs.h"
#include "ProgramFolder.h"
#include "ScriptedDialogResponder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace
{

// A main window over a new document in the test's folder.
class CMainFrameProgramCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("VARC_ROOT", (dir.Path() / "root").c_str(), 1);
        UsePluginProgramFolder(dir.Path() / "program");
        // Replaces the settings by defaults, so that toggles such as restoreTieLines start from a
        // known value whatever ran before.
        TheSettings() = CVarcSettings();
        ASSERT_TRUE(document.OnNewDocument());
        frame = std::make_unique<CMainFrame>(&document, CWorkingViewTable());
    }

    void TearDown() override
    {
        // The frame points to the document and has to go before the document is closed.
        frame.reset();
        document.OnCloseDocument();
        // These values are reached through a global accessor, so a request left standing would be
        // seen by the next test.
        TheAppData().sendAllRequested = 0;
        TheAppData().panelsOnlyRequested = 0;
        TheAppData().nfsServerReady = false;
        ProgramFolder::Override("");
    }

    // Actions are found by object name, "id" followed by the number, such as id32773. The id must
    // belong to an action of the frame, because the pointer is dereferenced at once.
    QAction& Item(int id) { return *frame->findChild<QAction*>(QString("id%1").arg(id)); }

    TestTempDir dir;
    ScriptedMessageBoxResponder messages;
    ScriptedDialogResponder dialogs;
    CVarcApp app;
    CVarcDoc document;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace

TEST_F(CMainFrameProgramCommandsTest, MenuItemsAndButtonsRequestTheirRun)
{
    EXPECT_TRUE(frame->OnCommand(32771));
    EXPECT_EQ(TheAppData().sendAllRequested, 1);
    EXPECT_EQ(TheAppData().panelsOnlyRequested, 0);
    EXPECT_EQ(document.programmingUnderWay, 1);
    // Cleared between the two routes, so that the second 1 can only come from triggering 32773.
    TheAppData().sendAllRequested = 0;
    Item(32773).trigger();
    EXPECT_EQ(TheAppData().sendAllRequested, 1);

    EXPECT_TRUE(frame->OnCommand(32779));
    EXPECT_EQ(TheAppData().panelsOnlyRequested, 1);
    // Lowered again for the same reason: 32779 and 32778 are each shown to raise the flag by
    // themselves.
    TheAppData().panelsOnlyRequested = 0;
    Item(32778).trigger();
    EXPECT_EQ(TheAppData().panelsOnlyRequested, 1);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CMainFrameProgramCommandsTest, SetupCommandsOpenTheirDialogs)
{
    // The responder counts calls by argument type, a template parameter that a loop cannot vary,
    // so each command brings its own counting function.
    const struct
    {
        int id;
        std::function<size_t()> calls;
    } cases[] = {
        {32772,
         [this]
         {
             return dialogs.Calls<CommParamArgs>().size();
         }},
        {32774,
         [this]
         {
             return dialogs.Calls<BroadcastSubnetArgs>().size();
         }},
        {32802,
         [this]
         {
             return dialogs.Calls<PreDefinedArgs>().size();
         }},
        {32776,
         [this]
         {
             return dialogs.Calls<AutoReprogramArgs>().size();
         }},
    };
    for (const auto& c : cases)
    {
        EXPECT_TRUE(frame->OnCommand(c.id)) << c.id;
        EXPECT_EQ(c.calls(), 1u) << c.id;
    }
    // One call was found for each of the four types; a total of four as well means that no command
    // opened a further dialog.
    EXPECT_EQ(dialogs.CallCount(), std::size(cases));
}

TEST_F(CMainFrameProgramCommandsTest, AreaAndVerifyCommandsReachTheApplicationAndDocument)
{
    TheAppData().nfsServerReady = true;
    EXPECT_TRUE(frame->OnCommand(32863));
    // Asserted before back() is used, which has no defined result on an empty list.
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_EQ(messages.Texts().back(), "There are no Areas defined.");
    // Verify runs at once: the (empty) installation has no panel to compare,
    // which the document says.
    EXPECT_TRUE(frame->OnCommand(32783));
    EXPECT_EQ(messages.Texts().back(), "No panel is ACTIVE: nothing was verified. Verify failed.");
}

TEST_F(CMainFrameProgramCommandsTest, RestoreTieLinesTogglesItsCheckAndSavesIt)
{
    EXPECT_TRUE(frame->OnCommand(32867));
    EXPECT_EQ(TheSettings().restoreTieLines, 1);
    EXPECT_TRUE(Item(32867).isChecked());
    // Overwritten in memory only, so the 1 read after LoadSettingsFile() must have come from the
    // file that the command wrote.
    TheSettings().restoreTieLines = 0;
    document.LoadSettingsFile();
    EXPECT_EQ(TheSettings().restoreTieLines, 1) << "saved in the settings file";
    // Toggles from the reloaded value, 1 to 0, and the check mark has to follow it down as well.
    EXPECT_TRUE(frame->OnCommand(32867));
    EXPECT_EQ(TheSettings().restoreTieLines, 0);
    EXPECT_FALSE(Item(32867).isChecked());
}

// The window's tick leaves this item alone (it would walk the data store):
// the Program menu sets it as it opens.
TEST_F(CMainFrameProgramCommandsTest, ExpansionSetupIsEnabledWhenTheMenuOpensAfterAControllerIsStored)
{
    ASSERT_EQ(document.dataStore.AddDeviceByFields("Router", 1, 1, "JR4-REV-02"), 1);
    // The menu is found by the action it contains and not by its title. UpdateFileActions() is not
    // called in this test, so the item has to be enabled by what runs on aboutToShow.
    for (QMenu* menu : frame->findChildren<QMenu*>())
        if (menu->actions().contains(&Item(32890)))
            Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(Item(32890).isEnabled());
}

TEST_F(CMainFrameProgramCommandsTest, ExpansionSetupNeedsAController)
{
    frame->UpdateFileActions();
    EXPECT_FALSE(Item(32890).isEnabled());
    // Without a controller the command is refused: it returns false and opens no dialog.
    EXPECT_FALSE(frame->OnCommand(32890));
    EXPECT_TRUE(dialogs.Calls<ExpansionDevicesArgs>().empty());

    ASSERT_EQ(document.dataStore.AddDeviceByFields("Router", 1, 1, "JR4-REV-02"), 1);
    // The item keeps its earlier state until it is refreshed, so the update is run again after the
    // device is stored.
    frame->UpdateFileActions();
    EXPECT_TRUE(Item(32890).isEnabled());
    EXPECT_TRUE(frame->OnCommand(32890));
    EXPECT_EQ(dialogs.Calls<ExpansionDevicesArgs>().size(), 1u);
}
