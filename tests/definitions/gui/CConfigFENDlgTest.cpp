#include "CConfigFENDlg.h"

#include "CFenConfigurator.h"
#include "CNewFENDeviceDlg.h"
#include "CQtDialogService.h"
#include "ConfigFENArgs.h"
#include "ConfiguratorStandInFolder.h"
#include "DefinitionDialogRunners.h"
#include "DialogProbe.h"
#include "ExportModelFixture.h"
#include "Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{

// On line: chassis GX1 and panel P1; configured: panel file Q1.
class CConfigFENDlgTest : public ExportModelFixture
{
protected:
    void SetUp() override
    {
        // The base class comes first because the lines below, and the configurator at the end,
        // work on its document.
        ExportModelFixture::SetUp();
        document->addresses.broadcastAddress = "127.0.0.1";
        StoreController();
        // The type number after the two ports decides the group: 3 puts GX1 under Chassis, and 2
        // puts P1 under Panels.
        devices.AddDevice("GX1", "127.0.0.3", 7, 6000, 6001, 3, 0, 2, 0, "PL2020 REV A", 0);
        devices.AddDevice("P1", "127.0.0.4", 8, 6002, 6003, 2, 0, 2, 0, "FEN40 REV A", 0);
        // An empty file is enough, as the tree takes the device name from the file name and the
        // group from the extension: conffen for panels, confgx for chassis.
        WriteWholeFile(StoreFile("Q1.conffen"), "");
        configurator = std::make_unique<CFenConfigurator>(*document);
    }

    std::string StoreFile(const std::string& name) { return ResolvePath(document->dataStore.GetDirectory() + name); }

    std::unique_ptr<CConfigFENDlg> OpenDialog()
    {
        // The callback returns a copy of the list as it is at the time of the call, so a device
        // added later can be seen on a refresh.
        auto dialog = std::make_unique<CConfigFENDlg>(*configurator, [this] { return devices; });
        dialog->Create();
        // The tree belongs to the dialog, so this pointer is good only while the returned dialog
        // lives.
        tree = DialogProbe(*dialog).Find<QTreeWidget>(CConfigFENDlg::kTree);
        return dialog;
    }

    // Child 0 of the single root is Chassis and child 1 is Panels.
    QTreeWidgetItem* Group(int index) { return tree->topLevelItem(0)->child(index); }

    // Emits the signal directly, so the item needs no place on the screen and no mouse events are
    // involved.
    void DoubleClick(QTreeWidgetItem* item) { Q_EMIT tree->itemDoubleClicked(item, 0); }

    CActiveDeviceList devices;
    std::unique_ptr<CFenConfigurator> configurator;
    // The path comes from the base class, whose members are built before this one.
    ConfiguratorStandInFolder tools{dir.Path() / "tools"};
    QTreeWidget* tree = nullptr;
};

std::vector<QString> ChildTexts(const QTreeWidgetItem* item)
{
    std::vector<QString> texts;
    for (int child = 0; child < item->childCount(); ++child)
        texts.push_back(item->child(child)->text(0));
    return texts;
}

TEST_F(CConfigFENDlgTest, TreeListsOnLineAndConfiguredDevicesAndSelectionShowsDetails)
{
    auto dialog = OpenDialog();
    EXPECT_EQ(dialog->windowTitle(), "Configure FEN Controls");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Master Control Devices");
    EXPECT_EQ(ChildTexts(tree->topLevelItem(0)), (std::vector<QString>{"Chassis", "Panels"}));
    EXPECT_EQ(ChildTexts(Group(0)), (std::vector<QString>{"GX1( PL2020 REV A )", "New Chassis"}));
    // Devices on line come first with their model in brackets, then configured ones by bare name,
    // then the entry for a new device. Later tests pick children by these positions.
    EXPECT_EQ(ChildTexts(Group(1)), (std::vector<QString>{"P1( FEN40 REV A )", "Q1", "New Panel"}));
    DialogProbe probe(*dialog);
    tree->setCurrentItem(Group(1)->child(0));
    const std::vector<std::string> shown = {probe.Text(CConfigFENDlg::kName),    probe.Text(CConfigFENDlg::kFamily),
                                            probe.Text(CConfigFENDlg::kAddress), probe.Text(CConfigFENDlg::kPort),
                                            probe.Text(CConfigFENDlg::kModel),   probe.Text(CConfigFENDlg::kType),
                                            probe.Text(CConfigFENDlg::kLomaId)};
    EXPECT_EQ(shown, (std::vector<std::string>{"P1", "Master Control", "127.0.0.4", "6002", "FEN40 REV A", "2", "8"}));
    // Q1 is known only from its file, so it has a name but no address. A group node clears the
    // name as well.
    tree->setCurrentItem(Group(1)->child(1));
    EXPECT_EQ(probe.Text(CConfigFENDlg::kName), "Q1");
    EXPECT_EQ(probe.Text(CConfigFENDlg::kAddress), "");
    tree->setCurrentItem(Group(1));
    EXPECT_EQ(probe.Text(CConfigFENDlg::kName), "");
}

