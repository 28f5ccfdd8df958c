#include "CConfSocket.h"
#include "TestFiles.h"
#include "TransferFixture.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

using Script = TransferControllerStandIn::Script;

} // namespace

// A connection driven by hand: the test writes the command files the packet
// names, and polls the connection itself.
class CConfSocketTest : public TransferFixture
{
protected:
    CConfSocketTest()
    {
        // The callback is in place before any connection is made, so the first record already
        // reaches the recorder.
        slot.Set(&MessageRecorder::Callback, &recorder);
        connection.SetCallback(&slot);
        connection.SetAddress("127.0.0.1");
        connection.SetPort(standIn.Port());
    }

    // Command files for these job ids, registered and sent.
    void Submit(std::initializer_list<int> jobIds)
    {
        std::vector<std::string> names;
        for (int jobId : jobIds)
        {
            // The same name serves twice: the file is written under the local folder, while the
            // packet names it under the remote folder.
            const std::string name = "job" + std::to_string(jobId) + ".cmd";
            WriteWholeFile(MapPath(std::string(kLocalFolder) + "\\" + name),
                           "/bin/zebconfig program temp/vrc1/p.conf -id " + std::to_string(jobId) + "\r\n");
            // For job 4 this registers "p4" and "Panel4", which come back as first and text in the
            // messages with that id.
            connection.AddTransfer(jobId, "p" + std::to_string(jobId), "Panel" + std::to_string(jobId), "ZEB-1",
                                   kLocalFolder);
            names.push_back(std::string(kRemoteFolder) + "/" + name);
        }
        std::string packet;
        // A failed ASSERT leaves this helper but not the test that called it; the test runs on and
        // fails at its own checks.
        ASSERT_TRUE(CConfSocket::BuildTransferPacket(kMountPath, names, packet));
        ASSERT_EQ(connection.Connect(), CConfSocket::kConnected);
        ASSERT_TRUE(connection.SendCommand(packet));
    }

    // Returns the number of messages actually recorded, so after a timeout the caller can still
    // see how many arrived.
    size_t PollUntilMessages(size_t count)
    {
        WaitUntil(
            [&]
            {
                connection.PollStatus();
                return recorder.Entries().size() >= count;
            });
        return recorder.Entries().size();
    }

    // Declared before the connection, which is given its address: members are destroyed in reverse
    // order, so the slot outlives the connection.
    DevMgrCallbackSlot slot;
    CConfSocket connection;
};

TEST_F(CConfSocketTest, RecordSplitOverTwoReadsIsReportedWhenItsLastByteArrives)
{
    standIn.SetScript(Script::kSplit);
    Submit({4});
    // Waiting for the first piece means the poll below runs with half a record on its way; it must
    // report nothing and keep any bytes it has read for later.
    ASSERT_TRUE(standIn.WaitFor([&] { return standIn.SplitPiecesSent() == 1; }));
    connection.PollStatus();
    EXPECT_TRUE(recorder.Entries().empty());

    standIn.ReleaseSplit();
    // A normal transfer gives three messages, the first at 0 percent and the last at 100.
    EXPECT_EQ(PollUntilMessages(3), 3u);
    const auto entries = recorder.Entries();
    EXPECT_EQ(entries[0].status.percent, 0);
    EXPECT_EQ(entries[0].first, "p4");
    EXPECT_EQ(entries[0].text, "Panel4");
    EXPECT_EQ(entries[0].model, "ZEB-1");
    EXPECT_EQ(entries[2].status.percent, 100);
    EXPECT_TRUE(connection.IsAllDone());
}

TEST_F(CConfSocketTest, RecordsArrivingTogetherAreReportedInOnePoll)
{
    standIn.SetScript(Script::kMerged);
    Submit({1, 2});
    // The wait ends at the first poll that reports anything. Finding 6 messages then, three for
    // each of the two jobs, shows that one poll handles more than one record.
    ASSERT_TRUE(WaitUntil(
        [&]
        {
            connection.PollStatus();
            return !recorder.Entries().empty();
        }));
    EXPECT_EQ(recorder.Entries().size(), 6u);
    EXPECT_TRUE(connection.IsAllDone());
}

TEST_F(CConfSocketTest, GeneralRecordBecomesAStatusLineWithoutSource)
{
    standIn.SetScript(Script::kGeneralMessage);
    Submit({3});
    PollUntilMessages(4);
    const auto general = recorder.OfKind(DevMgrCBMsg::kGeneralStatus);
    ASSERT_EQ(general.size(), 1u);
    EXPECT_FALSE(general[0].first);
    EXPECT_EQ(general[0].text, "Controller general message");
}

TEST_F(CConfSocketTest, RecordForAnUnknownIdHasNoTextsAndCompletesNothing)
{
    standIn.SetScript(Script::kUnknownId);
    Submit({5});
    PollUntilMessages(4);
    // The record with id 1005 comes first and matches no registered transfer, so its texts are
    // empty. The job's own three records follow and complete it.
    const auto entries = recorder.Entries();
    EXPECT_EQ(entries[0].status.transferId, 1005);
    EXPECT_FALSE(entries[0].first);
    EXPECT_FALSE(entries[0].text);
    EXPECT_FALSE(entries[0].localFolder);
    EXPECT_TRUE(connection.IsAllDone());
}

