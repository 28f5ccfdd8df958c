#include "ConditionWait.h"
#include "MainWindowTarget.h"
#include "MgrNms.h"
#include "NameServiceStandIn.h"
#include "RecordingMessageTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace
{

using Bytes = NameServiceStandIn::Bytes;
using Device = DiscoveryStandIn::Device;
// Has to equal the message number that MgrNms uses for a changed list, since the notice helpers
// below compare against it.
constexpr unsigned kListChanged = WM_USER + 400;

Bytes Empty(uint8_t type)
{
    return NameServiceStandIn::Frame(type);
}

Device Router(const std::string& name, uint8_t tier, uint8_t type = 2)
{
    Device device;
    device.name = name;
    device.model = "KOR-32";
    device.tier = tier;
    device.type = type;
    device.nodeId = 21;
    return device;
}

// A last of 1 marks the record that ends a series. Record takes status before last, the reverse of
// the order here.
Bytes RecordFrame(uint8_t frameType, const Device& device, int32_t last, int32_t status = 0)
{
    return NameServiceStandIn::Frame(frameType, NameServiceStandIn::Record(device, status, last));
}

// Counts the whole frames of one type among the bytes the editor sent.
std::size_t FramesOf(const Bytes& received, uint8_t type)
{
    std::size_t count = 0;
    // Steps by the 8 bytes of a header, which works because the frames expected from the editor
    // have no body; one with a body would shift the comparisons after it. A partly received frame
    // at the end is not counted.
    for (std::size_t at = 0; at + 8 <= received.size(); at += 8)
    {
        if (received.compare(at, 8, Empty(type)) == 0)
            ++count;
    }
    return count;
}

class MgrNmsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock goes in before the thread starts. It reads an atomic because the test moves
        // the time while the thread is running.
        nms.SetClock([this] { return now.load(); });
        ASSERT_TRUE(nms.Start());
    }

    // Ticks until the condition holds.
    bool TickUntil(const std::function<bool()>& done)
    {
        // Posts a tick on each poll, for steps that the window's tick drives. The waits that post
        // none show that the thread reacts to received data without a tick.
        return WaitForCondition(
            [&]
            {
                nms.PostTick();
                return done();
            });
    }

    bool WaitForFrames(uint8_t type, std::size_t count)
    {
        return WaitForCondition([&] { return FramesOf(peer.Received(), type) >= count; });
    }

    void ConnectAndRequestList()
    {
        ASSERT_TRUE(nms.PostConnectRequest(peer.Port(), "127.0.0.1"));
        nms.PostTick();
        ASSERT_TRUE(peer.WaitForConnections(1, 5000));
        ASSERT_TRUE(TickUntil([this] { return peer.Received().size() >= 8; }));
        EXPECT_EQ(peer.Received(), Empty(1));
    }

    void CompleteList()
    {
        // Each series is one record long, so both records carry the end mark: a tier 1 router in
        // the first series, a tier 2 router in the second.
        peer.Send(RecordFrame(2, Router("P1", 1), 1));
        peer.Send(RecordFrame(4, Router("P2", 2), 1));
        ASSERT_TRUE(WaitForCondition([this] { return Listed().size() == 2; }));
    }

    std::vector<std::string> Listed() const
    {
        CActiveDeviceList list;
        nms.CopyNameList(list);
        std::vector<std::string> names;
        for (int i = 0; i < list.Count(); ++i)
            names.push_back(list.GetName(i));
        // Sorted so that the tests do not depend on the order in which the list holds its devices.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::size_t KeyOneNotices() const
    {
        const auto messages = mainWindow.Messages();
        return static_cast<std::size_t>(
            std::count(messages.begin(), messages.end(), RecordedMessage{kListChanged, 1, 0, false}));
    }

    std::vector<RecordedMessage> ListNotices() const
    {
        std::vector<RecordedMessage> notices;
        for (const RecordedMessage& message : mainWindow.Messages())
            if (message.message == kListChanged)
                notices.push_back(message);
        return notices;
    }

    std::size_t TickWakes() const
    {
        const auto messages = mainWindow.Messages();
        return static_cast<std::size_t>(
            std::count(messages.begin(), messages.end(), RecordedMessage{kRefreshTickWanted, 0, 0, false}));
    }

    bool LinkStateBecomes(int state)
    {
        return WaitForCondition([&] { return nms.LinkState() == state; });
    }

    std::atomic<int64_t> now{1000};
    RecordingMessageTarget mainWindow;
    NameServiceStandIn peer;
    // Declared last and so destroyed first, while the window, the peer and the clock value still
    // exist.
    MgrNms nms;
};

} // namespace

