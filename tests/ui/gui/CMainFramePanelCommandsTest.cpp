#include "CMainFrame.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "CWorkingViewTable.h"
#include "CZEBQJDlg.h"
#include "DialogControlFactory.h"
#include "PanelCommandRules.h"
#include "PluginProgramFolder.h"
#include "ProgramFolder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"

#include <QAction>
#include <QMenu>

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
        savedView = TheAppData().currentView;
        savedEnables = TheSettings().hotKeyEnables;
        ASSERT_TRUE(document.OnNewDocument());
        frame = std::make_unique<CMainFrame>(&document, CWorkingViewTable());
    }
    void TearDown() override
    {
        frame.reset();
        document.OnCloseDocument();
        TheAppData().currentView = savedView;
        TheSettings().hotKeyEnables = savedEnables;
        ProgramFolder::Override("");
    }
    QAction* Action(int id) const { return frame->findChild<QAction*>(DialogControlFactory::ControlName(id)); }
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
    EXPECT_TRUE(Action(32875)->isEnabled());

    TheSettings().hotKeyEnables.fill(1);
    TheSettings().hotKeyEnables[1] = 0;
    TheAppData().currentView = "ZEB-QJ80";
    OpenPanelMenu();
    EXPECT_FALSE(Action(32888)->isEnabled());
    EXPECT_FALSE(Action(32888)->isChecked());
    EXPECT_TRUE(Action(32887)->isEnabled());
    EXPECT_TRUE(Action(32887)->isChecked());
    EXPECT_TRUE(Action(32889)->isEnabled());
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
    frame->OnSizing(QJWindowSizing::kTopLeft, tracking);
    EXPECT_EQ(tracking, (Edges{-700, -250, 600, 400}));
    EXPECT_EQ(frame->minimumSize(), QSize(1300, 650));

    app.SelectView("mainview");
    EXPECT_EQ(frame->minimumSize(), QSize(0, 0));
}

} // namespace
