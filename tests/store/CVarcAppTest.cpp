/*
 * Exercises CVarcApp without a window: the tab strip is a fake, dialogs are scripted and status
 * lines go to a sink the test installs. The tab and description tests call the application, then
 * read the strip or TheAppData(), which lives on between tests. The thread tests start workers and
 * put a time limit on the exit, using a discovery peer that stays silent or a file-server check
 * held open by promises.
 */
#include "AboutArgs.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "DevMgrCBMsg.h"
#include "DiscoveryStandIn.h"
#include "IMainTabStrip.h"
#include "MessageBox.h"
#include "QVConnectorThread.h"
#include "ScriptedDialogResponder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace
{

// Keeps the captions and the selection in memory. Reading or renaming goes through at(), so an
// index outside the strip throws and fails the test; InsertItem has no such check and needs an
// index from 0 to the current count.
class FakeTabs : public IMainTabStrip
{
public:
    void DeleteAllItems() override { items.clear(); }
    void InsertItem(int index, const std::string& caption) override { items.insert(items.begin() + index, caption); }
    int GetItemCount() const override { return static_cast<int>(items.size()); }
    std::string GetItemText(int index) const override { return items.at(static_cast<size_t>(index)); }
    void SetItemText(int index, const std::string& caption) override { items.at(static_cast<size_t>(index)) = caption; }
    void SetCurSel(int index) override { selected = index; }

    std::vector<std::string> items;
    int selected = -1;
};

// An editor whose file-server check hangs until it is released.
class HangingCheckApp : public CVarcApp
{
public:
    // Runs before the promises and the base class are destroyed, so a check that is still blocked
    // is let go first.
    ~HangingCheckApp() override { Release(); }

    // Can be called once per object: a second get_future() on the same promise throws.
    void WaitUntilChecking() { entered_.get_future().wait(); }
    void Release()
    {
        // A second set_value() would throw, and the destructor calls Release() again after a test
        // has done so; the flag makes the repeat do nothing.
        if (!released_)
            release_.set_value();
        released_ = true;
    }

protected:
    void CheckInBackground(const CNfsServer::Folder&) override
    {
        // Signals before it blocks, so a test that has returned from WaitUntilChecking() knows the
        // check is under way and not merely scheduled.
        entered_.set_value();
        releasedFuture_.wait();
    }

private:
    std::promise<void> entered_;
    std::promise<void> release_;
    // Must stay declared after release_, since members are initialised in declaration order and
    // this one takes its future from that promise.
    std::shared_future<void> releasedFuture_ = release_.get_future().share();
    bool released_ = false;
};

} // namespace

TEST(CVarcApp, TabsAreBuiltFilledAndSelectedByCaption)
{
    CVarcApp app;
    FakeTabs tabs;
    EXPECT_FALSE(app.SelectTab("System")) << "no tab strip yet";
    app.mainTab = &tabs;
    app.BuildTabList();
    // The blank caption goes into the list, yet the strip is expected to hold just the seven named
    // tabs.
    app.tabList.AddTab("");
    app.FillMainTabs();
    EXPECT_EQ(tabs.items, (std::vector<std::string>{"System", "Program", "Sources", "Destinations", "Devices Info",
                                                    "Categories", "Bins"}));
    EXPECT_EQ(tabs.selected, 0);
    EXPECT_TRUE(app.SelectTab("Bins"));
    EXPECT_EQ(tabs.selected, 6);
    EXPECT_FALSE(app.SelectTab("bins"));
    EXPECT_EQ(tabs.selected, 6) << "a caption no tab has leaves the selection";
}