TEST_F(MgrNmsTest, FetchesAcknowledgesAndPublishesTheNameList)
{
    ConnectAndRequestList();
    EXPECT_EQ(nms.LinkState(), 1);
    Device badPort = Router("NOPORT", 1);
    badPort.configPort = -1;
    Device badIp = Router("BADIP", 1);
    badIp.ipAddress = "1.2.3";
    Device panel = Router("KOR1", 2, 4);
    Device service = Router("SERVICE", 1, 1);
    service.service = 3;
    // A and B are the two that survive this series. TIER2 has the wrong tier for it, and the
    // others fall to the service device, the port of -1, the incomplete address and the status of
    // 3.
    peer.Send(RecordFrame(2, Router("A", 1), 0));
    peer.Send(RecordFrame(2, Router("TIER2", 2), 0));
    peer.Send(RecordFrame(2, service, 0));
    peer.Send(RecordFrame(2, badPort, 0));
    peer.Send(RecordFrame(2, badIp, 0));
    peer.Send(RecordFrame(2, Router("STATUS", 1), 0, 3));
    peer.Send(RecordFrame(2, Router("B", 1), 1));
    ASSERT_TRUE(WaitForFrames(3, 1));
    // Each of the seven records is acknowledged with type 5, the rejected ones too. The end mark
    // on B then draws the type 3 request for the second series.
    Bytes expected = Empty(1);
    for (int i = 0; i < 7; ++i)
        expected += Empty(5);
    expected += Empty(3);
    EXPECT_EQ(peer.Received(), expected);
    EXPECT_TRUE(Listed().empty()) << "nothing is published before the second series ends";

    // In this series it is the tier 1 device that is left out. It is acknowledged all the same, so
    // the count below is 7 + 3 = 10.
    peer.Send(RecordFrame(4, Router("TIER1", 1), 0));
    peer.Send(RecordFrame(4, panel, 0));
    peer.Send(RecordFrame(4, panel, 1));
    ASSERT_TRUE(WaitForCondition([this] { return KeyOneNotices() == 1; }));
    EXPECT_EQ(FramesOf(peer.Received(), 5), 10u);
    // A panel is looked up with node id -1, so one reported twice is listed twice.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"A", "B", "KOR1", "KOR1"}));
    const std::vector<RecordedMessage> notices = {{kListChanged, 2, 0, true}, {kListChanged, 1, 0, false}};
    EXPECT_EQ(ListNotices(), notices);
    CDeviceRecord entry;
    // Two KOR1 entries make the unique lookup fail, while the plain lookup still returns a match.
    EXPECT_FALSE(nms.FindDeviceUnique("KOR1", "KOR-32", 4, entry));
    ASSERT_TRUE(nms.FindDeviceRecord("KOR1", "KOR-32", 4, entry));
    EXPECT_EQ(entry.kind, 2);
    EXPECT_EQ(entry.nodeId, 21);
    EXPECT_EQ(entry.nameServicePort, 5590);

    // The same list again: no second notice.
    peer.Send(Empty(6));
    // The peer's type 6 makes the client ask for the list again, which shows as a second type 1
    // frame.
    ASSERT_TRUE(TickUntil([this] { return FramesOf(peer.Received(), 1) == 2; }));
    peer.Send(RecordFrame(2, Router("A", 1), 0));
    peer.Send(RecordFrame(2, Router("B", 1), 0));
    peer.Send(RecordFrame(2, service, 1));
    peer.Send(RecordFrame(4, panel, 0));
    peer.Send(RecordFrame(4, panel, 1));
    // Sent after the five records, so its 255 reply shows that they have been read before the
    // notices are compared. The acknowledgements are now 10 + 5 = 15.
    peer.Send(Empty(254));
    ASSERT_TRUE(WaitForFrames(255, 1));
    EXPECT_EQ(FramesOf(peer.Received(), 5), 15u);
    EXPECT_EQ(ListNotices(), notices);
}

TEST_F(MgrNmsTest, KeepsTheLinkAlive)
{
    ConnectAndRequestList();
    CompleteList();
    // With a complete list, 11 on the clock brings one type 254 frame. The same step without a
    // list ends the link, as IncompleteListGivesStateEight shows.
    now += 11;
    ASSERT_TRUE(TickUntil([this] { return FramesOf(peer.Received(), 254) == 1; }));
    peer.Send(Empty(254));
    ASSERT_TRUE(WaitForFrames(255, 1));
    EXPECT_EQ(nms.LinkState(), 1);
}

TEST_F(MgrNmsTest, SilenceTakesTheLinkDownAndItReconnectsAfterTheInterval)
{
    ConnectAndRequestList();
    CompleteList();
    // After 31 without data from the peer a single tick gives state 7, and the list is emptied
    // along with the link.
    now += 31;
    nms.PostTick();
    ASSERT_TRUE(LinkStateBecomes(7));
    ASSERT_TRUE(WaitForCondition([this] { return peer.PeerClosed() && Listed().empty(); }));
    // At 4 after the loss the ticks open nothing; 2 more make 6, and then a tick reconnects.
    now += 4;
    nms.PostTick();
    nms.PostTick();
    EXPECT_FALSE(peer.WaitForConnections(2, 200));
    now += 2;
    ASSERT_TRUE(TickUntil([this] { return peer.Connections().size() == 2; }));
}

