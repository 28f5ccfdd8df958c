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
#include "Screenshot.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <chrono>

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

} // namespace
