/*
 * Tests the emulators' client, whose worker connects to a server, announces the module and passes
 * received records to a host. The test thread plays both the server and the window, while
 * RecordingHost collects the worker's calls under a mutex so that a test can wait for them. A
 * connection runs through Start, the server's accept, the reset message and IsConnected, and
 * clicks are sent only after that. The log text is compared as well, because it shows the order of
 * the worker's steps.
 */
#include "BusStandInServer.h"
#include "CFrontPanelClient.h"
#include "CQJ32PanelEmulatorDlg.h"
#include "CQJ80PanelEmulatorDlg.h"
#include "FrontPanelFrame.h"
#include "WsaErrors.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace
{

const uint32_t kLoopback = htonl(INADDR_LOOPBACK);

// Records what the worker reports, and lets a test wait for it.
class RecordingHost : public IFrontPanelClientHost
{
public:
    void OnKeyText(const KeyTextRecord& record) override
    {
        // The calls come from the worker while the test thread waits, so each one changes the
        // records under the lock and then wakes the waiter.
        std::lock_guard<std::mutex> lock(mutex);
        texts.push_back(record);
        changed.notify_all();
    }
    void OnKeyColour(const KeyColourRecord& record) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        colours.push_back(record);
        changed.notify_all();
    }
    void ConnectionStarted(unsigned) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++started;
        changed.notify_all();
    }
    void ConnectionEnded(unsigned) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++ended;
        changed.notify_all();
    }
    template <class Predicate>
    bool WaitFor(Predicate predicate)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate runs with the mutex held, so it can read the records but must not lock
        // again. It is tested before the first wait, so a call that came earlier is not missed.
        // After five seconds without success the result is false.
        return changed.wait_for(lock, std::chrono::seconds(5), [&] { return predicate(); });
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<KeyTextRecord> texts;
    std::vector<KeyColourRecord> colours;
    int started = 0;
    int ended = 0;
};