TEST_F(CConfigFENDlgTest, RefreshReadsTheDevicesAndFilesAgain)
{
    auto dialog = OpenDialog();
    // The file and the device are both added after the tree was built. GX2 comes after GX3 in the
    // result because configured files follow the devices on line.
    WriteWholeFile(StoreFile("GX2.confgx"), "");
    devices.AddDevice("GX3", "127.0.0.5", 9, 6004, 6005, 3, 0, 2, 0, "PL2020 REV A", 0);
    DialogProbe(*dialog).Click(CConfigFENDlg::kRefresh);
    EXPECT_EQ(ChildTexts(Group(0)),
              (std::vector<QString>{"GX1( PL2020 REV A )", "GX3( PL2020 REV A )", "GX2", "New Chassis"}));
}

TEST_F(CConfigFENDlgTest, DoubleClickOnAConfiguredPanelStartsItsConfiguratorWithUnknownModel)
{
    auto dialog = OpenDialog();
    // The root and the group nodes are no devices, so a double click on them must start nothing.
    // This is checked before the real start, since afterwards the two could not be told apart.
    DoubleClick(tree->topLevelItem(0));
    DoubleClick(Group(1));
    EXPECT_FALSE(tools.Started());
    DoubleClick(Group(1)->child(1));
    const std::vector<std::string> arguments = tools.WaitForArguments();
    ASSERT_EQ(arguments.size(), 9u);
    EXPECT_EQ(arguments[0], tools.Program("FENConfig"));
    EXPECT_EQ(arguments[2], "Q1");
    EXPECT_EQ(arguments[6], "Unknown");
}

TEST_F(CConfigFENDlgTest, NewPanelDialogRefusesUntilNameAndModelAreNewThenStartsIt)
{
    auto dialog = OpenDialog();
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Dialog().windowTitle(), "New Device");
            EXPECT_EQ(modal.Text(CNewFENDeviceDlg::kType), "Panel");
            auto* models = modal.Find<QComboBox>(CNewFENDeviceDlg::kModel);
            ASSERT_EQ(models->count(), 4);
            EXPECT_EQ(models->itemText(0), "Chassis GX400 REV A");
            EXPECT_EQ(models->itemText(3), "Proc GX400_P REV A");
            // Each OK meets the next check in turn: blank name, no model, then a device that
            // exists. P1 with FEN40 REV A is refused because that pair is on line, while P1 with
            // HUF400 REV A is accepted, so a name alone does not make a clash.
            modal.Click(IDOK);
            modal.Edit(CNewFENDeviceDlg::kName, "P1");
            modal.Click(IDOK);
            models->setCurrentText("FEN40 REV A");
            modal.Click(IDOK);
            EXPECT_EQ(modal.Text(CNewFENDeviceDlg::kName), "P1") << "the taken name stays to be mended";
            // The refused name is left selected, so typing replaces it.
            EXPECT_EQ(modal.Find<QLineEdit>(CNewFENDeviceDlg::kName)->selectedText(), "P1");
            models->setCurrentText("HUF400 REV A");
            modal.Click(IDOK);
        });
    DoubleClick(Group(1)->child(2));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"Device name can not be blank", "Please select a device model",
                                        "this device name already exists"}));
    const std::vector<std::string> arguments = tools.WaitForArguments();
    ASSERT_EQ(arguments.size(), 9u);
    EXPECT_EQ(arguments[0], tools.Program("FENConfig"));
    EXPECT_EQ(arguments[2], "P1");
    EXPECT_EQ(arguments[6], "HUF400 REV A");
    // The tree is not rebuilt.
    EXPECT_EQ(Group(1)->childCount(), 3);
}

TEST_F(CConfigFENDlgTest, CancelledNewChassisStartsNothing)
{
    auto dialog = OpenDialog();
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Text(CNewFENDeviceDlg::kType), "Chassis");
            EXPECT_EQ(modal.Find<QComboBox>(CNewFENDeviceDlg::kModel)->count(), 1);
            modal.Click(IDCANCEL);
        });
    // GX1 is the only chassis, so child 1 is the entry for a new one.
    DoubleClick(Group(0)->child(1));
    EXPECT_FALSE(tools.Started());
}

TEST_F(CConfigFENDlgTest, RunnerOpensTheDialogOnTheDocument)
{
    CQtDialogService service;
    InstallDefinitionDialogRunners(service);
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            auto* shown = modal.Find<QTreeWidget>(CConfigFENDlg::kTree);
            // P1 is missing here because the runner builds its own dialog and does not get the
            // fixture's device list; Q1 comes from the document's folder.
            EXPECT_EQ(ChildTexts(shown->topLevelItem(0)->child(1)), (std::vector<QString>{"Q1", "New Panel"}));
            modal.Click(IDOK);
        });
    ConfigFENArgs args;
    EXPECT_EQ(RunDialog(args), IDOK);
}

TEST_F(CConfigFENDlgTest, Screenshot)
{
    auto dialog = OpenDialog();
    tree->setCurrentItem(Group(0)->child(0));
    EXPECT_GT(Screenshot(*dialog, "MasterControlDialog.png").width(), 400);
    // Empty groups mean that no name is taken. They are declared before the dialog and so outlive
    // it.
    const MasterControlTree::Groups shown;
    CNewFENDeviceDlg newDevice(FenDeviceKind::Panel, shown);
    newDevice.name = "P2";
    newDevice.Create();
    DialogProbe(newDevice).Find<QComboBox>(CNewFENDeviceDlg::kModel)->setCurrentIndex(1);
    EXPECT_GT(Screenshot(newDevice, "NewMasterControlDevice.png").width(), 300);
}

} // namespace
