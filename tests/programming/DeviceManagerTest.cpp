#include "TestFiles.h"
#include "TransferFixture.h"
#include "VarcBuildPaths.h"

#include "CVarcSettings.h"
#include "DevMgrMsgXferDevCfg.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>

namespace
{

struct CommandCase
{
    int type;
    bool restoreTieLines;
    const char* golden;
};

// Type 3 is listed twice because the tie-line setting changes its command text.
constexpr CommandCase kCommandCases[] = {
    {1, false, "type01.cmd"},  {2, false, "type02.cmd"},
    {3, false, "type03.cmd"},  {3, true, "type03-restore-tie-lines.cmd"},
    {4, false, "type04.cmd"},  {5, false, "type05.cmd"},
    {6, false, "type06.cmd"},  {7, false, "type07.cmd"},
    {8, false, "type08.cmd"},  {9, false, "type09.cmd"},
    {10, false, "type10.cmd"}, {11, false, "type11.cmd"},
    {12, false, "type12.cmd"}, {13, false, "type13.cmd"},
    {14, false, "type14.cmd"}, {15, false, "type15.cmd"},
};

std::string Golden(const char* name)
{
    return ReadWholeFile(std::string(varc_build::kFixturesDir) + "/transfer/" + name);
}

// A loopback port that nothing listens on.
int ClosedPort()
{
    // The zeroed address asks for port 0, so the system picks a free one and getsockname tells
    // which. The socket does not listen, and closing it leaves a port that refuses connections.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// Builds the string byte by byte because packets contain zeros, and a string made from a plain
// literal would end at the first one.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes += char(value);
    return bytes;
}

} // namespace

class DeviceManagerTest : public TransferFixture
{
protected:
    // A fatal failure here keeps the test body from running against a manager that did not start.
    void SetUp() override { ASSERT_TRUE(manager.Start()); }
    // The setting is shared by the whole program, so a value left by one test would change the
    // commands of the next.
    void TearDown() override { TheSettings().restoreTieLines = 0; }
};

TEST_F(DeviceManagerTest, CommandFilesOfEveryTypeMatchTheGoldens)
{
    for (const CommandCase& command : kCommandCases)
    {
        SCOPED_TRACE(command.golden);
        TheSettings().restoreTieLines = command.restoreTieLines ? 1 : 0;
        // The counter runs on from request to request. Setting it back gives every round the same
        // ids, as a comparison with fixed files needs.
        DeviceManager::SetNextJobId(0);
        auto request = MakeRequest(command.type);
        request->SetDeviceName("Studio");
        request->SetNewName("Studio2");
        request->SetModel("ZEB-1");
        request->SetNodeId(12);
        request->SetTransferFile("studio.gz");
        request->AddFileFor("Studio", "studio.conf", "ZEB-1", 12);
        const size_t before = standIn.CommandFiles().size();
        manager.QueueMessage(std::move(request));
        ASSERT_TRUE(standIn.WaitFor([&] { return standIn.CommandFiles().size() == before + 1; }));
        EXPECT_EQ(ReadWholeFile(CommandFilePath(0)), Golden(command.golden));
        EXPECT_EQ(standIn.CommandFiles().back().content, Golden(command.golden));
    }
}

