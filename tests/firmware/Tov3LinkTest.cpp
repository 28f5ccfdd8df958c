#include "RouterLinkFixture.h"

#include "panelBackgroundSystemStatus.h"
#include "router-tov3.h"
#include "routerInterface.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

namespace
{

using C = ControllerStandIn;
using std::chrono::milliseconds;

TEST_F(RouterLinkFixture, TheFirstMessagesAreVerbosityThenRegistration)
{
    ASSERT_TRUE(WaitRegistered());
    const auto messages = controller_.Messages();
    ASSERT_GE(messages.size(), 2u);
    // The expected frame is 4, 0, 2, 0, 0, 2, 0, 2: a six-byte header with checksum 2 and data
    // length 2, then the value 2, high byte first.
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
    // Pings on the second connection would spoil the count and the intervals, so those of the
    // first alone are kept.
    for (const C::Message& ping : controller_.MessagesOf(3, 254))
        if (ping.connection == 1)
            pings.push_back(ping.at);
    // At 7.5, 15 and 22.5 s, and the one due at 30 s races the drop.
    ASSERT_GE(pings.size(), 3u);
    ASSERT_LE(pings.size(), 4u);
    // The first interval runs from the accept, which holds the first ping to the same 7.5 s rule
    // as the later ones.
    auto previous = connected;
    for (auto ping : pings)
    {
        EXPECT_GE(ping - previous, milliseconds(7400));
        EXPECT_LE(ping - previous, milliseconds(9000));
        previous = ping;
    }
    ASSERT_TRUE(WaitRegistered(2));
}

TEST_F(RouterLinkFixture, AnsweredPingsKeepTheLinkUp)
{
    ASSERT_TRUE(WaitRegistered());
    // 16 s covers the pings at 7.5 and 15 s but not the one due at 22.5 s, hence exactly two.
    PumpFor(16000);
    EXPECT_EQ(controller_.MessagesOf(3, 254).size(), 2u);
    EXPECT_EQ(controller_.AcceptTimes().size(), 1u);
}

TEST_F(RouterLinkFixture, ClosedConnectionIsRemadeAtOnce)
{
    ASSERT_TRUE(WaitRegistered());
    controller_.CloseConnection();
    ASSERT_TRUE(PumpUntil([] { return !PnlBgrndSystemStatus_Router_ActiveGet(); }, 3000));
    // Timing starts when the panel has noticed the loss. The bound of 1.5 s lies below the 3 s
    // pause after a failed connect, so a link that went through that pause would fail here.
    const auto dropped = C::Clock::now();
    ASSERT_TRUE(WaitRegistered(2, 3000));
    EXPECT_LE(C::Clock::now() - dropped, milliseconds(1500));
    EXPECT_TRUE(PnlBgrndSystemStatus_Router_ActiveGet());
}

// Nothing listening: each refused attempt is followed by a 3 s pause.
TEST_F(RouterLinkFixture, RefusedConnectsAreRetriedEveryThreeSeconds)
{
    ASSERT_TRUE(WaitRegistered());
    // The listener has to go first: with it still open, the closed link would be remade at once
    // and no connect refused.
    controller_.StopListening();
    controller_.CloseConnection();
    std::vector<C::Clock::time_point> attempts;
    int16_t previous = -1;
    PumpUntil(
        [&]
        {
            int16_t state = TOV3ClientGet()->state;
            // The state is sampled many times during one pause, so an attempt is counted on entry
            // to the waiting state. Entries at about 0, 3 and 6 s fit well inside the 12 s limit.
            if (state == TOV3_STATE_WAIT && previous != TOV3_STATE_WAIT)
                attempts.push_back(C::Clock::now());
            previous = state;
            return attempts.size() >= 3;
        },
        12000);
    ASSERT_EQ(attempts.size(), 3u);
    for (size_t i = 1; i < attempts.size(); i++)
    {
        EXPECT_GE(attempts[i] - attempts[i - 1], milliseconds(2900));
        EXPECT_LE(attempts[i] - attempts[i - 1], milliseconds(4000));
    }
    EXPECT_FALSE(PnlBgrndSystemStatus_Router_ActiveGet());
}

// A listener whose accept queue is full and never served: connects to it
// stay in progress.
class FullListener
{
public:
    // Port 0 in the zeroed address lets the kernel pick a free port. getsockname must run before
    // the fillers connect, since it writes that port back into the address they use.
    FullListener()
    {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // On Linux a backlog of 0 still lets one connection wait, so three fillers are enough to
        // fill the queue.
        listen(listen_, 0);
        getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        for (int& filler : fillers_)
        {
            // Non-blocking, because a filler that finds the queue full would otherwise hold up the
            // constructor.
            filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
    }
    ~FullListener()
    {
        for (int filler : fillers_)
            close(filler);
        close(listen_);
    }
    uint16_t Port() const { return port_; }

private:
    int listen_ = -1;
    int fillers_[3] = {-1, -1, -1};
    uint16_t port_ = 0;
};

TEST_F(RouterLinkFixture, ConnectThatNeverCompletesIsGivenUpAfterThreeSecondsThenRetried)
{
    FullListener full;
    ROUTER_Shutdown();
    ROUTER_ComSetup(3, full.Port(), "127.0.0.1");
    ASSERT_EQ(ROUTER_Init(), 0);
    ROUTER_Process();
    // The states the link passes through between passes, with when.
    std::vector<int16_t> seen;
    std::vector<C::Clock::time_point> at;
    PumpUntil(
        [&]
        {
            int16_t state = TOV3ClientGet()->state;
            // Repeats of a state are dropped, which makes at[i] the moment seen[i] was first
            // noticed.
            if (seen.empty() || seen.back() != state)
            {
                seen.push_back(state);
                at.push_back(C::Clock::now());
            }
            return seen.size() >= 5;
        },
        12000);
    // connecting, given up after 3 s, waiting 3 s, connecting again
    ASSERT_EQ(seen, (std::vector<int16_t>{TOV3_STATE_CONNECTING, TOV3_STATE_ERROR, TOV3_STATE_WAIT,
                                          TOV3_STATE_CONNECT_AGAIN, TOV3_STATE_CONNECTING}));
    EXPECT_GE(at[1] - at[0], milliseconds(2900));
    EXPECT_LE(at[1] - at[0], milliseconds(4000));
    EXPECT_GE(at[3] - at[2], milliseconds(2900));
    EXPECT_LE(at[3] - at[2], milliseconds(4000));
    EXPECT_FALSE(PnlBgrndSystemStatus_Router_ActiveGet());
}

} // namespace
