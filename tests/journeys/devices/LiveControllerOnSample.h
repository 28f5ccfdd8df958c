#pragma once

#include "CActiveDevView.h"
#include "CMainFrame.h"
#include "CTreeCtrlBar.h"
#include "CVarcApp.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "DlgProgDevStatus.h"
#include "EditorJourney.h"
#include "FixedLiveDeviceLists.h"
#include "NameServiceList.h"
#include "ProgMultiColListBox.h"
#include "TransferControllerStandIn.h"

#include <QMenu>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The editor started on the sample installation (EditorJourney) with the
// sample's controller "JR4" on line and the panels a test names: the
// discovery list and the controller's name service report them, and the
// controller's transfer service is the stand-in on loopback. The
// program's device manager reports to the working view's status panel.
class LiveControllerOnSample : public ::testing::Test
{
protected:
    struct LivePanel
    {
        std::string name;
        int nodeId;
        std::string model;
    };

    void SetUp() override
    {
        ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
        journey.ShowDialogs();
        journey.Frame().resize(1400, 900);
        programNames_ = journey.App().nmsThread;
    }

    void TearDown() override { journey.App().nmsThread = programNames_; }

    // Brings the controller and the panels on line.
    void GoLive(const std::vector<LivePanel>& panels)
    {
        Document().mountPath = "127.0.0.1:/c/qvl";
        lists.discovered = {FixedLiveDeviceLists::Entry("JR4", "JR4-REV-02", 1, 1, "127.0.0.1", controller.Port(), 1)};
        DiscoveryStandIn::Device listedController = NameServiceList::Device("JR4", 1, "JR4-REV-02", 1);
        listedController.configPort = controller.Port();
        std::vector<DiscoveryStandIn::Device> listed = {listedController};
        for (const LivePanel& panel : panels)
        {
            const int type = Document().dataStore.GetDeviceType(panel.name);
            lists.discovered.push_back(
                FixedLiveDeviceLists::Entry(panel.name, panel.model, type, 1, "127.0.0.1", 0, panel.nodeId));
            listed.push_back(NameServiceList::Device(panel.name, panel.nodeId, panel.model, type));
        }
        lists.nameService = lists.discovered;
        names.Connect();
        names.Send(listed);
        journey.App().nmsThread = &names.names;
        Pane().copyDiscoveryList = [this](CActiveDeviceList& list)
        {
            list.Reset();
            list.AddDevice("JR4", "127.0.0.1", 1, controller.Port(), names.peer.Port(), 1, 1, 1, 0, "JR4-REV-02", 0);
        };
        Pane().RefreshTree();
        messagesBefore_ = journey.Messages().Texts().size();
    }

    CVarcDoc& Document() { return journey.Document(); }
    CMainFrame& Frame() { return journey.Frame(); }
    CWorkingView& View() { return journey.View(); }

    CActiveDevView& Pane()
    {
        return *dynamic_cast<CActiveDevView*>(Frame().Bar(CPaneVisibility::kActiveDevices).GetTreeView());
    }

    // Right-clicks the device's item in the Active Devices pane, as the
    // user opens its menu, and closes the menu again.
    void OpenActiveDeviceMenu(const std::string& device)
    {
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItem* found :
             Pane().Tree().findItems(QString::fromStdString(device), Qt::MatchStartsWith | Qt::MatchRecursive))
            item = item == nullptr && found->childCount() == 0 ? found : item;
        ASSERT_NE(item, nullptr) << device;
        ASSERT_TRUE(Pane().OnRightButton(item, QPoint()));
        Pane().ContextMenu()->hide();
    }

    DlgProgDevStatus& StatusPanel()
    {
        return *dynamic_cast<DlgProgDevStatus*>(View().PageForMode("viewprogdev")->Window());
    }

    // A row for the device's request that the controller's reports
    // brought to completion.
    bool HasCompletedRow(const std::string& device)
    {
        const auto& rows = StatusPanel().DeviceList().Rows().Rows();
        return std::any_of(rows.begin(), rows.end(),
                           [&](const auto& row) { return row.texts[0] == device && row.texts[2] == "Completed"; });
    }

    // The message boxes shown since the devices came on line.
    std::vector<std::string> NewMessages()
    {
        const std::vector<std::string> texts = journey.Messages().Texts();
        return std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(messagesBefore_), texts.end());
    }

    EditorJourney journey;
    TransferControllerStandIn controller{(journey.Folder().Path() / "root").string()};
    FixedLiveDeviceLists lists;
    NameServiceList names;

private:
    MgrNms* programNames_ = nullptr;
    std::size_t messagesBefore_ = 0;
};