TEST_F(DeviceManagerTest, EntriesAreNumberedInByteOrderAndTakeConsecutiveJobIds)
{
    auto request = MakeRequest(DevMgrMsgXferDevCfg::kProgramPanel);
    // Added out of order: capitals sort before small letters, so the entries run A, B, a and take
    // ids 0, 1 and 2.
    request->AddFile("B", "b.conf");
    request->AddFile("A", "a.conf");
    request->AddFile("a", "a2.conf");
    manager.QueueMessage(std::move(request));
    ASSERT_TRUE(WaitForText("Submitted 3 programming command files"));

    EXPECT_EQ(ReadWholeFile(CommandFilePath(0)), "/bin/zebconfig program temp/vrc1/a.conf -id 0\r\n");
    EXPECT_EQ(ReadWholeFile(CommandFilePath(1)), "/bin/zebconfig program temp/vrc1/b.conf -id 1\r\n");
    EXPECT_EQ(ReadWholeFile(CommandFilePath(2)), "/bin/zebconfig program temp/vrc1/a2.conf -id 2\r\n");
    const auto opened = recorder.OfKind(DevMgrCBMsg::kDownloadUpdate);
    // Later progress arrives as the same kind of message, so there can be more than the three
    // opening reports.
    ASSERT_GE(opened.size(), 3u);
    // The first text is the file title and the second is the device name.
    EXPECT_EQ(opened[0].first, "a");
    EXPECT_EQ(opened[0].text, "A");
    EXPECT_EQ(opened[0].localFolder, kLocalFolder);
    EXPECT_EQ(opened[0].status.transferId, 0);
    EXPECT_EQ(opened[0].status.percent, 0);
    EXPECT_EQ(opened[0].status.text, "File " + CommandFilePath(0) + " opened") << "the file on this computer";
    EXPECT_EQ(opened[1].text, "B");
    EXPECT_EQ(opened[1].status.transferId, 1);
}

TEST_F(DeviceManagerTest, JobIdCounterWrapsToZero)
{
    // INT_MAX itself is still handed out. The counter then starts again at 0, where adding one
    // would overflow a signed int.
    DeviceManager::SetNextJobId(INT_MAX);
    EXPECT_EQ(DeviceManager::NextJobId(), INT_MAX);
    EXPECT_EQ(DeviceManager::NextJobId(), 0);
    EXPECT_EQ(DeviceManager::NextJobId(), 1);
}

TEST_F(DeviceManagerTest, ControllerReceivesTheShortestPacketByteForByte)
{
    auto request = MakeRequest(DevMgrMsgXferDevCfg::kProgramPanel);
    request->SetMountPath("/m");
    request->SetRemoteFolder("/r");
    request->AddFile("Panel", "panel.conf");
    manager.QueueMessage(std::move(request));
    ASSERT_TRUE(standIn.WaitFor([&] { return !standIn.Connections().empty() && !standIn.CommandFiles().empty(); }));

    // The length 0x0018 is 24 and leaves out the first four bytes, hence 28 in all. 0x0002 is the
    // size of "/m", the last 0x0001 the number of files, and 0x000E the 14 characters of
    // "/r/varc000.cmd".
    const std::string expected =
        Bytes({0x81, 0x11, 0x00, 0x18, 0x00, 0x02, 0x00, 0x01, 0x00, 0x01, 0x00, 0x0E}) + "/m" + "/r/varc000.cmd";
    ASSERT_EQ(expected.size(), 28u);
    EXPECT_EQ(standIn.Connections()[0].received, expected);
    // The text for a single file ends in a space where the plural has its s.
    EXPECT_TRUE(WaitForText("Submitted 1 programming command file "));
}

TEST_F(DeviceManagerTest, PacketNamesEveryWrittenFileAfterSizesAndPath)
{
    // With three files the packet has three size fields in a row, then the path, then the names
    // without separators, so the sizes are what splits them.
    auto request = MakeRequest(DevMgrMsgXferDevCfg::kProgramPanel);
    request->AddFile("One", "one.conf");
    request->AddFile("Two", "two.conf");
    request->AddFile("Three", "three.conf");
    manager.QueueMessage(std::move(request));
    ASSERT_TRUE(standIn.WaitFor([&] { return standIn.CommandFiles().size() == 3; }));

    // 3 names of 21 bytes, a 16-byte path: Length = 6 + 6 + 16 + 63 = 91.
    const std::string expected =
        Bytes({0x81, 0x11, 0x00, 0x5B, 0x00, 0x10, 0x00, 0x01, 0x00, 0x03, 0x00, 0x15, 0x00, 0x15, 0x00, 0x15}) +
        "127.0.0.1:/c/qvl" + "temp/vrc1/varc000.cmd" + "temp/vrc1/varc001.cmd" + "temp/vrc1/varc002.cmd";
    EXPECT_EQ(standIn.Connections()[0].received, expected);
    EXPECT_EQ(standIn.CommandFiles()[0].content, "/bin/zebconfig program temp/vrc1/one.conf -id 0\r\n");
}

