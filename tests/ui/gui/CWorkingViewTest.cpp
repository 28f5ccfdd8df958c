/*
 * Drives the working view and its tab strip through commands, mouse input, button messages and tab
 * choices, then checks what came of them. Most tests swap in recording pages, whose editors log
 * the calls that reach them; two build the strip from the program's own table instead. Results are
 * read from those logs, the application's tab list and TheAppData(), where the current mode, the
 * pending drop and the save flag live. A device tab has to be in the tab list before the strip is
 * filled, and a mode has to be entered before input is sent to its editor.
 */
#include "CMainWinTab.h"
#include "CStatusRecordEvent.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CWorkingView.h"
#include "DevMgrCBMsgGeneralStatus.h"
#include "DlgProgDevStatus.h"
#include "ProgMultiColListBox.h"
#include "EventPump.h"
#include "RecordingEditorPage.h"

#include <QTabBar>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{

// The working view inside its tab strip, with the application's tabs
// filled and one device tab open.
struct ViewFixture
{
    // The strip is handed to the application first, and "Panel 1" joins the list before
    // FillMainTabs. The strip then holds eight tabs: 0 to 6 are the standing ones and 7 is the
    // device.
    explicit ViewFixture(RecordingPages& pages) : tabs(pages.table)
    {
        app.mainTab = &tabs;
        app.BuildTabList();
        app.tabList.AddTab("Panel 1");
        app.FillMainTabs();
        view().OnInitialUpdate();
    }
    // The body runs before the members are destroyed, so the application has let go of the strip
    // by the time tabs goes.
    ~ViewFixture() { app.mainTab = nullptr; }

    CWorkingView& view() { return tabs.WorkingView(); }
    // Both steps are needed: the first sets the application's current mode, the second makes the
    // view pick the editor that serves it.
    void Enter(const std::string& mode)
    {
        app.SelectView(mode);
        view().SelectEditorForModel(mode);
    }
    bool TabOpen() const { return app.tabList.FindTab("Panel 1") != nullptr; }

    // Declared before tabs, so it is built first and outlives the strip.
    CVarcApp app;
    CMainWinTab tabs;
};

// Counts its live instances, so a test can tell whether a posted report is still queued or has
// been freed.
struct CountedReport : DevMgrCBMsgGeneralStatus
{
    CountedReport()
    {
        ++alive;
        SetText("counted");
    }
    ~CountedReport() override { --alive; }
    // Atomic because a report is built on the worker thread and destroyed on the thread that
    // handles the events.
    static inline std::atomic<int> alive{0};
};

} // namespace

// The mode "viewprogdev" has no editor here, so OK has nothing to save and goes straight to
// closing. The strip drops from eight tabs to seven and the mode returns to "mainview".
TEST(CWorkingView, OkWithoutACurrentEditorStillClosesTheTab)
{
    RecordingPages pages;
    pages.Add("ZEB-64");
    ViewFixture fixture(pages);
    fixture.view().SetCurrentEditor(49, "Panel 1");
    fixture.Enter("viewprogdev");
    ASSERT_EQ(fixture.view().CurrentEditor(), nullptr);
    EXPECT_TRUE(fixture.view().OnCommand(CWorkingView::ID_OK));
    EXPECT_FALSE(fixture.TabOpen());
    EXPECT_EQ(TheAppData().currentView, "mainview");
    EXPECT_EQ(fixture.tabs.GetItemCount(), 7);
}

// ZEB-128 is served by the ZEB-64 page. The refused save must leave tab and mode alone and still
// lower saveInProgress, or the view would look busy for good. The log is compared after both
// commands, so its single "Save" shows that Cancel closes without trying to save again.
TEST(CWorkingView, AFailingSaveKeepsTheTabAndCancelClosesIt)
{
    RecordingPages pages;
    RecordingPage& zeb64 = pages.Add("ZEB-64");
    zeb64.editor.saveSucceeds = false;
    ViewFixture fixture(pages);
    fixture.view().SetCurrentEditor(49, "Panel 1");
    fixture.Enter("ZEB-128");
    ASSERT_EQ(fixture.view().CurrentEditor(), &zeb64.editor);
    fixture.view().OnCommand(CWorkingView::ID_OK);
    EXPECT_TRUE(fixture.TabOpen());
    EXPECT_EQ(TheAppData().currentView, "ZEB-128");
    EXPECT_FALSE(TheAppData().saveInProgress);
    fixture.view().OnCommand(CWorkingView::ID_CANCEL);
    EXPECT_FALSE(fixture.TabOpen());
    EXPECT_EQ(TheAppData().currentView, "mainview");
    EXPECT_EQ(zeb64.editor.calls, (std::vector<std::string>{"Save", "EndEdit"}));
}

