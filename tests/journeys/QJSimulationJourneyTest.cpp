#include "BusPortLock.h"
#include "BusTestClient.h"
#include "CDefaultAttrbPage.h"
#include "CGridCtrl.h"
#include "CMyPropertySheet.h"
#include "CSampleInstallation.h"
#include "CSrcDstSelectDlg.h"
#include "CWorkingView.h"
#include "CZEBQJDlg.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "KeyFaceBoard.h"
#include "QJSimulationLauncher.h"
#include "Screenshot.h"
#include "TestFiles.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include <signal.h>

namespace
{

// What the simulated panel shows on its keys, read as a front-panel
// client reads it after a reset, until the key shows the text.
bool PanelShows(int key, const std::string& text, std::string& shown)
{
    BusTestClient client;
    if (!client.Connect())
        return false;
    client.SendBody(BusTestClient::ModuleReset(1, 3));
    KeyFaceBoard board;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!board.Shows(key, text) && std::chrono::steady_clock::now() < end)
    {
        std::string body;
        if (client.ReadBody(body, 100))
            board.ApplyBody(body);
    }
    shown = board.Top(key);
    return board.Shows(key, text);
}

void PickSource(DialogProbe& picker, const std::string& group, const std::string& device)
{
    for (const auto& [list, text] : {std::pair{CSrcDstSelectDlg::kGroups, group}, {CSrcDstSelectDlg::kDevices, device}})
    {
        auto* widget = picker.Find<QListWidget>(list);
        const QList<QListWidgetItem*> items = widget->findItems(QString::fromStdString(text), Qt::MatchExactly);
        if (items.isEmpty())
        {
            picker.Click(IDCANCEL);
            FAIL() << "the picker offers no " << text;
        }
        widget->setCurrentItem(items.front());
    }
    picker.Click(IDOK);
}

// The sample's QJ32 panel opened from the overview: its first key gets
// another source, Save, Simulate; the real zebqj and QJ32 emulator, started
// by the editor on loopback, show the key's new name.
TEST(QJSimulationJourney, AKeyGivenAnotherSourceShowsItsNewNameOnTheSimulatedPanel)
{
    BusPortLock portLock;
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    journey.InstallSimulator();
    ASSERT_TRUE(journey.DoubleClickDevice(CSampleInstallation::kPanel));
    CZEBQJDlg* dialog = journey.View().QJPanelDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(journey.Settle([&] { return dialog->isVisible(); }));
    ASSERT_EQ(dialog->ButtonsGrid().GetItemText(1, 2), "CAM    1") << "the sample's first key";

    dialog->SelectKeyRows(1, 1);
    DialogProbe::WhenModalShown([](DialogProbe& picker) { PickSource(picker, "VTR", "VTR    1"); });
    DialogProbe(dialog->ButtonSheet().DefaultPage()).Click(CDefaultAttrbPage::kDevice);
    ASSERT_TRUE(journey.Settle([&] { return dialog->ButtonsGrid().GetItemText(1, 2) == "VTR    1"; }))
        << dialog->ButtonsGrid().GetItemText(1, 2);
    DialogProbe(*dialog).Click(CZEBQJDlg::kSave);
    DialogProbe(*dialog).Click(CZEBQJDlg::kSimulate);
    Screenshot(journey.Frame(), "JourneyQJSimulation.png");

    std::string shown;
    EXPECT_TRUE(PanelShows(0, "VTR    1", shown)) << "the first key shows: " << shown << journey.MessageTexts();
}

// The sample's QJ32 panel opened from the overview and simulated as it is
// stored; the emulator's process, which the editor started.
class SimulatedSamplePanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        journey.InstallSimulator();
        ASSERT_TRUE(journey.DoubleClickDevice(CSampleInstallation::kPanel));
        dialog = journey.View().QJPanelDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(journey.Settle([&] { return dialog->isVisible(); }));
        DialogProbe(*dialog).Click(CZEBQJDlg::kSimulate);
        emulator = dialog->Simulation().EmulatorPid("QJ32PanelEmulator");
        ASSERT_GT(emulator, 0) << journey.MessageTexts();
        ASSERT_GT(dialog->Simulation().FirmwarePid(), 0) << journey.MessageTexts();
    }

    // The process has ended and was reaped.
    static bool Gone(pid_t pid) { return kill(pid, 0) != 0; }

    BusPortLock portLock;
    EditorJourney journey;
    CZEBQJDlg* dialog = nullptr;
    pid_t emulator = 0;
};

// The sample's controller has no known address ("0.0.0.0"): the simulated
// panel is pointed at the address the environment names instead.
TEST_F(SimulatedSamplePanel, TalksToTheControllerAddressOfTheEnvironment)
{
    const std::string top = ReadWholeFile(QJSimulationLauncher::SimulatorFolder() + "flashFilePanelTop.dat");
    ASSERT_GE(top.size(), 137u);
    int quad[4] = {-1, -1, -1, -1};
    ASSERT_EQ(std::sscanf(top.c_str() + 116, "%d.%d.%d.%d", &quad[0], &quad[1], &quad[2], &quad[3]), 4)
        << top.c_str() + 116;
    EXPECT_EQ(std::vector<int>(quad, quad + 4), (std::vector<int>{127, 0, 0, 1}))
        << "the panel's controller address is " << top.c_str() + 116;
}

// Cancel on the panel's tab ends the simulation with it: no emulator is
// left above the editor with nothing to close it by.
TEST_F(SimulatedSamplePanel, EndsWhenThePanelsTabIsCancelled)
{
    const pid_t firmware = dialog->Simulation().FirmwarePid();
    DialogProbe(*dialog).Click(IDCANCEL);

    EXPECT_TRUE(journey.Settle([&] { return Gone(emulator) && Gone(firmware); }))
        << "the emulator or zebqj still runs" << journey.MessageTexts();
}

} // namespace