// A renamed device's tab keeps its place, in the list and on the strip, and
// the selection stays.
TEST(CVarcApp, ARenamedDevicesTabKeepsItsPlace)
{
    CVarcApp app;
    FakeTabs tabs;
    app.mainTab = &tabs;
    app.BuildTabList();
    app.tabList.AddTab("DYM 1");
    app.tabList.AddTab("KOR 1");
    app.FillMainTabs();
    ASSERT_TRUE(app.SelectTab("DYM 1"));
    // Taken from the strip instead of written as a number, so the test does not depend on where
    // device tabs are placed.
    const int selected = tabs.selected;

    app.RenameTab("DYM 1", "DYM_A");

    EXPECT_EQ(tabs.items.at(static_cast<size_t>(selected)), "DYM_A");
    EXPECT_EQ(tabs.selected, selected);
    EXPECT_EQ(app.tabList.GetTabName(1), "DYM_A");
    EXPECT_EQ(app.tabList.FindTab("DYM 1"), nullptr);
    app.RenameTab("NONE", "DYM_B");
    EXPECT_EQ(app.tabList.FindTab("DYM_B"), nullptr) << "no tab, nothing renamed";
}

TEST(CVarcApp, FamilyNames)
{
    EXPECT_EQ(CVarcApp::GetFamilyName(1), "Active Devices on Local Network");
    EXPECT_EQ(CVarcApp::GetFamilyName(4), "Miscellaneous Devices");
    // 0 and 5 lie just outside the two end values checked above, 1 and 4.
    EXPECT_EQ(CVarcApp::GetFamilyName(0), "Unknown Family");
    EXPECT_EQ(CVarcApp::GetFamilyName(5), "Unknown Family");
}

TEST(CVarcApp, DescriptionServices)
{
    CVarcApp app;
    // Rows live in TheAppData(), not in the application object, so those of an earlier test would
    // upset the count.
    TheAppData().deviceDescriptions.clear();
    app.AddDeviceDescription("CAM1", "kor32", "Studio", "Camera", 0, 0);
    app.AddDeviceDescription("CAM1", "zeb64", "Other", "Other", 1, 1);
    ASSERT_EQ(TheAppData().deviceDescriptions.size(), 1u) << "a name with a row changes nothing";
    EXPECT_EQ(TheAppData().deviceDescriptions[0].area, "Studio");

    app.UpdateDeviceDescription("cam1", 1, 7);
    EXPECT_EQ(TheAppData().deviceDescriptions[0].updateRequested, 1) << "found without regard to case";
    EXPECT_EQ(app.GetDescriptionUpdateReason("CAM1"), 7);
    EXPECT_EQ(app.GetDescriptionUpdateReason("NONE"), 0);

    app.ChangeDescriptionName("CAM1", "CAM2");
    app.SelectDeviceDescription("CAM2");
    EXPECT_EQ(TheAppData().currentDescription.description, "Camera");
    // The reason was 7 before the rename; the renamed row, once selected, carries 2.
    EXPECT_EQ(TheAppData().currentDescription.updateReason, 2);
    app.RemoveDeviceDescription("CAM2");
    EXPECT_TRUE(TheAppData().deviceDescriptions.empty());
}

TEST(CVarcApp, LocalAddressesAreIpv4WithoutLoopback)
{
    const std::vector<std::string> addresses = CVarcApp::GetLocalAddresses();
    EXPECT_LE(addresses.size(), 25u);
    for (const std::string& address : addresses)
    {
        EXPECT_EQ(address.rfind("127.", 0), std::string::npos) << address;
        EXPECT_EQ(std::count(address.begin(), address.end(), '.'), 3) << address;
    }
}

TEST(CVarcApp, AboutGoesThroughTheDialogService)
{
    CVarcApp app;
    ScriptedDialogResponder dialogs;
    dialogs.Answer<AboutArgs>(IDOK);
    app.OnAppAbout();
    EXPECT_EQ(dialogs.Calls<AboutArgs>().size(), 1u);
}

