/*
 * Runs the socket class against a real server on the loopback address. ConnectTo only starts a
 * connection; ProcessEvents then reports what happened, and the handle in its connect report is
 * what SendTo needs. Results are error numbers with 0 for success, and the tests follow the socket
 * table from empty through connecting to connected and back.
 */
#include "BusStandInServer.h"
#include "CEventSocket.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <future>

namespace
{

// In network byte order, the form ConnectTo takes and the report's peerAddress gives back.
const uint32_t kLoopback = htonl(INADDR_LOOPBACK);

// Runs ProcessEvents until it reports one of the events (or gives an error).
int ProcessUntil(CEventSocket& socket, uint32_t events, SocketEventReport& report)
{
    // Rounds that report other events, or none, are passed over, and the limit keeps a missing
    // event from looping for ever. An error ends the search at once, with the report as that round
    // left it.
    for (int round = 0; round < 50; ++round)
    {
        int result = socket.ProcessEvents(report);
        if (result != 0 || (report.events & events) != 0)
            return result;
    }
    return -1;
}

// Connects to the server and lets it accept; the connected handle.
int ConnectAccepted(CEventSocket& socket, BusStandInServer& server)
{
    SocketEventReport report;
    // The order matters: the connection is started, the server accepts it, and only then is the
    // connect event awaited. Any failure gives -1, which callers catch by asking for a handle of
    // at least 0.
    if (socket.ConnectTo(kLoopback, server.Port()) != 0 || !server.AcceptClient() ||
        ProcessUntil(socket, NetworkEvents::kConnect, report) != 0)
        return -1;
    return report.socket;
}

} // namespace

TEST(CEventSocket, RefusesOperationsThatNeedAConnectedSocket)
{
    CEventSocket socket;
    EXPECT_EQ(socket.Close(), 10057);
    uint8_t byte = 0;
    EXPECT_EQ(socket.SendTo(3, &byte, 1), 10057);

    BusStandInServer server;
    ASSERT_EQ(socket.ConnectTo(kLoopback, server.Port()), 0);
    // A result of 0 means only that connecting has begun; the state changes once ProcessEvents has
    // delivered the connect event.
    EXPECT_EQ(socket.TableState(), CEventSocket::kStateConnecting);
    // Create is refused as soon as a socket exists, even while it is still connecting.
    EXPECT_EQ(socket.Create(), 10056);

    SocketEventReport report;
    ASSERT_EQ(ProcessUntil(socket, NetworkEvents::kConnect, report), 0);
    EXPECT_EQ(report.events, NetworkEvents::kConnect);
    EXPECT_EQ(report.peerAddress, kLoopback);
    EXPECT_EQ(socket.TableState(), CEventSocket::kStateConnected);
    // The socket is connected, but this handle is not in the table, so the answer differs from the
    // 10057 given without a connection.
    EXPECT_EQ(socket.SendTo(report.socket + 1000, &byte, 1), 87);

    ByteBufferPair list;
    ASSERT_EQ(socket.GetAllConnectedSockets(list), 0);
    ASSERT_EQ(list.Count(), 1u);
    EXPECT_EQ(int(list.Handle(0)), report.socket);
    EXPECT_EQ(socket.Close(), 0);
    EXPECT_EQ(socket.TableState(), CEventSocket::kStateEmpty);
}

TEST(CEventSocket, RefusedConnectArrivesWithTheConnectEventThenTheTableIsEmpty)
{
    CEventSocket socket;
    // Starting succeeds although nobody listens on the port. The refusal arrives later as the
    // result of ProcessEvents, with the connect bit still set in the report.
    ASSERT_EQ(socket.ConnectTo(kLoopback, BusStandInServer::UnusedPort()), 0);
    SocketEventReport report;
    EXPECT_EQ(ProcessUntil(socket, NetworkEvents::kConnect, report), 10061);
    EXPECT_EQ(report.events, NetworkEvents::kConnect);
    EXPECT_FALSE(socket.HasSocket());
    EXPECT_EQ(socket.ProcessEvents(report), 10057);
}