TEST_F(MgrNmsTest, IncompleteListGivesStateEight)
{
    ConnectAndRequestList();
    // The list was requested but no record has come, so the wait for it runs out.
    now += 11;
    nms.PostTick();
    EXPECT_TRUE(LinkStateBecomes(8));
    EXPECT_TRUE(WaitForCondition([this] { return peer.PeerClosed(); }));
}

TEST_F(MgrNmsTest, BadHeadersTakeTheLinkDownWithTheirState)
{
    struct Case
    {
        const char* what;
        Bytes header;
        int state;
    };
    const Case cases[] = {
        {"wrong identification", NameServiceStandIn::Header(254, 0, 0x72A49FB3, 0), 10},
        {"body above 1024 bytes", NameServiceStandIn::Header(2, 0, NameServiceStandIn::kFrameId, 1025), 5},
    };
    ConnectAndRequestList();
    CompleteList();
    // Counts the link made by ConnectAndRequestList; each case adds its reconnection.
    std::size_t connections = 1;
    for (const Case& c : cases)
    {
        peer.Send(c.header);
        EXPECT_TRUE(LinkStateBecomes(c.state)) << c.what;
        EXPECT_TRUE(WaitForCondition([this] { return Listed().empty(); })) << c.what;
        // Moves past the reconnect interval. The list is then completed again so that the next
        // case has one to lose.
        now += 6;
        ++connections;
        ASSERT_TRUE(TickUntil([&] { return peer.Connections().size() == connections; })) << c.what;
        ASSERT_TRUE(TickUntil([this] { return peer.Received().size() >= 8; })) << c.what;
        CompleteList();
    }
}

TEST_F(MgrNmsTest, ConnectRequestsForAnotherControllerReconnectThere)
{
    ConnectAndRequestList();
    // Asks for the address already in use, which leaves the link alone.
    nms.PostConnectRequest(peer.Port(), "127.0.0.1");
    nms.PostTick();
    EXPECT_FALSE(peer.WaitForConnections(2, 200));
    EXPECT_EQ(nms.LinkState(), 1);

    NameServiceStandIn other;
    nms.PostConnectRequest(other.Port(), "127.0.0.1");
    ASSERT_TRUE(LinkStateBecomes(0));
    EXPECT_TRUE(WaitForCondition([this] { return peer.PeerClosed(); }));
    // The old link is dropped at once, but the new one waits for the reconnect interval, so this
    // tick opens nothing until the clock has moved by 6.
    nms.PostTick();
    EXPECT_FALSE(other.WaitForConnections(1, 200));
    now += 6;
    ASSERT_TRUE(TickUntil([&] { return other.Connections().size() == 1; }));

    // Port -1 takes the name server away, so even 60 later, far beyond the interval, no connection
    // follows.
    nms.PostConnectRequest(-1, "");
    ASSERT_TRUE(LinkStateBecomes(0));
    now += 60;
    nms.PostTick();
    EXPECT_FALSE(other.WaitForConnections(2, 200));
}

// The window posts its tick only while the thread has work for it: a name
// server set, or the link up; the thread wakes the window's tick, which
// sleeps at rest, once when that begins. Taking the name server away ends
// both, and the list shown is no longer the name server's.
TEST_F(MgrNmsTest, TicksAreWantedOnlyWhileANameServerIsSetOrTheLinkIsUp)
{
    EXPECT_FALSE(nms.NeedsTicks()) << "started without a name server";
    ASSERT_TRUE(nms.PostConnectRequest(peer.Port(), "127.0.0.1"));
    // No tick has been posted yet, so the request alone creates the need and sends the single
    // wake.
    ASSERT_TRUE(WaitForCondition([this] { return nms.NeedsTicks(); })) << "set, before the link is up";
    EXPECT_EQ(TickWakes(), 1u);
    ASSERT_TRUE(TickUntil([this] { return peer.Received().size() >= 8; }));
    CompleteList();
    EXPECT_TRUE(nms.NeedsTicks()) << "linked";

    nms.PostConnectRequest(-1, "");
    ASSERT_TRUE(WaitForCondition([this] { return !nms.NeedsTicks(); }));
    EXPECT_FALSE(nms.IsConnected());
    EXPECT_EQ(nms.LinkState(), 0);
    EXPECT_TRUE(Listed().empty());
    // The first of the two notices came with CompleteList.
    EXPECT_TRUE(WaitForCondition([this] { return KeyOneNotices() == 2; })) << "the window is told of the empty list";
    EXPECT_TRUE(WaitForCondition([this] { return peer.PeerClosed(); }));
}
