/*
 * Drives a SocketQvlNms against a NameServiceStandIn over loopback TCP, with the tests playing the
 * poll loop: they hand over the writable event and call ReceiveStep themselves. Received frames go
 * from the socket to a ParseQvlNms dispatcher, which posts its results to a recording owner, where
 * the tests read them back. Covered are queuing, frames that are split, dropped or dispatched, and
 * headers that end the link.
 */
#include "ConditionWait.h"
#include "NameServiceStandIn.h"
#include "ParseQvlNms.h"
#include "SocketQvlNms.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <mutex>
#include <vector>

namespace
{

using Bytes = NameServiceStandIn::Bytes;

// Now() is fixed at 500, so the receive time the dispatcher notes can be compared exactly.
// Messages() returns a copy taken under the lock, which stays valid while more arrive.
class RecordingOwner : public ParseQvlNms::Owner
{
public:
    bool PostThreadMessage(NmsThreadMessage message) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        messages_.push_back(std::move(message));
        return true;
    }
    int64_t Now() const override { return 500; }
    std::vector<NmsThreadMessage> Messages() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return messages_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<NmsThreadMessage> messages_;
};

std::vector<uint8_t> Body(std::size_t size)
{
    return std::vector<uint8_t>(size, 0);
}

class SocketQvlNmsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dispatcher.owner = &owner;
        socket.SetDispatcher(&dispatcher);
    }

    // The peer must have accepted before POLLOUT is handed over, so that the event reports a
    // connect that has really finished.
    void ConnectToPeer()
    {
        ASSERT_TRUE(socket.Create());
        ASSERT_EQ(socket.Connect("127.0.0.1", peer.Port()), 0);
        ASSERT_TRUE(peer.WaitForConnections(1, 5000));
        socket.OnPollEvents(POLLOUT);
        ASSERT_EQ(dispatcher.connected, 1);
        EXPECT_EQ(dispatcher.lastReceiveTime, 500);
    }

    // Runs receive steps until one takes bytes or the time runs out.
    int StepUntilBytesTaken()
    {
        int taken = 0;
        WaitForCondition([&] { return (taken = socket.ReceiveStep()) != 0; }, 5000);
        return taken;
    }

    // Feeds bytes and runs receive steps until they are all taken.
    void Deliver(const Bytes& bytes)
    {
        peer.Send(bytes);
        std::size_t taken = 0;
        WaitForCondition(
            [&]
            {
                taken += static_cast<std::size_t>(socket.ReceiveStep());
                return taken >= bytes.size();
            });
    }

    std::vector<unsigned> Posted() const
    {
        std::vector<unsigned> ids;
        for (const NmsThreadMessage& message : owner.Messages())
            ids.push_back(message.message);
        return ids;
    }

    // Destruction runs in reverse, so the socket goes before the dispatcher it points to, and the
    // dispatcher before its owner.
    RecordingOwner owner;
    ParseQvlNms dispatcher;
    SocketQvlNms socket;
    NameServiceStandIn peer;
};

} // namespace

TEST_F(SocketQvlNmsTest, SendRingRefusesLongBodiesAndKeepsTwoBytesFree)
{
    // The eight header bytes count towards the limit: 1017 + 8 = 1025, the same size QueueBytes
    // refuses below.
    EXPECT_EQ(socket.SendFrame(2, Body(1017)), SocketQvlNms::kNotQueued);
    EXPECT_EQ(socket.QueuedBytes(), 0u);
    EXPECT_EQ(socket.QueueBytes(Body(1025)), SocketQvlNms::kNotQueued);
    // Ten blocks of 999 bytes make 9990; an empty frame would bring that to 9998 and is already
    // refused, until ResetBuffers empties the ring.
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(socket.QueueBytes(Body(999)), SocketQvlNms::kQueued);
    EXPECT_EQ(socket.QueuedBytes(), 9990u);
    EXPECT_EQ(socket.SendFrame(254), SocketQvlNms::kNoRoom);
    socket.ResetBuffers();
    EXPECT_EQ(socket.SendFrame(254), SocketQvlNms::kQueued);

    SocketQvlNms withoutDispatcher;
    EXPECT_EQ(withoutDispatcher.SendFrame(254), SocketQvlNms::kNotQueued);
}

TEST_F(SocketQvlNmsTest, QueuedFramesGoOutOnceConnected)
{
    EXPECT_EQ(socket.SendFrame(1), SocketQvlNms::kQueued);
    ConnectToPeer();
    socket.Flush();
    ASSERT_TRUE(peer.WaitForReceived(8, 5000));
    // The length of 8 is given because a plain C string would end at the first zero byte, right
    // after the type.
    EXPECT_EQ(peer.Received(), Bytes("\x01\x00\x72\xA4\x9F\xB2\x00\x00", 8));
    EXPECT_EQ(socket.QueuedBytes(), 0u);
}

