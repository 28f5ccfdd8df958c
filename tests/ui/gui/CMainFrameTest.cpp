#include "CGridWidget.h"
#include "CMainFrame.h"
#include "CMainWinTab.h"
#include "CTreeCtrlBar.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CWorkingView.h"
#include "CWorkingViewTable.h"
#include "EventPump.h"
#include "GridMenus.h"
#include "MainWindowTarget.h"
#include "MenuTipWindow.h"
#include "MgrNms.h"
#include "MsgRouteTable.h"
#include "NameServiceStandIn.h"
#include "ProgramFolder.h"
#include "StatusPathLabel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QTabBar>
#include <QShortcut>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace
{

// A message receiver that counts device list changes and ignores other messages, so a test can see
// which pane a posted message was routed to.
class CountingPane : public IMessageTarget
{
public:
    void PostMessage(unsigned message, std::uintptr_t, std::intptr_t) override
    {
        if (message == WM_DEVICE_LIST_CHANGED)
            ++count;
    }
    std::intptr_t SendMessage(unsigned, std::uintptr_t, std::intptr_t) override { return 0; }
    std::atomic<int> count{0};
};

// The name-service thread, counting the ticks posted to it.
class TickCountingNameService : public MgrNms
{
public:
    // The thread is stopped here and not left to the base class, because it may still call the
    // override below and touch ticks, both of which end with this class.
    ~TickCountingNameService() override
    {
        PostQuit();
        WaitForEnd(std::chrono::seconds(10));
    }
    bool PostThreadMessage(NmsThreadMessage message) override
    {
        // Looked at before the message is moved on to the real implementation, which still does
        // its normal work.
        if (message.message == NmsThreadMessage::kTick)
            ++ticks;
        return MgrNms::PostThreadMessage(std::move(message));
    }
    std::atomic<int> ticks{0};
};

// Lists the captions in pane order. It asks isHidden() and not isVisible(), since a dock of a
// frame that was never shown is not visible even when it is switched on.
std::vector<std::string> ShownCaptions(CMainFrame& frame)
{
    std::vector<std::string> shown;
    for (int pane = 0; pane < CPaneVisibility::kPaneCount; ++pane)
    {
        CTreeCtrlBar& bar = frame.Bar(static_cast<CPaneVisibility::Pane>(pane));
        if (!bar.isHidden())
            shown.push_back(bar.windowTitle().toStdString());
    }
    return shown;
}

} // namespace

TEST(CMainFrame, EightDocksWithTheirCaptionsShownPerViewMode)
{
    CVarcApp app;
    CMainFrame frame(nullptr, CWorkingViewTable());
    EXPECT_EQ(frame.findChildren<CTreeCtrlBar*>().size(), 8u);
    EXPECT_EQ(ShownCaptions(frame), (std::vector<std::string>{"Active Devices on Local Network", "DataStore Devices"}));
    app.SelectView("ZEB-QJ32");
    EXPECT_EQ(ShownCaptions(frame),
              (std::vector<std::string>{"Control Functions", "Source Devices", "Destination Devices"}));
    // Two docks carry the caption "Source Devices", so the list above cannot tell them apart. In
    // QJ mode the checked one must be showing and the plain one hidden; for KOR-32 the checked one
    // is hidden.
    EXPECT_FALSE(frame.Bar(CPaneVisibility::kSourcesChecked).isHidden());
    EXPECT_TRUE(frame.Bar(CPaneVisibility::kSources).isHidden());
    app.SelectView("viewprogdev");
    EXPECT_TRUE(ShownCaptions(frame).empty());
    app.SelectView("KOR-32");
    EXPECT_EQ(ShownCaptions(frame),
              (std::vector<std::string>{"Button Functions", "Source Devices", "Destination Devices"}));
    EXPECT_TRUE(frame.Bar(CPaneVisibility::kSourcesChecked).isHidden());
}

TEST(CMainFrame, MenuToolBarAndStatusPanes)
{
    CVarcApp app;
    CMainFrame frame(nullptr, CWorkingViewTable());
    EXPECT_NE(frame.findChild<QAction*>("id32776"), nullptr);
    EXPECT_NE(frame.findChild<QAction*>("id57664"), nullptr);
    EXPECT_FALSE(frame.findChild<QAction*>("id57616")->isEnabled()) << "Recent File starts grayed";
    // A command with both a menu item and a button could give two actions of this name; exactly
    // one is expected.
    EXPECT_EQ(frame.findChildren<QAction*>("id32811").size(), 1u) << "a tool-bar button only";
    EXPECT_EQ(frame.StatusPane(2).text(), "CAP");
    EXPECT_EQ(frame.StatusPane(4).text(), "SCRL");
}

