/*
 * Runs the two device description dialogs through the dialog service, as an opener in the program
 * does with RunDialog and an argument record. The fixture installs the runners before each test
 * and empties the shared description list afterwards. The tests check that the record reaches the
 * controls, and that an edit comes back in both the record and the shared list.
 */
#include "CEditDeviceDescDlg.h"
#include "CQtDialogService.h"
#include "CTargetDescDlg.h"
#include "CVarcAppData.h"
#include "DeviceDescriptionRunners.h"
#include "DialogProbe.h"
#include "DialogService.h"
#include "MessageBox.h"
#include "EditDeviceDescArgs.h"
#include "TargetDescArgs.h"

#include <gtest/gtest.h>

namespace
{

class DeviceDescriptionRunnersTest : public ::testing::Test
{
protected:
    DeviceDescriptionRunnersTest() { InstallDeviceDescriptionRunners(service); }
    // The list belongs to the application data, not to the fixture, so entries left in it would be
    // seen by later tests. The destructor runs even when a test has failed.
    ~DeviceDescriptionRunnersTest() override { TheAppData().deviceDescriptions.clear(); }

    CQtDialogService service;
};

} // namespace

TEST_F(DeviceDescriptionRunnersTest, TheTargetDescriptionShowsTheRecord)
{
    TargetDescArgs args;
    args.name = "P1";
    args.address = "127.0.0.3";
    args.port = 5590;
    args.model = "KOR-32";
    // The node id is a number in the record and is expected as the text "12" in its control.
    args.nodeId = 12;
    args.description = "Studio desk";
    args.updateRequest = "Yes";
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Text(CTargetDescDlg::kName), "P1");
            EXPECT_EQ(modal.Text(CTargetDescDlg::kAddress), "127.0.0.3");
            EXPECT_EQ(modal.Text(CTargetDescDlg::kNodeId), "12");
            EXPECT_EQ(modal.Text(CTargetDescDlg::kDescription), "Studio desk");
            EXPECT_EQ(modal.Text(CTargetDescDlg::kUpdateRequest), "Yes");
            modal.Click(IDOK);
        });
    EXPECT_EQ(RunDialog(args), IDOK);
}

TEST_F(DeviceDescriptionRunnersTest, AnEditedDescriptionReachesTheListAndTheOpener)
{
    // Two devices, so that the test can tell an update of the edited entry from one that touches
    // its neighbour.
    TheAppData().deviceDescriptions = {{0, "P1", "KOR-32", "old", "STUDIO", 0, 0},
                                       {1, "P2", "ZEB-48", "other", "HALL", 0, 0}};
    EditDeviceDescArgs args{TheAppData().deviceDescriptions[0]};
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            modal.Edit(CEditDeviceDescDlg::kDescription, "new words");
            modal.Click(IDOK);
        });
    EXPECT_EQ(RunDialog(args), IDOK);
    EXPECT_EQ(args.entry.description, "new words");
    // OK also records why the entry changed, not just the new words.
    EXPECT_EQ(args.entry.updateReason, CEditDeviceDescDlg::kUserRequested);
    EXPECT_EQ(TheAppData().deviceDescriptions[0].description, "new words");
    EXPECT_EQ(TheAppData().deviceDescriptions[1].description, "other");

    EditDeviceDescArgs cancelled{TheAppData().deviceDescriptions[1]};
    DialogProbe::WhenModalShown(
        [](DialogProbe& modal)
        {
            modal.Edit(CEditDeviceDescDlg::kDescription, "dropped");
            modal.Click(IDCANCEL);
        });
    // The second entry is edited on screen and then cancelled, so the shared list must still hold
    // its old text.
    EXPECT_EQ(RunDialog(cancelled), IDCANCEL);
    EXPECT_EQ(TheAppData().deviceDescriptions[1].description, "other");
}