TEST(CVarcApp, RecentFilesFollowTheViewOnlyWhileFileOpenIsOff)
{
    CVarcApp app;
    struct Case
    {
        int fileOpenEnabled;
        const char* view;
        // No value means the update handler leaves the menu item alone, as expected when
        // fileOpenEnabled is 1; true and false are the states it sets when that flag is 0.
        std::optional<bool> enabled;
    } cases[] = {{0, "mainview", true}, {0, "srcdesteditor", false}, {0, "KOR-32", false}, {1, "KOR-32", std::nullopt}};
    for (const Case& test : cases)
    {
        TheAppData().fileOpenEnabled = test.fileOpenEnabled;
        TheAppData().currentView = test.view;
        EXPECT_EQ(app.OnUpdateRecentFileMenu(), test.enabled) << test.view << test.fileOpenEnabled;
    }
    TheAppData().currentView.clear();
}

TEST(CVarcApp, StatusLinesComeBackThroughTheDeviceManagerToTheStatusPanel)
{
    CVarcApp app;
    std::vector<std::string> posted;
    app.transferReportSink = [&posted](std::unique_ptr<DevMgrCBMsg> message)
    {
        // Kind and text are joined into one string, so a single comparison checks both: kind 1
        // gives "1:Programming P1".
        posted.push_back(std::to_string(message->GetKind()) + ":" + message->GetText());
    };
    app.ConnectTransferThreads();
    app.ReportStatus("Programming P1");
    EXPECT_EQ(posted, (std::vector<std::string>{"1:Programming P1"}));
    // The sink refers to posted, which is destroyed before app, so the callback is taken away
    // while both still exist.
    app.deviceManager.SetCallback(nullptr, nullptr);
}

// Closing the editor asks every worker thread to stop and waits for them:
// a thread in the middle of a long pause wakes at once.
TEST(CVarcApp, ExitEndsTheRunningWorkerThreadsAtOnce)
{
    DiscoveryStandIn silentPeer;
    silentPeer.SetSilent(true);
    // Declared outside the inner block so that the time measured also covers the destruction of
    // app.
    std::chrono::steady_clock::time_point asked;
    {
        CVarcApp app;
        QVConnectorThread& discovery = app.GetConnectorThread();
        discovery.SetDestinationOverride("127.0.0.1");
        discovery.SetDiscoveryPort(silentPeer.Port());
        // Each pause is 5000 ms against a limit of 300 ms, so an exit that sat out even one pause
        // would fail the test.
        discovery.SetPauses(5000, 5000);
        app.StartThreads();
        // The first request sent, the discovery thread pauses before it
        // looks for answers.
        ASSERT_TRUE(silentPeer.WaitForRequests(1, 5000));
        asked = std::chrono::steady_clock::now();
        app.ExitInstance();
        app.deviceManager.SetCallback(nullptr, nullptr);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(300))
        << "the threads are joined when the application object goes";
}

// Neither opening a document nor the exit waits on a check that hangs: the
// wait is over at its limit, and the exit names the check on stderr and
// ends the process without it.
TEST(CVarcApp, AFileServerCheckThatHangsIsWaitedForWithinALimit)
{
    {
        HangingCheckApp app;
        app.StartNfsServerInBackground();
        app.WaitUntilChecking();
        // The check is still blocked, so the 50 ms run out and the wait reports false; after
        // Release() the same wait reports true as soon as the check ends, well before its 30 s
        // limit.
        EXPECT_FALSE(app.WaitForNfsStartUp(std::chrono::milliseconds(50)));
        app.Release();
        EXPECT_TRUE(app.WaitForNfsStartUp(std::chrono::seconds(30)));
    }
    // The exit is tried in a child process that runs the test binary afresh, since a plain fork
    // would carry over only the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Passes only if ExitInstance() itself ends the child with EXIT_FAILURE and the message is on
    // stderr; returning from the block counts as a failure.
    EXPECT_EXIT(
        {
            HangingCheckApp app;
            app.StartNfsServerInBackground();
            app.WaitUntilChecking();
            app.ExitInstance();
        },
        testing::ExitedWithCode(EXIT_FAILURE), "VarcV4 left its file-server check thread, which had not ended");
}