TEST_F(DeviceManagerTest, CommandFileThatCannotBeCreatedIsReportedAndLeftOut)
{
    // A directory with the name of the second command file makes opening that file fail.
    std::filesystem::create_directories(CommandFilePath(1));
    auto request = MakeRequest(DevMgrMsgXferDevCfg::kProgramPanel);
    request->AddFile("A", "a.conf");
    request->AddFile("B", "b.conf");
    request->AddFile("C", "c.conf");
    manager.QueueMessage(std::move(request));
    ASSERT_TRUE(WaitForText("Submitted 2 programming command files"));

    EXPECT_TRUE(recorder.HasText("FileOpen for " + CommandFilePath(1) + " Failed"));
    // The third entry keeps file number 2 but takes job id 1: the failed entry uses up a file
    // number and no id.
    EXPECT_EQ(ReadWholeFile(CommandFilePath(2)), "/bin/zebconfig program temp/vrc1/c.conf -id 1\r\n");
    ASSERT_TRUE(standIn.WaitFor([&] { return standIn.CommandFiles().size() == 2; }));
    EXPECT_EQ(standIn.Connections()[0].names,
              (std::vector<std::string>{"temp/vrc1/varc000.cmd", "temp/vrc1/varc002.cmd"}));
}

TEST_F(DeviceManagerTest, UnsafeCommandTextsAreRefused)
{
    // These texts hold a space, a semicolon or a step to the parent folder. The entry accepted
    // further down shows that slashes, dashes, underscores and dots within a name pass.
    const char* unsafe[] = {"../up.conf", "a b.conf", "x;rm.conf", "a/../b.conf", ".."};
    auto request = MakeRequest(DevMgrMsgXferDevCfg::kProgramPanel);
    int device = 0;
    for (const char* file : unsafe)
        request->AddFile(("D" + std::to_string(device++)).c_str(), file);
    request->AddFile("Safe", "dir/safe-1_x.conf");
    manager.QueueMessage(std::move(request));
    ASSERT_TRUE(WaitForText("Submitted 1 programming command file "));

    for (int i = 0; i < device; ++i)
        EXPECT_TRUE(recorder.HasText("Refused unsafe command text for D" + std::to_string(i)));
    EXPECT_FALSE(std::filesystem::exists(CommandFilePath(0)));
    // D0 to D4 sort before this entry, so it is number 5. The five refusals took no job id, so its
    // id is 0.
    EXPECT_EQ(ReadWholeFile(CommandFilePath(5)), "/bin/zebconfig program temp/vrc1/dir/safe-1_x.conf -id 0\r\n");
}

TEST_F(DeviceManagerTest, RequestWhoseEntriesAllFailedSendsNothing)
{
    auto refused = MakeRequest(DevMgrMsgXferDevCfg::kRenameController);
    refused->SetDeviceName("bad name");
    refused->AddFile("bad name", "x.conf");
    manager.QueueMessage(std::move(refused));
    // The second request serves as a marker: requests are handled in order, so once it is
    // submitted the refused one has been dealt with.
    auto later = MakeRequest(DevMgrMsgXferDevCfg::kProgramPanel);
    later->AddFile("A", "a.conf");
    manager.QueueMessage(std::move(later));
    ASSERT_TRUE(WaitForText("Submitted 1 programming command file "));

    EXPECT_TRUE(recorder.HasText("Refused unsafe command text for bad name"));
    ASSERT_TRUE(standIn.WaitFor([&] { return standIn.CommandFiles().size() == 1; }));
    // The one connection belongs to the second request; the refused one opened none.
    EXPECT_EQ(standIn.Connections().size(), 1u);
}

