/*
 * Checks that catalogue records refresh themselves from the device list of a discovery thread
 * object, which the test fills by hand. The fixture installs its lists as the process-wide source
 * and puts the previous one back afterwards, so that other tests don't see them.
 */
#include "CQnsData.h"
#include "MgrNms.h"
#include "QVConnectorThread.h"
#include "ThreadLiveDeviceLists.h"

#include <gtest/gtest.h>

namespace
{

class ThreadLiveDeviceListsTest : public ::testing::Test
{
protected:
    void SetUp() override { previous_ = SetLiveDeviceLists(&lists); }
    void TearDown() override { SetLiveDeviceLists(previous_); }

    QVConnectorThread discovery;
    const MgrNms* nameService = nullptr;
    ThreadLiveDeviceLists lists{discovery, nameService};

private:
    ILiveDeviceLists* previous_ = nullptr;
};

} // namespace

TEST_F(ThreadLiveDeviceListsTest, CatalogueRecordsRefreshFromTheDiscoveryList)
{
    CActiveDeviceList live;
    live.AddDevice("JR4", "127.0.0.2", 0, 5001, 5590, 1, 1, 1, 0, "PRE-DEFINED", 1);
    live.AddDevice("P1", "127.0.0.3", 9, 6000, 5590, 4, 1, 1, 0, "KOR-32", 0);
    discovery.SetActiveList(live);

    CQnsData controller;
    controller.SetName("JR4");
    controller.SetType(1);
    controller.SetModel("JR4-REV-02");
    ASSERT_EQ(controller.UpdateFromActiveList(), 1);
    // A controller keeps its own model although the live entry says PRE-DEFINED; the match doesn't
    // need equal models here.
    EXPECT_EQ(controller.GetModel(), "JR4-REV-02");
    EXPECT_EQ(controller.GetIpAddress(), "127.0.0.2");
    EXPECT_EQ(controller.GetConfigPort(), 5001);

    CQnsData panel;
    panel.SetName("P1");
    panel.SetType(4);
    panel.SetModel("KOR-32");
    ASSERT_EQ(panel.UpdateFromActiveList(), 1);
    EXPECT_EQ(panel.GetNodeId(), 9);

    CQnsData unknown;
    unknown.SetName("NONE");
    unknown.SetType(4);
    unknown.SetModel("KOR-32");
    EXPECT_EQ(unknown.UpdateFromActiveList(), 0);
    CDeviceRecord entry;
    // P1 is in the discovery list, but this lookup asks the name service, and that pointer is
    // null.
    EXPECT_FALSE(lists.FindNameServiceUnique("P1", "KOR-32", 4, entry));
}
