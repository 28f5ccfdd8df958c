/*
 * Runs a batch update of stored devices and watches the status bar from inside it. The bar exists
 * just while the update runs, so a probe takes the place of the device info panel: the update
 * sends it a message with a device's index, and it notes the bar's range and the pane's text at
 * that moment. The test then compares those notes and checks that the bar is gone and the pane is
 * cleared afterwards.
 */
#include "CMainFrame.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CWorkingViewTable.h"
#include "IMessageTarget.h"
#include "PluginProgramFolder.h"
#include "ProgramFolder.h"
#include "ProgressBarLayout.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// What the status bar shows each time a device's description entry is
// marked as being updated.
constexpr int kBeingUpdated = 6;

class StatusBarProbe : public IMessageTarget
{
public:
    explicit StatusBarProbe(CMainFrame& frame) : frame_(frame) {}
    void PostMessage(unsigned, std::uintptr_t, std::intptr_t) override {}
    std::intptr_t SendMessage(unsigned, std::uintptr_t index, std::intptr_t) override
    {
        // Entries marked for other reasons are passed over, so that front() is the first device
        // being updated.
        if (TheAppData().deviceDescriptions[index].updateReason != kBeingUpdated)
            return 0;
        const auto* bar = frame_.statusBar()->findChild<QProgressBar*>();
        // A missing bar is noted as -1, which fails the comparison instead of dereferencing null.
        maximums.push_back(bar != nullptr ? bar->maximum() : -1);
        labels.push_back(frame_.StatusPane(0).text().toStdString());
        return 0;
    }
    std::vector<int> maximums;
    std::vector<std::string> labels;

private:
    CMainFrame& frame_;
};

// A main window over a new document with two stored KOR-32 panels and a
// renamed source waiting in the source/destination journal.
class CQvlDataStoreProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Root and program folder are set before OnNewDocument, so that the document works inside
        // the temporary folder.
        setenv("VARC_ROOT", (dir.Path() / "root").c_str(), 1);
        UsePluginProgramFolder(dir.Path() / "program");
        ASSERT_TRUE(document.OnNewDocument());
        frame = std::make_unique<CMainFrame>(&document, CWorkingViewTable());
        for (const char* name : {"P1", "P2"})
            ASSERT_EQ(document.dataStore.AddDevice(name, "KOR-32"), 1);
        document.dataStore.SourceDestinationJournal().AddEntry(edit_message{1, 0, "old", "new", 0, 0, ""});
        probe = std::make_unique<StatusBarProbe>(*frame);
        // The app holds a plain pointer, which TearDown clears before the probe goes.
        app.deviceInfoPanel = probe.get();
    }
    void TearDown() override
    {
        app.deviceInfoPanel = nullptr;
        frame.reset();
        document.OnCloseDocument();
        ProgramFolder::Override("");
    }

    TestTempDir dir;
    ScriptedMessageBoxResponder messages;
    CVarcApp app;
    CVarcDoc document;
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<StatusBarProbe> probe;
};

} // namespace

TEST_F(CQvlDataStoreProgressTest, TheBatchUpdateShowsABarOverTheDevicesAndGivesThePaneBack)
{
    // Just P1 gets a description entry, though two devices are stored: the bar's range of 2 counts
    // stored devices, not entries.
    app.AddDeviceDescription("P1", "KOR-32", "", "", 0, 0);
    document.dataStore.UpdateAllEditors();

    ASSERT_FALSE(probe->maximums.empty());
    EXPECT_EQ(probe->maximums.front(), 2) << "the bar's range is the catalogue's device count";
    EXPECT_EQ(probe->labels.front().rfind("Processing/Updating Device Editor for P1", 0), 0u) << probe->labels.front();
    EXPECT_EQ(frame->statusBar()->findChild<QProgressBar*>(), nullptr);
    EXPECT_EQ(frame->StatusPane(0).text().toStdString(), ProgressBarLayout::ClearedPaneText(0));
}
