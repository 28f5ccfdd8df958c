#include "PushedFiles.h"
#include "RouterLinkFixture.h"
#include "TestFiles.h"
#include "ZebqjProcess.h"

#include "deviceData.h"
#include "flashdata.h"
#include "panelConfig.h"
#include "routerInterface.h"

#include <regex>
#include <string>

namespace
{

using C = ControllerStandIn;
constexpr int kLoma = 18;

// Menu data from a configuration whose destination 5 ("MON1") has every
// level, as have the sources 1 ("CAM1") and 2 ("VTR-LONG").
class RouterTakeTest : public RouterLinkFixture
{
protected:
    void PrepareFolder() override
    {
        std::string text = ReadWholeFile(pushed_files::ConfigFixture("alltypes.conf"));
        // Opens the mask behind M1 and C1 to ffff, so that the masks the tests ask for reach the
        // frame uncut.
        text = std::regex_replace(text, std::regex("\"M1\", 0001"), "\"M1\", ffff");
        text = std::regex_replace(text, std::regex("\"C1\", 0009"), "\"C1\", ffff");
        WriteWholeFile(dir_.File("levels.conf"), text);
        ASSERT_EQ(ZebqjProcess(dir_.Path()).Configure({"program", "levels.conf"}), 0);
        PanelConfig_ReadDataStructure();
        FlashReadConfig(0);
        MenuDataArraysAllocate();
        ASSERT_EQ(MenuDataVerify(), 0);
        ASSERT_EQ(MenuDataInit(), 1);
    }

    void SetUp() override
    {
        RouterLinkFixture::SetUp();
        ASSERT_TRUE(WaitRegistered());
    }

    void TearDown() override
    {
        RouterLinkFixture::TearDown();
        // The router stops first, so no router pass runs once the menu data is shut down.
        MenuDataShutdown();
    }

    std::vector<C::Message> TakesWhen(size_t count)
    {
        EXPECT_TRUE(PumpUntil([&] { return controller_.MessagesOf(kLoma, 0).size() >= count; }, 3000));
        // The extra 100 ms let a surplus take arrive, so that the callers' exact count can fail on
        // it.
        PumpFor(100);
        return controller_.MessagesOf(kLoma, 0);
    }

    static C::Bytes Take(uint16_t source, uint16_t destination, uint32_t levels)
    {
        // The source precedes the destination here, the reverse of ROUTER_SEND_Take: a call with
        // (5, 1, 0x0005) is expected as Take(1, 5, 0x0005).
        return C::Frame(kLoma, 0, C::BE16(source) + C::BE16(destination) + C::BE32(levels));
    }
};

TEST_F(RouterTakeTest, TakeGoesOnTheLevelsBothDevicesHaveAndTheStatusFollows)
{
    EXPECT_EQ(ROUTER_SEND_Take(5, 1, 0x0005), 1);
    EXPECT_EQ(ROUTER_SEND_Take(5, 99, 0), 0); // an unknown source has no levels
    EXPECT_EQ(ROUTER_SEND_Take(77, 1, 0), 0); // nor an unknown destination
    auto takes = TakesWhen(1);
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(takes[0].bytes, Take(1, 5, 0x0005));

    // The stand-in router makes the crosspoint and reports it.
    ASSERT_TRUE(PumpUntil(
        []
        {
            uint16_t s[16];
            ROUTER_Status(5, s);
            // Mask 0x0005 is bits 0 and 2, so level 2 turns to source 1 while level 1 stays at
            // 0xFFFF.
            return s[2] == 1;
        },
        3000));
    uint16_t sources[16];
    ROUTER_Status(5, sources);
    EXPECT_EQ(sources[0], 1);
    EXPECT_EQ(sources[1], 0xFFFF);
    uint16_t last[16];
    ROUTER_StatusSrcLast(5, last);
    EXPECT_EQ(last[0], 0xFFFF); // saved on the taken levels only, from what was known then
    EXPECT_EQ(last[1], 0xFFFF);
}

TEST_F(RouterTakeTest, PreviousSourceTakesEachEarlierSourceBackOnItsLevels)
{
    controller_.Send(C::Frame(kLoma, 95, C::BE16(1) + C::BE16(5) + C::BE32(0x3)));
    controller_.Send(C::Frame(kLoma, 95, C::BE16(2) + C::BE16(5) + C::BE32(0x4)));
    ASSERT_TRUE(PumpUntil(
        []
        {
            uint16_t s[16];
            ROUTER_Status(5, s);
            return s[2] == 2;
        },
        3000));
    // Before this take, levels 0 and 1 carry source 1 and level 2 carries source 2. Those become
    // the last sources, and level 3, outside mask 0x7, stays 0xFFFF.
    ASSERT_EQ(ROUTER_SEND_Take(5, 2, 0x7), 1);
    uint16_t last[16];
    ROUTER_StatusSrcLast(5, last);
    EXPECT_EQ(last[0], 1);
    EXPECT_EQ(last[1], 1);
    EXPECT_EQ(last[2], 2);
    EXPECT_EQ(last[3], 0xFFFF);

    ASSERT_EQ(ROUTER_PreviousSource(5), 0);
    auto takes = TakesWhen(3);
    // Index 0 is the new take; the other two restore one earlier source each, with the levels of
    // source 1 joined in mask 0x3.
    ASSERT_EQ(takes.size(), 3u);
    EXPECT_EQ(takes[1].bytes, Take(1, 5, 0x3));
    EXPECT_EQ(takes[2].bytes, Take(2, 5, 0x4));
}

} // namespace
