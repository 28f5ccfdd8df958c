/*
 * Tests the framing of a TCP client connection over a local socket pair, with the test writing and
 * reading raw bytes at the far end. A receive step returns 1 when a whole body is in rxBuf, 0 when
 * there is nothing to deliver yet and a negative value on failure. Sending may leave frames in a
 * backlog, which later calls without a body push out. The tests set the connection's socket
 * themselves, so no connecting is involved.
 */
#include "BusTestClient.h"
#include "tcpClient.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace
{

// One framed connection on one end of a socket pair; the test plays the
// peer on the other end.
class TcpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        int fds[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        ASSERT_EQ(TCPCLIENTInitialize(&comm_, 3, 2000, 2000, nullptr), 0);
        // The client's end must not block, or a receive step on an incomplete frame would hang the
        // test instead of returning 0.
        fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
        comm_->socket = fds[0];
        peer_ = fds[1];
    }

    void TearDown() override
    {
        TCPCLIENTShutdown(comm_, nullptr);
        if (peer_ >= 0)
            close(peer_);
    }

    void PeerSend(const std::string& bytes)
    {
        ASSERT_EQ(write(peer_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    int Receive() { return TCPCLIENTProcessMessageInbound(comm_, nullptr); }
    std::string Body() const { return std::string(reinterpret_cast<char*>(comm_->rxBuf), size_t(comm_->bytesRead)); }

    TCP_CLIENT_ENET_COMM* comm_ = nullptr;
    int peer_ = -1;
};

// Repeats the alphabet, so index 26 is an a again. Changing letters reveal pieces joined in the
// wrong order, which a single repeated byte would hide.
std::string Pattern(size_t length)
{
    std::string text(length, '\0');
    for (size_t i = 0; i < length; i++)
        text[i] = char('a' + i % 26);
    return text;
}

TEST_F(TcpClientTest, HeaderAndBodyArrivingInPiecesMakeOneFrame)
{
    const std::string frame = BusTestClient::Frame(BusTestClient::KeyRecord(1, 7, 1));
    PeerSend(frame.substr(0, 20));
    EXPECT_EQ(Receive(), 0);
    // 20 and 34 bytes make up the 54-byte header. The next piece brings 4 bytes of the body and
    // the last one the rest.
    PeerSend(frame.substr(20, 34));
    EXPECT_EQ(Receive(), 0); // header complete, body not there yet
    PeerSend(frame.substr(54, 4));
    EXPECT_EQ(Receive(), 0);
    PeerSend(frame.substr(58));
    ASSERT_EQ(Receive(), 1);
    EXPECT_EQ(Body(), BusTestClient::KeyRecord(1, 7, 1));
    EXPECT_EQ(Receive(), 0); // nothing more
}

TEST_F(TcpClientTest, TwoFramesInOneSegmentComeOutOnePerStep)
{
    PeerSend(BusTestClient::Frame("first") + BusTestClient::Frame("second!"));
    ASSERT_EQ(Receive(), 1);
    EXPECT_EQ(Body(), "first");
    ASSERT_EQ(Receive(), 1);
    EXPECT_EQ(Body(), "second!");
}

TEST_F(TcpClientTest, EmptyFrameIsDeliveredAsEmptyBody)
{
    PeerSend(BusTestClient::Frame("") + BusTestClient::Frame("next"));
    ASSERT_EQ(Receive(), 1);
    // The result 1 with a length of 0 sets an empty frame apart from the 0 that means no frame
    // yet.
    EXPECT_EQ(comm_->bytesRead, 0);
    ASSERT_EQ(Receive(), 1);
    EXPECT_EQ(Body(), "next");
}

TEST_F(TcpClientTest, BodyOfReceiveBufferSizeIsTakenOneLongerIsDiscarded)
{
    // 2000 is the receive size given to TCPCLIENTInitialize in SetUp, so 2001 is the first length
    // that does not fit.
    const std::string largest = Pattern(2000);
    PeerSend(BusTestClient::Frame(largest));
    ASSERT_EQ(Receive(), 1);
    EXPECT_EQ(Body(), largest);

    PeerSend(BusTestClient::Frame(Pattern(2001)) + BusTestClient::Frame("after"));
    EXPECT_EQ(Receive(), 0); // announced too long: discard
    EXPECT_EQ(Receive(), 0); // the 2001 bytes are read away
    ASSERT_EQ(Receive(), 1);
    EXPECT_EQ(Body(), "after");
}

TEST_F(TcpClientTest, DiscardThatMustWaitForDataFailsTheConnection)
{
    const std::string frame = BusTestClient::Frame(Pattern(3000));
    // Of the 3000 bytes announced, 946 follow the 54-byte header. The first step sees the length,
    // and the second runs out of data while discarding.
    PeerSend(frame.substr(0, 1000));
    EXPECT_EQ(Receive(), 0);
    EXPECT_EQ(Receive(), -1);
}

TEST_F(TcpClientTest, WrongMagicIsProtocolErrorAndClosedPeerIsReported)
{
    PeerSend(BusTestClient::Frame("body", 0xCAFEBEEE));
    EXPECT_EQ(Receive(), -3);

    // Clears the state left by the bad header before the connection gets a new socket, whose far
    // end is already closed.
    TCPCLIENTEnetCommDataReset(comm_);
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    close(fds[1]);
    comm_->socket = fds[0];
    EXPECT_EQ(Receive(), -2);
}

TEST_F(TcpClientTest, SentFrameCarriesTheHeaderAndTheBody)
{
    const std::string body = BusTestClient::Bytes({11, 5, 0, 13, 60, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(TCPCLIENTProcessMessageOutbound(comm_, reinterpret_cast<const uint8_t*>(body.data()),
                                              int32_t(body.size()), nullptr),
              1);
    char received[256];
    ssize_t n = read(peer_, received, sizeof received);
    EXPECT_EQ(std::string(received, size_t(n)), BusTestClient::Frame(body));
    // With no body, the call pushes out the backlog; 1 says that nothing is left waiting.
    EXPECT_EQ(TCPCLIENTProcessMessageOutbound(comm_, nullptr, 0, nullptr), 1);
}

// A peer that stops reading: frames wait in the backlog until it is full,
// later ones are dropped whole, and once the peer reads again the stream
// it sees is a clean sequence of whole frames, even when it sent a frame
// of its own in between.
TEST_F(TcpClientTest, SlowPeerGetsWholeFramesAndOverflowDropsWholeFrames)
{
    // Small buffers at both ends make the 400 frames, some 57 KB with their headers, outrun what
    // the sockets can hold.
    int small = 4096;
    setsockopt(comm_->socket, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    setsockopt(peer_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    std::vector<std::string> accepted;
    std::vector<int> results;
    for (int i = 0; i < 400; i++)
    {
        std::string body = "frame " + std::to_string(i) + " " + Pattern(80);
        int rc = TCPCLIENTProcessMessageOutbound(comm_, reinterpret_cast<const uint8_t*>(body.data()),
                                                 int32_t(body.size()), nullptr);
        results.push_back(rc);
        // Any result but -3 means the frame was sent or kept, so its body is expected at the peer.
        if (rc != -3)
            accepted.push_back(body);
    }
    EXPECT_NE(std::find(results.begin(), results.end(), 0), results.end());
    EXPECT_NE(std::find(results.begin(), results.end(), 2), results.end());
    EXPECT_NE(std::find(results.begin(), results.end(), -3), results.end());

    // A frame arriving meanwhile must not disturb what waits to go out.
    PeerSend(BusTestClient::Frame("inbound"));
    ASSERT_EQ(Receive(), 1);
    EXPECT_EQ(Body(), "inbound");

    std::string stream;
    for (int round = 0; round < 1000 && TCPCLIENTProcessMessageOutbound(comm_, nullptr, 0, nullptr) != 1; round++)
    {
        char buffer[8192];
        ssize_t n = read(peer_, buffer, sizeof buffer);
        if (n > 0)
            stream.append(buffer, size_t(n));
    }
    char buffer[65536];
    // The client's end is still open, so a blocking read would wait for ever once the stream is
    // drained.
    fcntl(peer_, F_SETFL, fcntl(peer_, F_GETFL) | O_NONBLOCK);
    for (ssize_t n; (n = read(peer_, buffer, sizeof buffer)) > 0;)
        stream.append(buffer, size_t(n));

    std::vector<std::string> bodies;
    // Walks the stream by its own lengths, two bytes with the high one first. The first body has
    // 88 bytes, so the second frame starts at 54 + 88 = 142; a frame cut short would put the next
    // magic check out of place.
    for (size_t offset = 0; offset + 54 <= stream.size();)
    {
        size_t length = (uint8_t(stream[offset]) << 8) | uint8_t(stream[offset + 1]);
        ASSERT_EQ(stream.substr(offset + 2, 4), BusTestClient::Bytes({0xCA, 0xFE, 0xBE, 0xEF}));
        bodies.push_back(stream.substr(offset + 54, length));
        offset += 54 + length;
    }
    EXPECT_EQ(bodies, accepted);
}

} // namespace
