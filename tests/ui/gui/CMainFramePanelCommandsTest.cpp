/*
 * Drives the panel commands of the main window over a new document and checks when they are
 * enabled, what they change and which dialogs they open. The view mode decides most of this: tests
 * either write TheAppData().currentView and send the Panel menu its aboutToShow signal, or call
 * app.SelectView(), after which the window's minimum size is checked directly. Scripted responders
 * and DialogProbe act in place of the user. View mode and hot keys are reached through global
 * accessors, so the fixture saves them and puts them back.
 */
#include "CMainFrame.h"
#include "CAttrbColorDlg.h"
#include "CJR4Editor.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "CWorkingViewTable.h"
#include "CZEBQJDlg.h"
#include "CWorkingView.h"
#include "DialogControlFactory.h"
#include "DialogProbe.h"
#include "FileSaveArgs.h"
#include "PanelCommandRules.h"
#include "PluginProgramFolder.h"
#include "ProgramFolder.h"
#include "ScriptedDialogResponder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <QAction>
#include <QMenu>

#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

class CMainFramePanelCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("VARC_ROOT", (dir.Path() / "root").c_str(), 1);
        UsePluginProgramFolder(dir.Path() / "program");
        // Saved before the document and the frame are created, so that TearDown restores what was
        // there before this test touched anything.
        savedView = TheAppData().currentView;
        savedEnables = TheSettings().hotKeyEnables;
        ASSERT_TRUE(document.OnNewDocument());
        frame = std::make_unique<CMainFrame>(&document, CWorkingViewTable());
    }
    void TearDown() override
    {
        // The frame was built with a pointer to the document, so it is destroyed while the
        // document is still open.
        frame.reset();
        document.OnCloseDocument();
        TheAppData().currentView = savedView;
        TheSettings().hotKeyEnables = savedEnables;
        ProgramFolder::Override("");
    }
    QAction* Action(int id) const { return frame->findChild<QAction*>(DialogControlFactory::ControlName(id)); }
    // Sends aboutToShow without popping the menu up, which is enough to run the code that sets the
    // item states. The title is compared with its ampersand; a menu titled plain "Panel" would not
    // match, and the actions would keep their old state.
    void OpenPanelMenu() const
    {
        for (QMenu* menu : frame->findChildren<QMenu*>())
            if (menu->title() == "&Panel")
                QMetaObject::invokeMethod(menu, "aboutToShow");
    }

    TestTempDir dir;
    ScriptedMessageBoxResponder messages;
    CVarcApp app;
    CVarcDoc document;
    std::unique_ptr<CMainFrame> frame;
    std::string savedView;
    decltype(TheSettings().hotKeyEnables) savedEnables{};
};

TEST_F(CMainFramePanelCommandsTest, ShortcutsAreDisabledOutsideQJModeAndFollowTheirHotKeysInIt)
{
    TheAppData().currentView = "mainview";
    OpenPanelMenu();
    for (const int id : PanelCommandRules::kShortcuts)
    {
        ASSERT_NE(Action(id), nullptr) << id;
        EXPECT_FALSE(Action(id)->isEnabled()) << id;
    }
    EXPECT_FALSE(Action(32889)->isEnabled());
    // An item of the same test that stays enabled in the main view, so the mode is shown to
    // disable particular commands and not all of them.
    EXPECT_TRUE(Action(32875)->isEnabled());

    // With entry 1 cleared and the rest at 1, command 32888 must be off and unchecked while 32887
    // is on and checked. Both enabled state and check mark therefore follow the hot key's own
    // entry.
    TheSettings().hotKeyEnables.fill(1);
    TheSettings().hotKeyEnables[1] = 0;
    TheAppData().currentView = "ZEB-QJ80";
    // The menu is opened again because the actions still carry the states set for the main view.
    OpenPanelMenu();
    EXPECT_FALSE(Action(32888)->isEnabled());
    EXPECT_FALSE(Action(32888)->isChecked());
    EXPECT_TRUE(Action(32887)->isEnabled());
    EXPECT_TRUE(Action(32887)->isChecked());
    EXPECT_TRUE(Action(32889)->isEnabled());
}