// Unlike a request whose entries all failed, one that had none still sends a packet. Its count is
// 0 and it has no size fields, so the length is 6 + 16 = 22, 0x16.
TEST_F(DeviceManagerTest, RequestWithoutEntriesSendsTheEmptyPacket)
{
    manager.QueueMessage(MakeRequest(DevMgrMsgXferDevCfg::kProgramPanel));
    ASSERT_TRUE(WaitForText("Submitted 0 programming command files"));
    ASSERT_TRUE(standIn.WaitFor([&] { return standIn.Connections().size() == 1; }));
    const std::string expected =
        Bytes({0x81, 0x11, 0x00, 0x16, 0x00, 0x10, 0x00, 0x01, 0x00, 0x00}) + "127.0.0.1:/c/qvl";
    // The connection is visible before its bytes have all arrived, so the content is waited for
    // too.
    EXPECT_TRUE(standIn.WaitFor([&] { return standIn.Connections()[0].received == expected; }));
}

TEST_F(DeviceManagerTest, OversizedPacketIsRefused)
{
    auto request = MakeRequest(DevMgrMsgXferDevCfg::kProgramPanel);
    // Sizes travel in two bytes, which reach 65535; this path is one longer.
    request->SetMountPath(std::string(65536, 'm').c_str());
    request->AddFile("A", "a.conf");
    manager.QueueMessage(std::move(request));
    ASSERT_TRUE(WaitForText("Transfer packet too large"));
    EXPECT_TRUE(standIn.Connections().empty());
}

TEST_F(DeviceManagerTest, RefusedConnectShowsTheErrorAndCannotInitialize)
{
    auto request = MakeRequest(DevMgrMsgXferDevCfg::kProgramPanel);
    request->SetControllerPort(ClosedPort());
    request->AddFile("A", "a.conf");
    manager.QueueMessage(std::move(request));
    ASSERT_TRUE(WaitForText("Could Not Initialize Socket"));

    ASSERT_EQ(boxes.Texts().size(), 1u);
    // 0x274d is 10061, the Winsock number for a refused connection, so the message shows that code
    // for a refusal by a POSIX socket as well.
    EXPECT_EQ(boxes.Texts()[0], "Could not get socket to connect: 0: 0x274d: : The attempt to connect was rejected. "
                                "WSAECONNREFUSED is 0x274d");
    EXPECT_FALSE(recorder.HasText("Submitted 1 programming command file "));
}

TEST_F(DeviceManagerTest, ProgressIsReportedAndTheConnectionClosesWhenAllTransfersComplete)
{
    auto request = MakeRequest(DevMgrMsgXferDevCfg::kProgramPanel);
    request->AddFile("A", "a.conf");
    request->AddFile("B", "b.conf");
    manager.QueueMessage(std::move(request));
    ASSERT_TRUE(standIn.WaitFor([&] { return !standIn.Connections().empty(); }));
    // Waiting for the close first means that both transfers have completed, so the last update
    // read below is the final one.
    ASSERT_TRUE(standIn.WaitFor([&] { return standIn.Connections()[0].closedByEditor; }));

    EXPECT_TRUE(recorder.HasPercent(0, 100));
    EXPECT_TRUE(recorder.HasPercent(1, 100));
    const auto updates = recorder.OfKind(DevMgrCBMsg::kDownloadUpdate);
    EXPECT_EQ(updates.back().first, "b");
    EXPECT_EQ(updates.back().text, "B");
    // Progress carries the job id, by which the manager finds the device again: id 1 leads back to
    // B and its file title b.
    EXPECT_EQ(updates.back().status.operation, 1);
    EXPECT_EQ(updates.back().status.text, "Completed temp/vrc1/varc001.cmd");
}

