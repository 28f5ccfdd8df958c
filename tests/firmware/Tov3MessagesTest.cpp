/*
 * Checks the controller protocol byte by byte without a network: the client's socket is one end of
 * a socket pair and its state is forced to up. For sending, a builder is called and Sent drains
 * the other end for comparison; for receiving, PeerSend writes raw bytes and ReceiveMessage steps
 * the receiver. A message has a six-byte header of interface, command, checksum, a zero and a
 * two-byte data length, then the data. Address clean-up and the CRC are tested apart from the
 * link.
 */
#include "crc.h"
#include "router-tov3.h"
#include "tov3Client.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{

using Bytes = std::string;

Bytes Make(std::initializer_list<int> values)
{
    Bytes bytes;
    for (int value : values)
        bytes += char(value);
    return bytes;
}

// The panel's end of the link on one end of a socket pair, marked up, with
// the test as the controller on the other end.
class Tov3LinkEndTest : public ::testing::Test
{
protected:
    // Initialization comes first because it creates the client that the socket and state are then
    // stored in. Both ends are non-blocking, so that Sent and the receiver return when nothing is
    // waiting.
    void SetUp() override
    {
        int fds[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        ASSERT_EQ(TOV3CLIENTInitialize(&client_, 0, TOV3_MAX_DATA, nullptr), 0);
        fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
        fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
        client_->socket = fds[0];
        client_->state = TOV3_STATE_UP;
        peer_ = fds[1];
    }

    void TearDown() override
    {
        TOV3CLIENTShutdown(client_, nullptr);
        free(client_);
        close(peer_);
    }

    Bytes Sent() const
    {
        Bytes bytes;
        char chunk[512];
        ssize_t got;
        while ((got = read(peer_, chunk, sizeof chunk)) > 0)
            bytes.append(chunk, size_t(got));
        return bytes;
    }

    void PeerSend(const Bytes& bytes) const
    {
        ASSERT_EQ(write(peer_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }

    int Receive() { return TOV3CLIENTProcessMessageInbound(client_, nullptr); }

    // Runs the receiver until it completes a message or stops making progress.
    int ReceiveMessage()
    {
        // A result of 0 stands for progress as well as for an empty socket, so the number of steps
        // is capped.
        for (int step = 0; step < 20; step++)
        {
            int rc = Receive();
            if (rc != 0)
                return rc;
        }
        return 0;
    }

    Bytes Data() const
    {
        return Bytes(reinterpret_cast<const char*>(client_->inbound.buf), client_->inbound.bytesRead);
    }

    ENET_COMM_DATA_TOV3* client_ = nullptr;
    int peer_ = -1;
};

struct SentCase
{
    const char* name;
    std::function<int(ENET_COMM_DATA_TOV3*)> build;
    Bytes expected;
};

TEST_F(Tov3LinkEndTest, EachBuilderSendsTheExactMessage)
{
    const uint8_t shuffle[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    Bytes shuffleBytes(reinterpret_cast<const char*>(shuffle), 16);
    // The checksum is the sum of the data bytes modulo 256: take has 5 + 9 + 3 = 17, lock has 2 +
    // 128 + 5 + 7 = 142, which is 0x8E. The two shuffle messages put the low byte first, in the
    // length (22, 0) and in 300 (44, 1); the others put the high byte first. In lock and clear the
    // last argument comes before the 7.
    const std::vector<SentCase> cases = {
        {"take", [](auto* c) { return PROTOTOV3CommandSendTake(c, 5, 9, 3); },
         Make({18, 0, 17, 0, 0, 8, 0, 5, 0, 9, 0, 0, 0, 3})},
        {"ping", [](auto* c) { return PROTOTOV3CommandSendPing(c); }, Make({3, 254, 0, 0, 0, 0})},
        {"verbosity", [](auto* c) { return PROTOTOV3CommandSendVerbosity(c); }, Make({4, 0, 2, 0, 0, 2, 0, 2})},
        {"status request", [](auto* c) { return PROTOTOV3CommandSendStatusRequest(c, 300); },
         Make({18, 22, 46, 0, 0, 4, 1, 44, 0, 1})},
        {"lock request", [](auto* c) { return PROTOTOV3CommandSendStatusRequestLOCK(c, 300, 1); },
         Make({18, 48, 46, 0, 0, 4, 1, 44, 0, 1})},
        {"lock", [](auto* c) { return PROTOTOV3CommandSendLOCK(c, 2, 7, 0x8005); },
         Make({18, 46, 0x8E, 0, 0, 12, 0, 0, 0, 2, 0, 0, 0x80, 5, 0, 7, 0, 0})},
        {"clear", [](auto* c) { return PROTOTOV3CommandSendCLEAR(c, 0, 7, 5); },
         Make({18, 50, 12, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 5, 0, 7, 0, 0})},
        {"shuffle", [&](auto* c) { return PROTOTOV3CommandSendAudioShuffle(c, 300, 2, shuffle); },
         Make({18, 53, 169, 0, 22, 0}) + shuffleBytes + Make({44, 1, 4, 0, 0, 0})},
        {"shuffle request", [](auto* c) { return PROTOTOV3CommandSendAudioShuffleStatusRequest(c, 300, 2); },
         Make({18, 55, 50, 0, 8, 0, 44, 1, 1, 0, 4, 0, 0, 0})},
    };
    for (const SentCase& sent : cases)
    {
        EXPECT_EQ(sent.build(client_), 0) << sent.name;
        EXPECT_EQ(Sent(), sent.expected) << sent.name;
    }
}

TEST_F(Tov3LinkEndTest, ReprogramResponseCopiesNodeAndTagFromTheRequest)
{
    // Bytes 4 to 7 and 16 to 19 of this 32-byte header must come back unchanged, while the twelve
    // bytes of 9 at its end must come back as zeros.
    const Bytes request = Make({0, 4, 0, 32, 0x11, 0x22, 0x33, 0x44, 0, 0, 0, 57, 0, 0, 0, 0, 0x55, 0x66, 0x77, 0x88}) +
                          Bytes(12, '\x09');
    ASSERT_EQ(
        PROTOTOV3CommandSendReprogramResponse(client_, 58, reinterpret_cast<const uint8_t*>(request.data()), 0xFFFF),
        0);
    Bytes data = Make({0, 4, 0, 32, 0x11, 0x22, 0x33, 0x44, 0, 0, 0, 58, 0, 0, 0, 2, 0x55, 0x66, 0x77, 0x88}) +
                 Bytes(12, '\0') + Make({0xFF, 0xFF});
    int sum = 0;
    // The cast keeps 0xFF from counting as -1 where char is signed. The sum is 1218 here, so the
    // checksum byte is 1218 - 4 * 256 = 194.
    for (char byte : data)
        sum += uint8_t(byte);
    EXPECT_EQ(Sent(), Make({131, 100, sum % 256, 0, 0, 34}) + data);
}

TEST_F(Tov3LinkEndTest, RegistrationHasFixedFieldsCutToTheirWidth)
{
    const std::string longName(40, 'N');
    ASSERT_EQ(PROTOTOV3CommandSendDeviceRegistration(client_, 3, longName.c_str(), "ZEB-QJ32", "220",
                                                     "1.07.01W-and-much-more", 1, 0x01020304),
              0);
    const Bytes message = Sent();
    ASSERT_EQ(message.size(), 154u);
    EXPECT_EQ(message.substr(0, 2), Make({3, 16}));
    EXPECT_EQ(message.substr(3, 3), Make({0, 0, 148}));
    EXPECT_EQ(message.substr(6, 4), Make({0, 2, 0, 3}));
    // A field keeps room for a terminating zero: 40 letters are cut to 31 in a field of 32, and
    // the version to 15 in a field of 16.
    EXPECT_EQ(message.substr(10, 32), Bytes(31, 'N') + Bytes(1, '\0'));
    EXPECT_EQ(message.substr(42, 32), Bytes("ZEB-QJ32") + Bytes(24, '\0'));
    EXPECT_EQ(message.substr(74, 32), Bytes("220") + Bytes(29, '\0'));
    EXPECT_EQ(message.substr(106, 16), Bytes("1.07.01W-and-mu") + Bytes(1, '\0'));
    EXPECT_EQ(message.substr(122, 4), Make({0, 0, 0, 1}));
    EXPECT_EQ(message.substr(150, 4), Make({1, 2, 3, 4}));
    int sum = 0;
    for (char byte : message.substr(6))
        sum += uint8_t(byte);
    EXPECT_EQ(uint8_t(message[2]), sum % 256);
}

TEST_F(Tov3LinkEndTest, SendingWhileNotUpSendsNothing)
{
    // The socket itself is connected, so the state alone must hold the bytes back.
    client_->state = TOV3_STATE_CONNECTING;
    EXPECT_EQ(TOV3CLIENTSendCommand(client_, reinterpret_cast<const uint8_t*>("abc"), 3, nullptr), -10);
    EXPECT_EQ(PROTOTOV3CommandSendPing(client_), -1);
    EXPECT_EQ(Sent(), "");
}

TEST_F(Tov3LinkEndTest, DataInTwoPiecesIsAssembledAndAnEmptyMessageEndsAtItsHeader)
{
    const Bytes message = Make({18, 95, 0, 0, 0, 8, 0, 5, 0, 9, 0, 0, 0, 3});
    // Nine bytes are the header and three of the eight data bytes, so the receiver has to keep its
    // place between calls.
    PeerSend(message.substr(0, 9));
    EXPECT_EQ(ReceiveMessage(), 0); // would-block in the middle is no error
    PeerSend(message.substr(9));
    EXPECT_EQ(ReceiveMessage(), 1);
    EXPECT_EQ(client_->inbound.messageHeader.interfacex, 18);
    EXPECT_EQ(client_->inbound.messageHeader.command, 95);
    EXPECT_EQ(Data(), message.substr(6));

    PeerSend(Make({3, 253, 0, 0, 0, 0}));
    EXPECT_EQ(ReceiveMessage(), 1);
    EXPECT_EQ(client_->inbound.messageHeader.command, 253);
    EXPECT_EQ(client_->inbound.messageHeader.dataLength, 0);
}

TEST_F(Tov3LinkEndTest, AnOversizedMessageIsSkippedWholeAndTheNextOneReceived)
{
    Bytes big = Make({18, 23, 0, 0, 2000 >> 8, 2000 & 0xFF}) + Bytes(2000, '\x7F');
    PeerSend(big + Make({3, 253, 0, 0, 0, 2, 'o', 'k'}));
    // The skipped message gives no result of its own: the first nonzero one already belongs to the
    // second message. If the 2000 bytes were not consumed exactly, the next header would be read
    // from the wrong place.
    EXPECT_EQ(ReceiveMessage(), 1);
    EXPECT_EQ(client_->inbound.messageHeader.interfacex, 3);
    EXPECT_EQ(Data(), "ok");
}

TEST_F(Tov3LinkEndTest, ThePeerClosingIsReported)
{
    // Half-closing ends the stream for the client but leaves the descriptor open for TearDown to
    // close.
    shutdown(peer_, SHUT_WR);
    EXPECT_EQ(ReceiveMessage(), -2);
}

TEST(Tov3Address, LeadingZerosAreDroppedFromEachPart)
{
    char plain[TOV3_ADDRESS_SIZE];
    // inet_aton takes a leading zero as the mark of an octal number and would read 031 as 25.
    TOV3CLIENTPlainAddress("192.168.005.031", plain);
    EXPECT_STREQ(plain, "192.168.5.31");
    TOV3CLIENTPlainAddress("not.an.address", plain);
    EXPECT_STREQ(plain, "not.an.address");
}

TEST(Tov3Crc, CheckValueAndEmptyInput)
{
    gen_crc_table();
    EXPECT_EQ(update_crc(0, reinterpret_cast<const uint8_t*>("123456789"), 9), 0x89A1897Fu);
    EXPECT_EQ(update_crc(0, nullptr, 0), 0u);
    // Running over two pieces gives the CRC of the whole.
    uint32_t crc = update_crc(0, reinterpret_cast<const uint8_t*>("1234"), 4);
    // The returned value is the running state with no final step applied, so it can be passed in
    // again.
    EXPECT_EQ(update_crc(crc, reinterpret_cast<const uint8_t*>("56789"), 5), 0x89A1897Fu);
}

} // namespace