TEST_F(CMainFramePanelCommandsTest, QJDefaultColorsSetsTheInstallationsColoursToTheFactoryList)
{
    ASSERT_EQ(app.qjDefaultColors.Load(std::string(varc_build::kBinDir) + "/QJ32ColorFactoryDef.txt"), 1);
    CJR4Editor& installation = *frame->WorkingView().GetJR4Editor();
    // Reduced to a single colour, the list can match the factory list later only if the command
    // really replaced it.
    installation.ClearDefaultColours();
    installation.SetDefaultColour(CCfgColorAttrb(9, "PSTAT_COLOR_SOURCE_S", 1, 1));
    TheAppData().currentView = "mainview";
    OpenPanelMenu();
    std::string setDefaults;
    // Registered before the trigger, because the dialog is modal and trigger() does not return
    // until it closes. The caption is copied out here and compared afterwards, when the dialog is
    // gone.
    DialogProbe::WhenModalShown(
        [&setDefaults](DialogProbe& colours)
        {
            setDefaults = colours.Text(CAttrbColorDlg::kSetDefaults);
            colours.Click(CAttrbColorDlg::kSetDefaults);
            colours.Click(IDOK);
        });
    Action(32874)->trigger();
    EXPECT_EQ(setDefaults, "Set Factory Defaults");
    const std::vector<CCfgColorAttrb> factory = app.qjDefaultColors.Definitions();
    // Equal sizes are asserted first, since the loop indexes both lists with the same index.
    ASSERT_EQ(installation.DefaultColours().size(), factory.size());
    for (std::size_t index = 0; index < factory.size(); ++index)
    {
        EXPECT_EQ(installation.DefaultColours()[index].id, factory[index].id) << index;
        EXPECT_EQ(installation.DefaultColours()[index].colourOn, factory[index].colourOn) << index;
        EXPECT_EQ(installation.DefaultColours()[index].colourOff, factory[index].colourOff) << index;
    }
}

TEST_F(CMainFramePanelCommandsTest, TemplateCommandsReachTheQJPanelDialogOnlyInQJMode)
{
    ScriptedDialogResponder dialogs;
    // The panel dialog exists during both halves, so the zero calls in the main view come from the
    // mode and not from a lack of a dialog.
    CZEBQJDlg dialog;
    TheAppData().currentView = "mainview";
    // Called directly and not through the actions, which tests the handlers' own check of the mode
    // whatever the state of the menu items.
    frame->OnSaveQJTemplate();
    frame->OnLoadQJTemplate();
    EXPECT_EQ(dialogs.CallCount(), 0u);

    TheAppData().currentView = "ZEB-QJ32";
    OpenPanelMenu();
    Action(32877)->trigger();
    Action(32878)->trigger();
    ASSERT_EQ(dialogs.Calls<FileSaveArgs>().size(), 1u);
    EXPECT_EQ(dialogs.Calls<FileSaveArgs>().front().filters.front().text, "Template Files");
    ASSERT_EQ(dialogs.Calls<FileOpenArgs>().size(), 1u);
    EXPECT_EQ(dialogs.Calls<FileOpenArgs>().front().title, "Open");
}

TEST_F(CMainFramePanelCommandsTest, SizingKeepsToTheQJPanelDialogsMinimumOnlyWhileAPanelIsEdited)
{
    using Edges = QJWindowSizing::Edges;
    CZEBQJDlg dialog;
    Edges tracking{100, 100, 600, 400};
    app.SelectView("mainview");
    frame->OnSizing(QJWindowSizing::kLeft, tracking);
    EXPECT_EQ(tracking, (Edges{100, 100, 600, 400}));
    EXPECT_EQ(frame->minimumSize(), QSize(0, 0));

    app.SelectView("ZEB-QJ16");
    // Dragging the top left corner moves the left and top edges and leaves right and bottom fixed.
    // For the minimum of 1300 by 650, left becomes 600 - 1300 = -700 and top 400 - 650 = -250.
    frame->OnSizing(QJWindowSizing::kTopLeft, tracking);
    EXPECT_EQ(tracking, (Edges{-700, -250, 600, 400}));
    // No larger than the screen holds with the window's frame.
    const QSize screen = frame->screen()->availableGeometry().size() - (frame->frameGeometry().size() - frame->size());
    // boundedTo takes the smaller value of each dimension separately, so room for 800 by 600 would
    // give a minimum of 800 by 600.
    EXPECT_EQ(frame->minimumSize(), QSize(1300, 650).boundedTo(screen));
    EXPECT_LT(screen.width(), 1300) << "the test's screen is narrower than the panel's minimum";

    app.SelectView("mainview");
    EXPECT_EQ(frame->minimumSize(), QSize(0, 0));
}

} // namespace