TEST(CEventSocket, ReadsDataAndReportsAnOrderlyClose)
{
    BusStandInServer server;
    CEventSocket socket;
    ASSERT_GE(ConnectAccepted(socket, server), 0);
    SocketEventReport report;

    server.Send("hello");
    ASSERT_EQ(ProcessUntil(socket, NetworkEvents::kRead, report), 0);
    EXPECT_EQ(std::string(report.received.begin(), report.received.end()), "hello");
    EXPECT_EQ(report.bytesReceived, 5);

    server.CloseClient();
    ASSERT_EQ(ProcessUntil(socket, NetworkEvents::kClose, report), 0);
    // An orderly close gives the result 0 and comes alone in its report. The socket has then left
    // the table, so the next call is refused.
    EXPECT_EQ(report.events, NetworkEvents::kClose);
    EXPECT_EQ(socket.ProcessEvents(report), 10057);
}

TEST(CEventSocket, SendThatCannotGoOutAtOnceWaitsForTheWriteEventAndRefusesASecond)
{
    BusStandInServer server;
    CEventSocket socket;
    int handle = ConnectAccepted(socket, server);
    ASSERT_GE(handle, 0);
    SocketEventReport report;
    // 8 MiB is more than goes out at once while the server is not reading, so a remainder stays
    // pending in the socket.
    std::vector<uint8_t> big(8 * 1024 * 1024, 0x5A);
    ASSERT_EQ(socket.SendTo(handle, big.data(), big.size()), 10035);
    uint8_t byte = 1;
    // While that remainder waits, another send is refused with 997, even for one byte.
    EXPECT_EQ(socket.SendTo(handle, &byte, 1), 997);

    // The server reads while the worker side sends the rest on write events;
    // once nothing is pending any more, the next send goes out at once.
    auto received = std::async(std::launch::async, [&server, &big] { return server.Receive(big.size() + 1, 20000); });
    size_t sentLater = 0;
    // Starts as 997 to enter the loop. Each round handles one report and then tries the single
    // byte again, until nothing is pending and it is accepted.
    int result = 997;
    for (int round = 0; round < 100000 && result == 997; ++round)
    {
        ASSERT_EQ(socket.ProcessEvents(report), 0);
        sentLater += size_t(report.bytesSent);
        result = socket.SendTo(handle, &byte, 1);
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(received.get().size(), big.size() + 1);
    // Shows that part of the block really left through ProcessEvents and not in the first SendTo.
    EXPECT_GT(sentLater, 0u);
}

TEST(CEventSocket, AnOperationWakesAThreadWaitingForEvents)
{
    BusStandInServer server;
    CEventSocket socket;
    int handle = ConnectAccepted(socket, server);
    ASSERT_GE(handle, 0);

    // The future is declared after the socket and its destructor waits for the thread, so the
    // captured reference stays valid even if the test ends early.
    auto waiting = std::async(std::launch::async,
                              [&socket]
                              {
                                  SocketEventReport seen;
                                  int result = socket.ProcessEvents(seen);
                                  return std::make_pair(result, seen.events);
                              });
    // Gives the other thread time to be waiting inside ProcessEvents before the send.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    uint8_t byte = 7;
    EXPECT_EQ(socket.SendTo(handle, &byte, 1), 0);
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // The wake-up is a result of 0 with no event bits, so a caller must accept an empty report and
    // wait again.
    EXPECT_EQ(waiting.get(), std::make_pair(0, uint32_t(0)));
    EXPECT_EQ(server.Receive(1), std::string(1, char(7)));
}

TEST(CEventSocket, FormatEventsNamesTheBitsInTheirFixedOrder)
{
    // 0x13 is 0x10 + 0x02 + 0x01: connect, write and read. Connect is named first although its bit
    // is the highest, and each name is followed by a blank, the last one too.
    EXPECT_EQ(CEventSocket::FormatEvents(0x13), "FD_CONNECT FD_READ FD_WRITE ");
    EXPECT_EQ(CEventSocket::FormatEvents(0), "----");
    EXPECT_EQ(CEventSocket::FormatEvents(0x3FF),
              "FD_ACCEPT FD_CONNECT FD_CLOSE FD_READ FD_WRITE FD_OOB FD_QOS FD_GROUP_QOS "
              "FD_ROUTING_INTERFACE_CHANGE FD_ADDRESS_LIST_CHANGE ");
}