// Status pane 0 fits its text to its width: the file name stays whole as
// long as it fits alone, the folder before it gives way in its middle.
TEST(StatusPathLabel, FitsTheTextKeepingTheFileNameWhole)
{
    const QString path = "/home/user/installations/sample/Sample.vrc";
    struct Case
    {
        const char* what;
        QString text;
        QString room; // the pane is as wide as this text
        // Start and end are given loosely, because the exact place of the cut depends on the
        // widths of the letters in the font.
        QString starts;
        QString ends;
    };
    const Case cases[] = {
        {"the whole path fits", path, path, path, path},
        {"the folder shortened in its middle", path, "/home/us\u2026ple/Sample.vrc", "/ho", "/Sample.vrc"},
        {"the file name alone", path, "Sample.vrc", "Sample.vrc", "Sample.vrc"},
        {"the file name cut at its end", path, "Sampl\u2026", "Sam", "\u2026"},
        {"a text without a folder", "Saving changes to KOR32_Panel", "Saving chan\u2026", "Saving", "\u2026"},
    };
    const QFontMetrics metrics(QApplication::font());
    for (const Case& test : cases)
    {
        // The room is measured from a sample text in the font in use, so the cases hold for
        // whatever font the machine has. A room as wide as "Sample.vrc" leaves space for the file
        // name and none for its folder.
        const int width = metrics.horizontalAdvance(test.room);
        const QString fitted = StatusPathLabel::Fit(test.text, metrics, width);
        EXPECT_TRUE(fitted.startsWith(test.starts) && fitted.endsWith(test.ends))
            << test.what << ": " << fitted.toStdString();
        // Without this check, returning the full text would satisfy several of the cases above.
        EXPECT_LE(metrics.horizontalAdvance(fitted), width) << test.what;
    }
}

TEST(CMainFrame, DeviceListChangesAreRoutedToTheRegisteredPanes)
{
    CVarcApp app;
    CMainFrame frame(nullptr, CWorkingViewTable());
    CountingPane sources, active;
    app.routeTable.Register(sources, {5});
    app.routeTable.Register(active, {1, 2, 6});
    // Kind 5 is registered by sources, 6 by active and 7 by neither, so each pane should count
    // exactly one message.
    PostToMainWindow(WM_DEVICE_LIST_CHANGED, 5, 0);
    PostToMainWindow(WM_DEVICE_LIST_CHANGED, 6, 0);
    PostToMainWindow(WM_DEVICE_LIST_CHANGED, 7, 0);
    ASSERT_TRUE(PumpUntil([&] { return sources.count == 1 && active.count == 1; }));
}

// The name-service thread connects only on a tick: the frame's one-second
// refresh tick is what brings a requested link up. Without a name server a
// tick has no work, and the frame posts none; the ticks with nothing to do
// stop the timer, and the thread wakes it when a name server is set.
TEST(CMainFrame, TheRefreshTickDrivesTheNameServiceThreadOnlyWhileANameServerIsSet)
{
    CVarcApp app;
    CMainFrame frame(nullptr, CWorkingViewTable());
    // Run before a name service thread is attached, so the tick also has to cope with none being
    // there.
    frame.OnRefreshTick();
    NameServiceStandIn peer;
    TickCountingNameService names;
    ASSERT_TRUE(names.Start());
    app.nmsThread = &names;
    // Three ticks with no name server set must post nothing to the thread, and they also let the
    // timer come to rest.
    for (int tick = 0; tick < 3; ++tick)
        frame.OnRefreshTick();
    EXPECT_EQ(names.ticks, 0) << "no name server";

    // From here the test no longer calls OnRefreshTick(). The request has to wake the frame's own
    // timer, whose tick then makes the thread connect to the peer.
    ASSERT_TRUE(names.PostConnectRequest(peer.Port(), "127.0.0.1"));
    EXPECT_TRUE(PumpUntil([&] { return !peer.Connections().empty(); }, 10000));
    EXPECT_GT(names.ticks, 0);
    // The app holds a plain pointer, and names is destroyed before the frame and the app, so the
    // pointer is cleared first.
    app.nmsThread = nullptr;
}

