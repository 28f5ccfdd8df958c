#include "CActiveDevView.h"
#include "CRenameDeviceDLG.h"
#include "CTCAD.h"
#include "CTreeCtrlBar.h"
#include "DialogProbe.h"
#include "DlgProgDevStatus.h"
#include "EditorOnSample.h"
#include "FixedLiveDeviceLists.h"
#include "NameServiceList.h"
#include "ProgMultiColListBox.h"
#include "TransferControllerStandIn.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

constexpr int kPanelNode = 21;

// The sample's controller "JR4" and a KOR-32 "DESK" on line: the discovery
// list and the controller's name service report them, and the controller's
// transfer service is the stand-in on loopback. The device manager runs
// and reports to the working view's status panel, as in the program.
class LiveRenameTest : public EditorOnSample
{
protected:
    void SetUp() override
    {
        EditorOnSample::SetUp();
        Document().mountPath = "127.0.0.1:/c/qvl";
        app.ConnectTransferThreads();
        ASSERT_TRUE(app.GetDeviceManager().Start());
        const CDeviceRecord controllerEntry =
            FixedLiveDeviceLists::Entry("JR4", "JR4-REV-02", 1, 1, "127.0.0.1", controller.Port(), 1);
        lists.discovered = {controllerEntry};
        DiscoveryStandIn::Device listedController = NameServiceList::Device("JR4", 1, "JR4-REV-02", 1);
        listedController.configPort = controller.Port();
        names.Connect();
        names.Send({listedController, NameServiceList::Device("DESK", kPanelNode, "KOR-32", 2)});
        app.nmsThread = &names.names;
        Pane().copyDiscoveryList = [this](CActiveDeviceList& list)
        {
            list.Reset();
            list.AddDevice("JR4", "127.0.0.1", 1, controller.Port(), names.peer.Port(), 1, 1, 1, 0, "JR4-REV-02", 0);
        };
        Pane().RefreshTree();
    }

    void TearDown() override
    {
        app.nmsThread = nullptr;
        app.GetDeviceManager().Stop(true);
        EditorOnSample::TearDown();
    }

    CActiveDevView& Pane()
    {
        return *dynamic_cast<CActiveDevView*>(Frame().Bar(CPaneVisibility::kActiveDevices).GetTreeView());
    }

    // Right-clicks the device in the pane and picks Rename; the rename
    // dialog gets the new name and OK.
    void Rename(const std::string& device, const std::string& newName)
    {
        QTreeWidgetItem* item = nullptr;
        for (QTreeWidgetItem* found :
             Pane().Tree().findItems(QString::fromStdString(device), Qt::MatchStartsWith | Qt::MatchRecursive))
            item = item == nullptr && found->childCount() == 0 ? found : item;
        ASSERT_NE(item, nullptr) << device;
        ASSERT_TRUE(Pane().OnRightButton(item, QPoint()));
        Pane().ContextMenu()->hide();
        DialogProbe::WhenModalShown(
            [newName](DialogProbe& dialog)
            {
                dialog.Find<QComboBox>(CRenameDeviceDLG::kNewName)->setEditText(QString::fromStdString(newName));
                dialog.Click(IDOK);
            });
        Pane().OnCommand(CActiveDevView::kRename);
    }

    // The controller's command line, without its job id, once it came.
    std::string Command()
    {
        EXPECT_TRUE(controller.WaitFor([&] { return !controller.CommandFiles().empty(); }));
        const std::vector<TransferControllerStandIn::CommandFile> files = controller.CommandFiles();
        return files.empty() ? std::string() : files.back().content.substr(0, files.back().content.rfind(" -id"));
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

    TransferControllerStandIn controller{(dir.Path() / "root").string()};
    FixedLiveDeviceLists lists;
    NameServiceList names;
};

} // namespace

TEST_F(LiveRenameTest, APanelRenamedInTheActiveDevicesPaneIsRenamedThroughTheController)
{
    Rename("DESK", "STUDIO");
    EXPECT_EQ(Command(), "/bin/zebconfig name STUDIO 21 kor KOR-32");
    EXPECT_TRUE(PumpUntil([&] { return HasCompletedRow("desk"); })) << "a status row for the request";
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(LiveRenameTest, TheControllerRenamedInTheActiveDevicesPaneGetsItsNewName)
{
    Rename("JR4", "CORE");
    EXPECT_EQ(Command(), "/bin/jr4config name CORE");
    EXPECT_TRUE(PumpUntil([&] { return HasCompletedRow("jr4"); }));
    EXPECT_TRUE(messages.Texts().empty());
}

// The status rows belong to the installation: opening a document (here
// the recent file) and File New clear them.
TEST_F(LiveRenameTest, FileOpenAndFileNewClearTheStatusRows)
{
    for (const char* command : {"id57616", "id57600"})
    {
        Document().mountPath = "127.0.0.1:/c/qvl";
        Rename("DESK", "STUDIO");
        ASSERT_TRUE(PumpUntil([&] { return HasCompletedRow("desk"); })) << command;
        QAction* item = nullptr;
        for (QAction* action : Frame().findChildren<QAction*>(command))
            item = action->isEnabled() ? action : item;
        ASSERT_NE(item, nullptr) << command;
        item->trigger();
        EXPECT_TRUE(StatusPanel().DeviceList().Rows().Rows().empty()) << command;
        EXPECT_TRUE(StatusPanel().Messages().empty()) << command;
    }
}
