#include "BusPortLock.h"
#include "BusTestClient.h"
#include "TestTempDir.h"
#include "can-network.h"
#include "canInterface.h"
#include "menuManager.h"
#include "panelConfig.h"
#include "zebqj.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{

// The main loop driven step by step inside the test, in a folder of its
// own, with the bus server open.
class MainLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(chdir(dir_.Path().c_str()), 0);
        InitVariables();
        GlobalDataInitialize();
        canFD = CANInit();
    }

    void TearDown() override
    {
        CANShutdown();
        MenuManagerShutdown();
        // The command-line panel type outlives a test in this process.
        globalFrontPanelType = -1;
        chdir("/");
    }

    // Steps through whole passes until the state comes round again.
    int Pass(int state)
    {
        const int start = state;
        do
        {
            state = ZEBQJ_StateStep(state, &busy_);
        } while (state != start && state != MAIN_RESTART && state >= 0);
        return state;
    }

    BusPortLock portLock_;
    TestTempDir dir_;
    BusTestClient client_;
    uint16_t busy_ = 0;
};

TEST_F(MainLoopTest, ReprogrammedPanelRestartsWithClientsKeptAndTheTypeOptionInForce)
{
    globalFrontPanelType = 2;
    ASSERT_EQ(ZEBQJ_StateStep(MAIN_INIT, &busy_), MAIN_SELECT);
    EXPECT_EQ(MenuManagerModelGet()->activeButtons, 80);
    ASSERT_TRUE(client_.Connect());
    for (int i = 0; i < 100 && !CANNET_ClientsGet()[0].active; i++)
        Pass(MAIN_SELECT);
    ASSERT_TRUE(CANNET_ClientsGet()[0].active);
    globalDebugLevel_1 = 0x1f;
    globalPanelReprogrammed = 1;

    ASSERT_EQ(Pass(MAIN_SELECT), MAIN_RESTART);
    EXPECT_EQ(ZEBQJ_StateStep(MAIN_RESTART, &busy_), MAIN_SELECT);
    EXPECT_EQ(globalPanelReprogrammed, 0);
    EXPECT_EQ(globalDebugLevel_1, 0u);
    EXPECT_EQ(globalFrontPanelType, 2);
    EXPECT_EQ(PanelConfig_GetFrontPanelType(), 2u);
    EXPECT_EQ(MenuManagerModelGet()->activeButtons, 80);
    const std::string rollCall = BusTestClient::Bytes({11, 5, 0, 2, 60, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(client_.ReadRecordsThrough(rollCall, 2000), std::vector<std::string>{rollCall});
    EXPECT_TRUE(CANNET_ClientsGet()[0].active);
}

TEST_F(MainLoopTest, ModuleResetIsRedrawnInTheSamePass)
{
    ASSERT_EQ(ZEBQJ_StateStep(MAIN_INIT, &busy_), MAIN_SELECT);
    ASSERT_TRUE(client_.Connect());
    for (int i = 0; i < 100 && !CANNET_ClientsGet()[0].active; i++)
        Pass(MAIN_SELECT);
    client_.SendBody(BusTestClient::ModuleReset(1, 3));
    std::vector<std::string> records;
    for (int i = 0; i < 100 && records.empty(); i++)
    {
        Pass(MAIN_SELECT);
        records = client_.ReadRecordsFor(0);
    }
    // Clear, revision, 38 map records, intensity, then the first burst of
    // the full redraw: 24 keys of 4 records.
    ASSERT_EQ(records.size(), 1u + 1 + 38 + 1 + 24 * 4);
    EXPECT_EQ(records[41][1], 65);
    EXPECT_EQ(uint8_t(records[41][7]), 0x80);
    EXPECT_EQ(busy_ & 8, 8);
}

} // namespace
