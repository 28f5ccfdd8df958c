#include "CRenameDeviceDLG.h"
#include "CTCAD.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "LiveControllerOnSample.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The sample's controller "JR4" and a KOR-32 "DESK" on line.
class LiveRenameTest : public LiveControllerOnSample
{
protected:
    void SetUp() override
    {
        LiveControllerOnSample::SetUp();
        GoLive({{"DESK", 21, "KOR-32"}});
    }

    // Right-clicks the device in the pane and picks Rename; the rename
    // dialog gets the new name and OK.
    void Rename(const std::string& device, const std::string& newName)
    {
        ASSERT_NO_FATAL_FAILURE(OpenActiveDeviceMenu(device));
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
};

} // namespace

TEST_F(LiveRenameTest, APanelRenamedInTheActiveDevicesPaneIsRenamedThroughTheController)
{
    Rename("DESK", "STUDIO");
    EXPECT_EQ(Command(), "/bin/zebconfig name STUDIO 21 kor KOR-32");
    EXPECT_TRUE(PumpUntil([&] { return HasCompletedRow("desk"); })) << "a status row for the request";
    EXPECT_TRUE(NewMessages().empty());
}

TEST_F(LiveRenameTest, TheControllerRenamedInTheActiveDevicesPaneGetsItsNewName)
{
    Rename("JR4", "CORE");
    EXPECT_EQ(Command(), "/bin/jr4config name CORE");
    EXPECT_TRUE(PumpUntil([&] { return HasCompletedRow("jr4"); }));
    EXPECT_TRUE(NewMessages().empty());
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