TEST(CWorkingView, MouseMoveAndDoubleClickReachOnlyTheListedModels)
{
    RecordingPages pages;
    for (const char* key : {"ZEB-64", "ZEB-36", "ZEB-48", "ZEB-1", "KOR-64/8"})
        pages.Add(key);
    ViewFixture fixture(pages);
    struct Case
    {
        const char* mode;
        std::vector<std::string> calls;
    };
    // ZEB-192 and ZEB-36-2 are not page keys; the view must map them to a registered page for an
    // editor to be found.
    const Case cases[] = {
        {"ZEB-192", {"MouseMove", "DoubleClick"}},
        {"ZEB-48", {"MouseMove", "DoubleClick"}},
        {"ZEB-36-2", {}},
        {"ZEB-1", {}},
        {"KOR-64/8", {"MouseMove"}},
    };
    for (const Case& test : cases)
    {
        fixture.Enter(test.mode);
        // The cast holds because the pages in this table all come from RecordingPages.
        auto* editor = static_cast<RecordingEditor*>(fixture.view().CurrentEditor());
        ASSERT_NE(editor, nullptr) << test.mode;
        // Starting from an empty log limits the comparison to this case's two events, even when
        // two modes share an editor.
        editor->calls.clear();
        fixture.view().OnMouseMove(0, {10, 10});
        fixture.view().OnLButtonDblClk(0, {10, 10});
        EXPECT_EQ(editor->calls, test.calls) << test.mode;
    }
}

// The same right click is ignored by KOR-2 but clears the default on ZEB-1.
TEST(CWorkingView, TheInheritButtonAndDropsReachTheEditor)
{
    RecordingPages pages;
    RecordingPage& zeb1 = pages.Add("ZEB-1");
    RecordingPage& kor2 = pages.Add("KOR-2");
    ViewFixture fixture(pages);
    IMessageTarget& target = fixture.view().MessageTarget();
    fixture.Enter("KOR-2");
    target.SendMessage(CFENButton::kRightClick, CWorkingView::kInheritButton, 0);
    EXPECT_TRUE(kor2.editor.calls.empty()) << "KOR-2 has no default destination to clear";
    fixture.Enter("ZEB-1");
    target.SendMessage(CFENButton::kRightClick, CWorkingView::kInheritButton, 0);
    target.SendMessage(CFENButton::kDoubleClick, CWorkingView::kInheritButton, 0);
    // A neighbouring control id must be ignored: three messages go out in ZEB-1 mode, yet the log
    // gains just "ClearDefault" and "ToggleInherit".
    target.SendMessage(CFENButton::kDoubleClick, CWorkingView::kInheritButton + 1, 0);
    // A pending drop turns the next button release into "ButtonUp" for the editor, and handling it
    // resets the flag to 0.
    TheAppData().dropPending = 1;
    fixture.view().OnLButtonUp(0, {5, 5});
    EXPECT_EQ(zeb1.editor.calls, (std::vector<std::string>{"ClearDefault", "ToggleInherit", "ButtonUp"}));
    EXPECT_EQ(TheAppData().dropPending, 0);
}