TEST_F(DeviceManagerTest, FailedTransferKeepsTheConnectionUntilTheLimit)
{
    DeviceManager::Timing timing;
    timing.pass = std::chrono::milliseconds(5);
    // A short limit keeps the test brief; it has to be set before the request is queued to apply
    // to its connection.
    timing.connectionLimit = std::chrono::milliseconds(300);
    manager.SetTiming(timing);
    standIn.SetScript(TransferControllerStandIn::Script::kFailure);
    auto request = MakeRequest(DevMgrMsgXferDevCfg::kProgramPanel);
    request->AddFile("A", "a.conf");
    manager.QueueMessage(std::move(request));
    // A percentage of -1 reports a failed transfer.
    ASSERT_TRUE(WaitUntil([&] { return recorder.HasPercent(0, -1); }));
    const auto failedAt = std::chrono::steady_clock::now();
    ASSERT_TRUE(standIn.WaitFor([&] { return standIn.Connections()[0].closedByEditor; }));
    // Part of the 300 ms has gone by when the failure is noticed, so the test asks for 100 ms and
    // not the full limit. A close on failure would come at once.
    EXPECT_GE(std::chrono::steady_clock::now() - failedAt, std::chrono::milliseconds(100));
}

TEST_F(DeviceManagerTest, RequestsFromTwoThreadsAreProcessedInQueueOrder)
{
    std::vector<std::string> queued;
    std::mutex lock;
    auto queueFrom = [&](const std::string& prefix)
    {
        for (int i = 0; i < 10; ++i)
        {
            const std::string device = prefix + std::to_string(i);
            auto request = MakeRequest(DevMgrMsgXferDevCfg::kProgramPanel);
            request->AddFile(device.c_str(), "f.conf");
            // The lock covers both the note and the queueing. Without it the other thread could
            // get in between, and the noted order would differ from the real one.
            std::lock_guard<std::mutex> guard(lock);
            queued.push_back(device);
            manager.QueueMessage(std::move(request));
        }
    };
    std::thread first(queueFrom, "x");
    std::thread second(queueFrom, "y");
    first.join();
    second.join();
    auto opened = [&]
    {
        std::vector<std::string> devices;
        for (const auto& entry : recorder.OfKind(DevMgrCBMsg::kDownloadUpdate))
            if (entry.status.text.rfind("File ", 0) == 0)
                devices.push_back(*entry.text);
        return devices;
    };
    // Two threads with ten requests of one file give 20 reports.
    ASSERT_TRUE(WaitUntil([&] { return opened().size() == 20; }));
    EXPECT_EQ(opened(), queued);
}

// With long passes a close in the next pass would come a whole pass after
// the completion; in the completing pass it comes at once.
TEST_F(DeviceManagerTest, ConnectionClosesInThePassThatReadsTheLastCompletion)
{
    DeviceManager::Timing timing;
    // Set before the request is queued, so that its connection is served with the long passes.
    timing.pass = std::chrono::milliseconds(600);
    manager.SetTiming(timing);
    standIn.SetScript(TransferControllerStandIn::Script::kMerged);
    auto request = MakeRequest(DevMgrMsgXferDevCfg::kProgramPanel);
    request->AddFile("A", "a.conf");
    manager.QueueMessage(std::move(request));
    ASSERT_TRUE(WaitUntil([&] { return recorder.HasPercent(0, 100); }));
    const auto completedAt = std::chrono::steady_clock::now();
    ASSERT_TRUE(standIn.WaitFor([&] { return standIn.Connections()[0].closedByEditor; }));
    // 300 ms is half a pass, which leaves room for the polling delay and still tells a close at
    // once from one about 600 ms later.
    EXPECT_LT(std::chrono::steady_clock::now() - completedAt, std::chrono::milliseconds(300));
}
