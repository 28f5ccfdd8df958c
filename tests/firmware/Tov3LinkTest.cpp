#include "RouterLinkFixture.h"

#include "panelBackgroundSystemStatus.h"
#include "router-tov3.h"
#include "routerInterface.h"

#include <chrono>
#include <vector>

namespace {

using C = ControllerStandIn;
using std::chrono::milliseconds;

TEST_F(RouterLinkFixture, TheFirstMessagesAreVerbosityThenRegistration)
{
    ASSERT_TRUE(WaitRegistered());
    const auto messages = controller_.Messages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0].bytes, C::Frame(4, 0, C::BE16(2)));
    EXPECT_EQ(messages[1].bytes.size(), 154u);
    EXPECT_EQ(messages[1].Data().substr(4, 16), std::string("ZEBQJ_SIMULATOR") + '\0');
    EXPECT_TRUE(PnlBgrndSystemStatus_Router_ActiveGet());
}

// Pings every 7.5 s while the controller says nothing; after 30 s of
// silence the link is dropped and made again at once.
TEST_F(RouterLinkFixture, SilentControllerGetsPingsThenTheLinkIsRemade)
{
    controller_.SetSilent(true);
    ASSERT_TRUE(WaitRegistered());
    const auto connected = controller_.AcceptTimes().at(0);
    ASSERT_TRUE(PumpUntil([&] { return controller_.AcceptTimes().size() >= 2; }, 40000));
    const auto reconnected = controller_.AcceptTimes().at(1);
    EXPECT_GE(reconnected - connected, milliseconds(29900));
    EXPECT_LE(reconnected - connected, milliseconds(34000));

    std::vector<C::Clock::time_point> pings;
    for (const C::Message& ping : controller_.MessagesOf(3, 254))
        if (ping.connection == 1)
            pings.push_back(ping.at);
    // At 7.5, 15 and 22.5 s, and the one due at 30 s races the drop.
    ASSERT_GE(pings.size(), 3u);
    ASSERT_LE(pings.size(), 4u);
    auto previous = connected;
    for (auto ping : pings) {
        EXPECT_GE(ping - previous, milliseconds(7400));
        EXPECT_LE(ping - previous, milliseconds(9000));
        previous = ping;
    }
    ASSERT_TRUE(WaitRegistered(2));
}

TEST_F(RouterLinkFixture, AnsweredPingsKeepTheLinkUp)
{
    ASSERT_TRUE(WaitRegistered());
    PumpFor(16000);
    EXPECT_EQ(controller_.MessagesOf(3, 254).size(), 2u);
    EXPECT_EQ(controller_.AcceptTimes().size(), 1u);
}

TEST_F(RouterLinkFixture, ClosedConnectionIsRemadeAtOnce)
{
    ASSERT_TRUE(WaitRegistered());
    controller_.CloseConnection();
    ASSERT_TRUE(PumpUntil([] { return !PnlBgrndSystemStatus_Router_ActiveGet(); }, 3000));
    const auto dropped = C::Clock::now();
    ASSERT_TRUE(WaitRegistered(2, 3000));
    EXPECT_LE(C::Clock::now() - dropped, milliseconds(1500));
    EXPECT_TRUE(PnlBgrndSystemStatus_Router_ActiveGet());
}

// Nothing listening: each refused attempt is followed by a 3 s pause.
TEST_F(RouterLinkFixture, RefusedConnectsAreRetriedEveryThreeSeconds)
{
    ASSERT_TRUE(WaitRegistered());
    controller_.StopListening();
    controller_.CloseConnection();
    std::vector<C::Clock::time_point> attempts;
    int16_t previous = -1;
    PumpUntil(
        [&] {
            int16_t state = TOV3ClientGet()->state;
            if (state == TOV3_STATE_WAIT && previous != TOV3_STATE_WAIT)
                attempts.push_back(C::Clock::now());
            previous = state;
            return attempts.size() >= 3;
        },
        12000);
    ASSERT_EQ(attempts.size(), 3u);
    for (size_t i = 1; i < attempts.size(); i++) {
        EXPECT_GE(attempts[i] - attempts[i - 1], milliseconds(3000));
        EXPECT_LE(attempts[i] - attempts[i - 1], milliseconds(4000));
    }
    EXPECT_FALSE(PnlBgrndSystemStatus_Router_ActiveGet());
}

}  // namespace