// With nothing to do the refresh tick stops; a redraw asked for from another
// thread then is done all the same.
TEST(CMainFrame, ARedrawAskedForAtRestWakesTheStoppedRefreshTick)
{
    CVarcApp app;
    CMainFrame frame(nullptr, CWorkingViewTable());
    // The timer stops after ticks that find nothing to do; three are enough, as the next assertion
    // confirms.
    for (int tick = 0; tick < 3; ++tick)
        frame.OnRefreshTick();
    ASSERT_TRUE(frame.IsRefreshTickAtRest());
    ASSERT_FALSE(TheAppData().redrawPending);
    // Joined at once, so the request has been made before the wait begins. Otherwise the wait
    // could end on the flag that was still false from before.
    std::thread([] { TheAppData().RequestRedraw(); }).join();
    EXPECT_TRUE(PumpUntil([] { return !TheAppData().redrawPending; }, 5000));
}

TEST(CMainFrame, MenuTipsShowOnlyForTheShortcutItems)
{
    CVarcApp app;
    CMainFrame frame(nullptr, CWorkingViewTable());
    frame.show();
    MenuTipWindow& tips = frame.MenuTips();
    tips.OnMenuSelect(32879, false, QRect(100, 100, 80, 20));
    EXPECT_TRUE(tips.isVisible());
    // QRect::right() is left + width - 1, here 100 + 80 - 1 = 179, so x is 179 + 10 = 189 and y is
    // 100 + 1 = 101.
    EXPECT_EQ(tips.pos(), QPoint(189, 101)) << "right edge + 10, top + 1";
    // Moving to an item that is not a shortcut must also take down the tip already showing.
    tips.OnMenuSelect(32774, false, QRect(100, 100, 80, 20));
    EXPECT_FALSE(tips.isVisible());
}

TEST(CMainFrame, EditCommandsReachTheGridTheWorkingViewShows)
{
    CMainFrame frame(nullptr, CWorkingViewTable());
    frame.resize(900, 600);
    frame.show();
    QAction* copy = frame.findChild<QAction*>(QStringLiteral("id%1").arg(ID_EDIT_COPY));
    ASSERT_NE(copy, nullptr);
    frame.UpdateEditActions();
    EXPECT_FALSE(copy->isEnabled()) << "no grid shown";
    EXPECT_FALSE(frame.RunEditCommand(ID_EDIT_SELECT_ALL));

    CGridWidget& grid = *frame.WorkingView().Grid(CWorkingViewGrids::kExcludeSources);
    // Showing a grid in the working view is what makes it the frame's current grid, the target of
    // the edit commands.
    grid.show();
    grid.Grid().SetItemText(1, 1, "CAM   01");
    EXPECT_EQ(frame.CurrentGrid(), &grid);
    EXPECT_TRUE(frame.RunEditCommand(ID_EDIT_SELECT_ALL));
    // The enabled states are refreshed on request, so this is repeated now that a grid is shown
    // and its cells are selected.
    frame.UpdateEditActions();
    ASSERT_TRUE(copy->isEnabled());
    // Emptied first, so that the text found afterwards can only come from this copy.
    QApplication::clipboard()->clear();
    copy->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("CAM   01"));
}

TEST(CMainFrame, EveryHelpRequestOpensTheOneHelpPage)
{
    const std::string folder = ::testing::TempDir() + "/help-folder";
    // The folders must exist before the page is written, since opening a stream does not create
    // them. The temporary stream closes at the end of its statement, which completes the file.
    std::filesystem::create_directories(folder + "/HTML");
    std::ofstream(folder + "/" + HelpPages::kFirstPage) << "<html></html>";
    const std::string saved = ProgramFolder::Path();
    ProgramFolder::Override(folder);
    CMainFrame frame(nullptr, CWorkingViewTable());
    std::vector<std::string> opened;
    // Replaces the opening of a real page: the path is recorded and success reported.
    frame.SetHelpOpener(
        [&opened](const std::string& path)
        {
            opened.push_back(path);
            return true;
        });
    frame.show();
    for (const int id : {CMainFrame::ID_HELP_INDEX, CMainFrame::ID_CONTEXT_HELP, CMainFrame::ID_DEFAULT_HELP})
        EXPECT_TRUE(frame.OnCommand(id));
    // The shortcuts are activated by their signal, which needs neither a key press nor the
    // keyboard focus.
    for (QShortcut* key : frame.findChildren<QShortcut*>())
        if (key->key() == QKeySequence(Qt::Key_F1) || key->key() == QKeySequence(Qt::SHIFT | Qt::Key_F1))
            Q_EMIT key->activated();
    // The program folder is put back before the check, so it is restored whether or not the check
    // holds.
    ProgramFolder::Override(saved);
    // Three commands plus the F1 and Shift+F1 shortcuts make five requests, each for the same
    // page.
    EXPECT_EQ(opened, std::vector<std::string>(5, folder + "/" + HelpPages::kFirstPage));
}