TEST_F(SocketQvlNmsTest, HeaderInTwoSegmentsIsAssembled)
{
    ConnectToPeer();
    const Bytes keepAlive = NameServiceStandIn::Frame(254);
    peer.Send(keepAlive.substr(0, 3));
    // Waiting for the first three bytes before sending the rest keeps both segments from being
    // read in one step.
    EXPECT_EQ(StepUntilBytesTaken(), 3);
    peer.Send(keepAlive.substr(3));
    EXPECT_EQ(StepUntilBytesTaken(), 5);
    EXPECT_EQ(Posted(), std::vector<unsigned>{NmsThreadMessage::kPeerKeepAlive});
}

TEST_F(SocketQvlNmsTest, FramesAreCheckedAndDispatched)
{
    ConnectToPeer();
    Bytes record(154, '\0');
    record[0] = '\xFF';
    record[1] = '\xFF';
    record[2] = '\x01'; // the body adds up to 0x1FF
    // Five frames that must post nothing: a sum of 1 for an empty body, a record one byte short of
    // 154, a wrong sum, a type 6 frame with a body, and a type that isn't dispatched.
    Deliver(NameServiceStandIn::FrameWithSum(254, 1, Bytes()));
    Deliver(NameServiceStandIn::Frame(2, Bytes(153, '\0')));
    Deliver(NameServiceStandIn::FrameWithSum(4, 0xFE, record));
    Deliver(NameServiceStandIn::Frame(6, "x"));
    Deliver(NameServiceStandIn::Frame(9));
    EXPECT_TRUE(Posted().empty());

    // Only the low byte of the body's total counts, so 0x1FF needs 0xFF. The dropped frames before
    // it must have left the link up and the stream in step.
    Deliver(NameServiceStandIn::FrameWithSum(4, 0xFF, record));
    Deliver(NameServiceStandIn::Frame(2, Bytes(154, '\0')));
    Deliver(NameServiceStandIn::Frame(6));
    Deliver(NameServiceStandIn::FrameWithSum(254, 0, Bytes()));
    const std::vector<unsigned> expected = {NmsThreadMessage::kTierTwoRecord, NmsThreadMessage::kTierOneRecord,
                                            NmsThreadMessage::kListChanged, NmsThreadMessage::kPeerKeepAlive};
    EXPECT_EQ(Posted(), expected);
    EXPECT_EQ(owner.Messages()[0].record.size(), 154u);
    EXPECT_EQ(dispatcher.connected, 1);
}

TEST_F(SocketQvlNmsTest, BadHeadersCloseTheLinkWithTheirCode)
{
    struct Case
    {
        const char* what;
        Bytes header;
        intptr_t code;
    };
    const Case cases[] = {
        {"wrong identification", NameServiceStandIn::Header(254, 0, 0x72A49FB3, 0), 10},
        {"body above 1024 bytes", NameServiceStandIn::Header(2, 0, NameServiceStandIn::kFrameId, 1025), 5},
    };
    for (const Case& c : cases)
    {
        NameServiceStandIn server;
        RecordingOwner recorder;
        ParseQvlNms link;
        link.owner = &recorder;
        SocketQvlNms client;
        client.SetDispatcher(&link);
        ASSERT_TRUE(client.Create());
        ASSERT_EQ(client.Connect("127.0.0.1", server.Port()), 0);
        ASSERT_TRUE(server.WaitForConnections(1, 5000));
        client.OnPollEvents(POLLOUT);
        server.Send(c.header);
        EXPECT_TRUE(WaitForCondition([&] { return client.ReceiveStep() == 8; })) << c.what;
        // One more step after the eight header bytes must leave the link closed, with the reason
        // in the message's lParam.
        client.ReceiveStep();
        EXPECT_EQ(client.Handle(), -1) << c.what;
        EXPECT_EQ(link.connected, 0) << c.what;
        ASSERT_EQ(recorder.Messages().size(), 1u) << c.what;
        EXPECT_EQ(recorder.Messages()[0].message, NmsThreadMessage::kLinkDown) << c.what;
        EXPECT_EQ(recorder.Messages()[0].lParam, c.code) << c.what;
        EXPECT_TRUE(WaitForCondition([&] { return server.PeerClosed(); })) << c.what;
    }
}

TEST_F(SocketQvlNmsTest, LongestBodyIsAccepted)
{
    ConnectToPeer();
    // Type 9 posts nothing, so acceptance shows in the link staying up. The limit here covers the
    // body alone: 1024 bytes pass, while 1025 close the link with code 5.
    Deliver(NameServiceStandIn::Frame(9, Bytes(1024, '\x01')));
    EXPECT_EQ(dispatcher.connected, 1);
    EXPECT_NE(socket.Handle(), -1);
}