// Takes the length from the vector, so zero bytes inside a frame are kept and compared.
std::string AsString(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Polls for states that no host call announces, such as IsConnected: 500 tries 10 ms apart, about
// five seconds.
bool WaitUntil(const std::function<bool()>& predicate)
{
    for (int i = 0; i < 500; ++i)
    {
        if (predicate())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class ClientFixture : public ::testing::Test
{
protected:
    void ConnectQj80()
    {
        ASSERT_EQ(client.Start(kLoopback, server.Port()), 0);
        ASSERT_TRUE(server.AcceptClient());
        // Reading the reset here also takes it out of the stream, so a test's next Receive begins
        // with its own frames.
        ASSERT_EQ(server.Receive(65), AsString(FrontPanelFrame::ModuleReset(6)));
        // The worker sets this state in its own time, so the reset's arrival alone does not prove
        // that a click would be sent.
        ASSERT_TRUE(WaitUntil([this] { return client.IsConnected(); }));
    }

    BusStandInServer server;
    CPendingLog log;
    RecordingHost host;
    // Declared last and so destroyed first, while the log and the host it uses still exist.
    CFrontPanelClient client{CQJ80PanelEmulatorDlg::Variant(), log, host};
};

} // namespace

TEST_F(ClientFixture, ConnectSendsTheModuleResetOnceAndClicksSendPressAndRelease)
{
    ConnectQj80();
    EXPECT_EQ(host.started, 1);
    client.SendKeyEvent(0, 1);
    // One click gives two frames, 126 bytes together: the press with a last argument of 1, then
    // the release with 0.
    EXPECT_EQ(server.Receive(126),
              AsString(FrontPanelFrame::KeyEvent(0, 1, 1)) + AsString(FrontPanelFrame::KeyEvent(0, 1, 0)));
    client.SendKeyEvent(79, 20);
    EXPECT_EQ(server.Receive(126),
              AsString(FrontPanelFrame::KeyEvent(79, 20, 1)) + AsString(FrontPanelFrame::KeyEvent(79, 20, 0)));
    // Nothing may follow the two clicks, which also shows that the reset was not sent again.
    EXPECT_EQ(server.ReceiveFor(100), "");
    std::string logged = log.Take();
    EXPECT_NE(logged.find("waiting for FD_CONNECT\r\nFD_CONNECT \r\nSending I Was Reset to Server\r\n"),
              std::string::npos)
        << logged;
    // Both lines belong to the second click: the press is logged with its type, 20, and the
    // release with its key, 79.
    EXPECT_NE(logged.find("Sending Button press: MsgType 20\r\nSending Button Release  #79\r\n"), std::string::npos);
}

TEST_F(ClientFixture, ReceivedRecordsReachTheHostAcrossSplitReads)
{
    ConnectQj80();
    std::string stream = BusStandInServer::Frame(BusStandInServer::KeyTextRecord(12, 1, 0, 0, 0, "CAM 1")) +
                         BusStandInServer::Frame(BusStandInServer::KeyColourRecord(12, 1, 255, 0, 0));
    // The stream is cut after 30 bytes and the pause lets the first piece be read alone, so the
    // client has to join the pieces before it can take the records out.
    server.Send(stream.substr(0, 30));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.Send(stream.substr(30));
    // The colour record is last in the stream, so once it has arrived the text record must be
    // there too.
    ASSERT_TRUE(host.WaitFor([this] { return host.colours.size() == 1; }));
    ASSERT_EQ(host.texts.size(), 1u);
    EXPECT_EQ(host.texts[0].keyIndex, 12);
    EXPECT_EQ(host.texts[0].text, "CAM 1");
    EXPECT_EQ(host.colours[0].red, 255);
}

TEST_F(ClientFixture, ClickWhileNotConnectedSendsAndLogsNothing)
{
    // Start was not called, so the click must leave no trace, not even an error line.
    client.SendKeyEvent(3, 1);
    EXPECT_EQ(log.Take(), "");
}

TEST_F(ClientFixture, ServerClosingEndsTheConnection)
{
    ConnectQj80();
    server.CloseClient();
    ASSERT_TRUE(host.WaitFor([this] { return host.ended == 1; }));
    // The host's call and the client's state need not change at the same moment, so the state is
    // polled after the call was seen.
    EXPECT_TRUE(WaitUntil([this] { return !client.IsConnected(); }));
    EXPECT_FALSE(client.HasSocket());
    std::string logged = log.Take();
    EXPECT_NE(logged.find("FD_CLOSE \r\nConnection abandoned.\r\n\r\n"), std::string::npos) << logged;
}

TEST_F(ClientFixture, ClosingFromTheWindowLogsAndEndsTheWorker)
{
    ConnectQj80();
    client.CloseSockets();
    ASSERT_TRUE(host.WaitFor([this] { return host.ended == 1; }));
    EXPECT_TRUE(server.ClientClosed());
    std::string logged = log.Take();
    EXPECT_NE(logged.find("Socket(s) closed.\r\n"), std::string::npos);
    EXPECT_NE(logged.find("Connection abandoned.\r\n"), std::string::npos);
    // The same client must be able to start again after its worker has ended; started then counts
    // both connections.
    ConnectQj80();
    EXPECT_EQ(host.started, 2);
}

TEST(CFrontPanelClient, RefusedConnectionLogsTheWholeSequence)
{
    CPendingLog log;
    RecordingHost host;
    CFrontPanelClient client(CQJ32PanelEmulatorDlg::Variant(), log, host);
    ASSERT_EQ(client.Start(kLoopback, BusStandInServer::UnusedPort()), 0);
    ASSERT_TRUE(host.WaitFor([&host] { return host.ended == 1; }));
    EXPECT_TRUE(WaitUntil([&client] { return !client.IsConnected(); }));
    // The reset is tried on the connect event before the refusal is dealt with. The refused socket
    // has already left the table, so the send fails with 10057, and only then is the connect's own
    // 10061 logged.
    EXPECT_EQ(log.Take(), "waiting for FD_CONNECT\r\n"
                          "FD_CONNECT \r\n"
                          "Sending I Was Reset to Server\r\n"
                          " -> Error " +
                              WsaErrors::GetWsaErrorText(10057) +
                              "\r\n"
                              "ProcessEvent Error " +
                              WsaErrors::GetWsaErrorText(10061) +
                              "\r\n"
                              "Connection abandoned.\r\n\r\n");
}

TEST(CFrontPanelClient, Qj32SendsItsOwnModuleType)
{
    BusStandInServer server;
    CPendingLog log;
    RecordingHost host;
    CFrontPanelClient client(CQJ32PanelEmulatorDlg::Variant(), log, host);
    ASSERT_EQ(client.Start(kLoopback, server.Port()), 0);
    ASSERT_TRUE(server.AcceptClient());
    std::string reset = server.Receive(65);
    ASSERT_EQ(reset.size(), 65u);
    // Compares the last 11 of the 65 bytes, 65 - 54. The length is given because the literal
    // contains zero bytes, and without it the string would end at the first of them.
    EXPECT_EQ(reset.substr(54), std::string("\x0B\x05\x00\x01\x01\x03\x00\x00\x00\x00\x00", 11));
}