TEST_F(CConfSocketTest, UnterminatedTextEndsAtByte99)
{
    standIn.SetScript(Script::kUnterminatedText);
    Submit({6});
    PollUntilMessages(1);
    // Without a terminator in the text field, the text is cut at 99 characters instead of running
    // into the bytes behind it.
    EXPECT_EQ(recorder.Entries()[0].status.text.size(), 99u);
}

TEST_F(CConfSocketTest, UnknownOperationIsPassedOn)
{
    standIn.SetScript(Script::kUnknownOperation);
    Submit({6});
    PollUntilMessages(3);
    // The unknown code 9 reaches the callback unchanged, and so does the 100 percent beside it.
    EXPECT_EQ(recorder.Entries()[2].status.operation, 9);
    EXPECT_EQ(recorder.Entries()[2].status.percent, 100);
}

TEST_F(CConfSocketTest, AllDoneOnlyOnceEveryTransferHasCompleted)
{
    standIn.SetScript(Script::kSilence);
    Submit({7, 8});
    ASSERT_TRUE(standIn.WaitFor([&] { return standIn.CommandFiles().size() == 2; }));
    standIn.SendToEditor(TransferControllerStandIn::StatusRecord(7, 1, 100, "seven"));
    PollUntilMessages(1);
    EXPECT_FALSE(connection.IsAllDone());
    // A percent of -1 reports a failure but does not complete the transfer: job 8 stays open until
    // its record with 100 arrives.
    standIn.SendToEditor(TransferControllerStandIn::StatusRecord(8, 1, -1, "eight failed"));
    PollUntilMessages(2);
    EXPECT_FALSE(connection.IsAllDone());
    standIn.SendToEditor(TransferControllerStandIn::StatusRecord(8, 1, 100, "eight"));
    PollUntilMessages(3);
    EXPECT_TRUE(connection.IsAllDone());
}

TEST_F(CConfSocketTest, PeerThatClosesIsNoticed)
{
    standIn.SetScript(Script::kEarlyClose);
    Submit({9});
    ASSERT_TRUE(WaitUntil(
        [&]
        {
            connection.PollStatus();
            return connection.IsClosedByPeer();
        }));
    // One record got through before the close. The closed connection does not make the transfer
    // count as done.
    EXPECT_EQ(recorder.Entries().size(), 1u);
    EXPECT_FALSE(connection.IsAllDone());
}

TEST_F(CConfSocketTest, MalformedPacketIsRecordedAndClosedWithoutRecords)
{
    ASSERT_EQ(connection.Connect(), CConfSocket::kConnected);
    // The length of 10 is needed because the bytes contain zeros, and a string built from the bare
    // literal would end at the first one.
    ASSERT_TRUE(connection.SendCommand(std::string("\x81\x12\x00\x06\x00\x00\x00\x01\x00\x00", 10)));
    ASSERT_TRUE(WaitUntil(
        [&]
        {
            connection.PollStatus();
            return connection.IsClosedByPeer();
        }));
    EXPECT_TRUE(recorder.Entries().empty());
    ASSERT_EQ(standIn.Connections().size(), 1u);
    EXPECT_TRUE(standIn.Connections()[0].malformed);
}

TEST_F(CConfSocketTest, UnparsableAddressFailsLikeAnInvalidHost)
{
    connection.SetAddress("controller");
    EXPECT_EQ(connection.Connect(), CConfSocket::kCannotConnect);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              "Could not get socket to connect: 0: 0x2726: : Invalid host address. WSAEINVAL is 0x2726");
}

TEST(TransferPacketTest, FieldsThatWouldOverflowAreRefused)
{
    std::string packet;
    EXPECT_FALSE(CConfSocket::BuildTransferPacket(std::string(65536, 'p'), {}, packet));
    // 3000 names of 20 characters come to 60000 before anything is added around them, so the bytes
    // added for each name have to be part of the size check.
    EXPECT_FALSE(CConfSocket::BuildTransferPacket("m", std::vector<std::string>(3000, std::string(20, 'n')), packet));
    // The longest path accepted here is 65529 characters; 10 further bytes make the packet 65539.
    EXPECT_TRUE(CConfSocket::BuildTransferPacket(std::string(65529, 'p'), {}, packet));
    EXPECT_EQ(packet.size(), 65539u);
}

// A listener whose queue is full drops further connection requests, so a
// connect to it neither succeeds nor fails.
TEST(CConfSocketConnectTest, ConnectThatNeverCompletesTimesOut)
{
    ScriptedMessageBoxResponder boxes;
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    // The port was left at 0 for bind, so the system chose a free one; this reads it back for the
    // clients.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    // Keeps the earlier clients open while later ones try. Destroying them in the loop could free
    // places in the queue, and no attempt might ever time out.
    std::vector<std::unique_ptr<CConfSocket>> queued;
    int result = CConfSocket::kConnected;
    // How many connections fit in the queue depends on the system, so the loop goes on until one
    // fails, with 8 attempts as the limit.
    for (int attempt = 0; attempt < 8 && result == CConfSocket::kConnected; ++attempt)
    {
        queued.push_back(std::make_unique<CConfSocket>());
        queued.back()->SetAddress("127.0.0.1");
        queued.back()->SetPort(ntohs(address.sin_port));
        queued.back()->SetConnectTimeout(std::chrono::milliseconds(200));
        result = queued.back()->Connect();
    }
    close(listener);
    EXPECT_EQ(result, CConfSocket::kCannotConnect);
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_EQ(boxes.Texts().back(),
              "Could not get socket to connect: 0: 0x274c: : Attempt to connect timed out without "
              "establishing a connection. WSAETIMEDOUT is 0x274c");
}