// Reports posted from another thread are queued as events and reach the panel when this thread
// pumps them. The inner block ends the strip's life before the last count is taken.
TEST(CWorkingView, WorkerReportsReachTheStatusPanelWithoutALeak)
{
    CWorkingViewTable table = CWorkingViewTable::Program();
    {
        CMainWinTab tabs(table);
        tabs.WorkingView().OnInitialUpdate();
        auto* panel = static_cast<DlgProgDevStatus*>(tabs.WorkingView().PageForMode("viewprogdev")->Window());
        std::thread worker(
            [&tabs]
            {
                tabs.WorkingView().PostDeviceManagerMessage(std::make_unique<CountedReport>());
                tabs.WorkingView().PostImportProgress("Panel 1", 40, 3, 555);
                tabs.WorkingView().PostImportProgress("Panel 2", 10, -1, 0);
                tabs.WorkingView().PostImportProgress("Panel 3", 100, 4, 0);
            });
        // Joining first means all four posts are queued before the wait begins.
        worker.join();
        const auto& rows = panel->DeviceList().Rows().Rows();
        // Three progress posts are expected to leave two rows, beside one message from the report.
        // The rows are held by reference, so the same name shows them emptied after
        // ClearProgramStatus.
        ASSERT_TRUE(PumpUntil([&] { return panel->Messages().size() == 1 && rows.size() == 2; }));
        EXPECT_EQ(rows[0].texts[1], "Load HWProfile");
        EXPECT_EQ(rows[1].texts[2], "Completed");
        EXPECT_EQ(CountedReport::alive, 0);
        tabs.WorkingView().ClearProgramStatus();
        EXPECT_TRUE(rows.empty());
        EXPECT_TRUE(panel->Messages().empty());
        // Nothing pumps events after this post, so the strip is destroyed with the report still
        // waiting.
        tabs.WorkingView().PostDeviceManagerMessage(std::make_unique<CountedReport>());
        EXPECT_EQ(CountedReport::alive, 1) << "queued";
    }
    EXPECT_EQ(CountedReport::alive, 0) << "an undelivered report is freed with its event";
}

// A leave result of 0 refuses the change and 1 allows it, so the same SelectTab(0) first fails and
// then succeeds.
TEST(CMainWinTab, ARefusingLeaveCheckKeepsTheTab)
{
    RecordingPages pages;
    RecordingPage& lists = pages.Add("srcdesteditor", false);
    ViewFixture fixture(pages);
    fixture.tabs.SelectTab(2);
    EXPECT_EQ(TheAppData().currentView, "srcdesteditor");
    EXPECT_EQ(lists.opened, std::vector<std::string>{"Sources"});
    lists.leaveResult = 0;
    fixture.tabs.SelectTab(0);
    EXPECT_EQ(fixture.tabs.CurrentIndex(), 2);
    // QTabBar keeps an index of its own, which must agree with the strip's after a refusal.
    EXPECT_EQ(fixture.tabs.TabBar().currentIndex(), 2);
    EXPECT_EQ(TheAppData().currentView, "srcdesteditor");
    lists.leaveResult = 1;
    fixture.tabs.SelectTab(0);
    EXPECT_EQ(TheAppData().currentView, "mainview");
}

// Tab 7 is "Panel 1", for which no model is known. The strip reports a device tab as shown, but
// the mode stays at the one chosen before.
TEST(CMainWinTab, ADeviceOfAnUnknownModelOpensNothing)
{
    RecordingPages pages;
    ViewFixture fixture(pages);
    fixture.tabs.SelectTab(1);
    ASSERT_EQ(TheAppData().currentView, "viewprogdev");
    fixture.tabs.SelectTab(7);
    EXPECT_EQ(TheAppData().currentView, "viewprogdev");
    EXPECT_TRUE(fixture.tabs.IsDeviceTabShown());
}

TEST(CWorkingView, EachDialogOfTheProgramShowsOnlyInItsMode)
{
    CVarcApp app;
    CMainWinTab tabs(CWorkingViewTable::Program());
    app.mainTab = &tabs;
    app.BuildTabList();
    app.FillMainTabs();
    tabs.WorkingView().OnInitialUpdate();
    tabs.resize(900, 600);
    // A child widget counts as visible only while its ancestors are shown, so the strip itself
    // must be on screen for the checks below.
    tabs.show();
    QWidget* bins = tabs.WorkingView().PageForMode("bineditor")->Window();
    QWidget* status = tabs.WorkingView().PageForMode("viewprogdev")->Window();
    ASSERT_NE(bins, nullptr);
    tabs.SelectTab(6);
    ASSERT_TRUE(PumpUntil([&] { return bins->isVisible(); }));
    EXPECT_FALSE(status->isVisible());
    EXPECT_EQ(bins->pos(), QPoint(5, 5));
    tabs.SelectTab(1);
    ASSERT_TRUE(PumpUntil([&] { return status->isVisible() && !bins->isVisible(); }));
    // The strip is destroyed before the application, so the pointer is dropped first.
    app.mainTab = nullptr;
}
