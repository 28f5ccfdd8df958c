/*
 * Runs the real program as a child process and talks to it over TCP as front-panel clients on the
 * bus port. Launch writes the settings and starts the program; a client then typically sends a
 * module reset and reads up to the intensity record that ends the answer. A body holds one or more
 * records, and a record starts with its own length. Other evidence is the console output, the
 * debug file, the exit code and the kernel's socket table.
 */
#include "BusPortLock.h"
#include "BusTestClient.h"
#include "KeyFaceBoard.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"
#include "ZebqjProcess.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

using Bytes = std::string;

Bytes Make(std::initializer_list<int> values)
{
    return BusTestClient::Bytes(values);
}

// The key-matrix function of each key of a 38-key panel.
int Qj32Function(int key)
{
    // Keys 16 to 18 take functions 32 to 34, and keys 19 to 34 move down to 16 to 31, so no
    // function is used twice. Key 19 gives 16, key 34 gives 31, and key 35 stays 35.
    if (key >= 16 && key <= 18)
        return key + 16;
    if (key >= 19 && key <= 34)
        return key - 3;
    return key;
}

std::vector<Bytes> ButtonMap(int keys, bool identity)
{
    std::vector<Bytes> records;
    for (int key = 0; key < keys; key++)
    {
        int function = identity ? key : Qj32Function(key);
        records.push_back(Make({9, 7, 1, key, 0, 50, 0, function, 0}));
    }
    return records;
}

Bytes Intensity(int moduleId, int brightness, int contrast)
{
    return Make({11, 5, 0, 15, moduleId, brightness, contrast, 0, 0, 0, 0});
}

// The records tell what was sent and in what order; the body sizes tell how they were packed
// together.
struct ResetAnswer
{
    std::vector<Bytes> records;
    std::vector<size_t> bodySizes;
};

// Text and colour records ('A', 'B') of the display drawn before the reset.
bool OnlyDisplayRecords(const std::vector<Bytes>& records)
{
    // An empty list passes as well, so ReadResetAnswer skips a body without records while its
    // answer is still empty.
    for (const Bytes& record : records)
        if (record.size() < 2 || (record[1] != 'A' && record[1] != 'B'))
            return false;
    return true;
}

// Bodies received until the intensity record, as records and body sizes. The
// display's own refresh may reach a slow client before the answer to its
// reset; those bodies are not part of the answer.
ResetAnswer ReadResetAnswer(BusTestClient& client, const Bytes& intensity)
{
    ResetAnswer answer;
    Bytes body;
    // If no body arrives within 10 s, the answer so far is returned and the missing records show
    // up in the comparison.
    while (client.ReadBody(body, 10000))
    {
        if (answer.records.empty() && OnlyDisplayRecords(BusTestClient::SplitRecords(body)))
            continue;
        answer.bodySizes.push_back(body.size());
        for (const Bytes& record : BusTestClient::SplitRecords(body))
            answer.records.push_back(record);
        // The list cannot be empty here, because the test above skips bodies until one brings a
        // first record of the answer.
        if (answer.records.back() == intensity)
            break;
    }
    return answer;
}

// Local addresses (hex, as the kernel lists them) listening on the bus port.
std::vector<std::string> BusListenAddresses()
{
    std::vector<std::string> addresses;
    std::istringstream table(ReadWholeFile("/proc/net/tcp"));
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line))
    {
        std::istringstream fields(line);
        std::string slot;
        std::string local;
        std::string remote;
        std::string state;
        fields >> slot >> local >> remote >> state;
        if (state == "0A" && local.size() > 5 && local.substr(local.size() - 5) == ":BF43")
            addresses.push_back(local.substr(0, local.size() - 5));
    }
    return addresses;
}

class ZebqjProgramTest : public ::testing::Test
{
protected:
    // zebqj's folder holds top settings pointing at loopback, the encoding
    // of a configuration with every object type, and whatever the extra
    // zebqjConfig runs set.
    void Launch(const std::vector<std::string>& args = {}, const std::vector<std::vector<std::string>>& settings = {})
    {
        ASSERT_TRUE(
            zebqj_.ProgramForLoopback(std::string(varc_build::kFixturesDir) + "/configtool/alltypes.conf", settings));
        topSettings_ = ReadWholeFile(dir_.File("flashFilePanelTop.dat"));
        ASSERT_TRUE(zebqj_.StartServingBus(args)) << zebqj_.Output();
    }

    std::unique_ptr<BusTestClient> Client()
    {
        auto client = std::make_unique<BusTestClient>();
        // An ASSERT cannot be used in a function that returns a value, so a failed connect is
        // recorded and the client returned all the same.
        EXPECT_TRUE(client->Connect());
        return client;
    }

    BusPortLock portLock_;
    TestTempDir dir_;
    ZebqjProcess zebqj_{dir_.Path()};
    Bytes topSettings_;
};

TEST_F(ZebqjProgramTest, StartsUpLogsItsArgumentsAndKeepsTheTypeOptionOutOfTheFile)
{
    Launch({"-paneltype", "2", "-debug", "1f"});
    const std::string program = ZebqjProcess::BinPath("zebqj");
    EXPECT_EQ(ReadWholeFile(dir_.File("dbgfile.txt")), "ZEBQJ:ARGV[0] = " + program +
                                                           "\nZEBQJ:ARGV[1] = -paneltype\nZEBQJ:ARGV[2] = 2\n"
                                                           "ZEBQJ:ARGV[3] = -debug\nZEBQJ:ARGV[4] = 1f\n");
    const std::string console = zebqj_.Output();
    for (const char* line : {"ZEBQJ-WIN Version 1.07.01W#1\n", "Delta uSecs is ", "PCLA() Setting panelType to 2\n",
                             "PCLA() Setting Debug level to [1f]\n", "CANfd is -1\n",
                             "###\n###\n### START MAIN PANEL CODE\n###\n###", "PBCGET() FP TYPE is QJ80 "})
        EXPECT_NE(console.find(line), std::string::npos) << line;
    // The type given on the command line holds for this run alone, so the settings file must be
    // unchanged.
    EXPECT_EQ(ReadWholeFile(dir_.File("flashFilePanelTop.dat")), topSettings_);
    EXPECT_EQ(BusListenAddresses(), std::vector<std::string>{"0100007F"});

    auto client = Client();
    client->SendBody(BusTestClient::ModuleReset(1, 6));
    ResetAnswer answer = ReadResetAnswer(*client, Intensity(1, 127, 127));
    std::vector<Bytes> expected = {Make({11, 5, 0, 3, 1, 0, 0, 0, 0, 0, 0})};
    for (const Bytes& record : ButtonMap(80, true))
        expected.push_back(record);
    expected.push_back(Intensity(1, 127, 127));
    EXPECT_EQ(answer.records, expected);
    // A body takes up to nine map records of 9 bytes, that is 81. Eighty records fill eight such
    // bodies and leave eight records, 72 bytes, for a ninth. The first and the intensity record
    // travel alone.
    EXPECT_EQ(answer.bodySizes, (std::vector<size_t>{11, 81, 81, 81, 81, 81, 81, 81, 81, 72, 11}));
}

TEST_F(ZebqjProgramTest, WithoutArgumentsTheDebugFileHoldsTheProgramLine)
{
    Launch({"-paneltype", "4"});
    EXPECT_EQ(ReadWholeFile(dir_.File("dbgfile.txt")), "ZEBQJ:ARGV[0] = " + ZebqjProcess::BinPath("zebqj") +
                                                           "\nZEBQJ:ARGV[1] = -paneltype\nZEBQJ:ARGV[2] = 4\n");
    EXPECT_NE(zebqj_.Output().find("PCLA() Setting panelType to -1\n"), std::string::npos);
    EXPECT_NE(zebqj_.Output().find("PBCGET() FP TYPE is QJ32 "), std::string::npos);
}

TEST_F(ZebqjProgramTest, ModuleResetIsAnsweredInOrderThenEveryKeyIsDrawn)
{
    // Intensity 4 comes out as brightness 255, and contrast 0 as 0; tests that set neither see 127
    // for both.
    Launch({}, {{"frontpanelintensity", "4"}, {"frontpanelcontrast", "0"}});
    auto client = Client();
    client->SendBody(BusTestClient::ModuleReset(1, 3));
    ResetAnswer answer = ReadResetAnswer(*client, Intensity(1, 255, 0));
    // A reset with 3 is answered by this extra record first; the reset with 6 in the 80-key test
    // gets none.
    std::vector<Bytes> expected = {Make({18, 68, 0, 0, 0, 0, 37, 0, 3, 0, 0, 0, 0, 0, 0, 0x80, 0, 0}),
                                   Make({11, 5, 0, 3, 1, 0, 0, 0, 0, 0, 0})};
    for (const Bytes& record : ButtonMap(38, false))
        expected.push_back(record);
    expected.push_back(Intensity(1, 255, 0));
    EXPECT_EQ(answer.records, expected);
    // 38 map records of 9 bytes are 342 bytes: four bodies of 81 and one of 18.
    EXPECT_EQ(answer.bodySizes, (std::vector<size_t>{18, 11, 81, 81, 81, 81, 18, 11}));

    // The full refresh: top line with clear, colour, middle and bottom line.
    std::vector<Bytes> drawn = client->ReadRecordsThrough(
        Make({21, 65, 50, 0, 37, 0, 1, 0, 0, 7, 0, 19, 8, 'M', 'A', 'I', 'N', ' ', 'B', '3', '7'}), 5000);
    // Reading stops at the bottom line of key 37, so the count covers 38 keys with four records
    // each: three text lines and one colour.
    ASSERT_EQ(drawn.size(), 38u * 4);
    EXPECT_EQ(drawn[0], Make({21, 65, 50, 0, 0, 0, 1, 0x80, 0, 7, 0, 0, 8, 'M', 'A', 'I', 'N', ' ', 'T', ' ', '0'}));
    EXPECT_EQ(drawn[1], Make({15, 66, 50, 0, 0, 0, 1, 0, 0x55, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ZebqjProgramTest, SplitFramesAreReassembledAndARepeatedKeyIsIgnored)
{
    Launch();
    auto client = Client();
    const Bytes frame = BusTestClient::Frame(BusTestClient::KeyRecord(1, 7, 1));
    const std::vector<Bytes> pieces = {frame.substr(0, 20), frame.substr(20, 34), frame.substr(54, 3),
                                       frame.substr(57)};
    for (const Bytes& piece : pieces)
    {
        client->SendRaw(piece);
        // The pause lets a piece reach the program by itself; without it TCP could deliver several
        // in one read.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    client->SendRaw(frame + frame);
    ASSERT_TRUE(zebqj_.WaitForOutput("### DUP-MSG ###", 5000));
    // Input from one client is a single ordered stream, so the answer to this reset shows that
    // both copies were handled before the console is examined.
    client->SendBody(BusTestClient::ModuleReset(2, 3));
    EXPECT_FALSE(client->ReadRecordsThrough(Intensity(2, 127, 127), 5000).empty());
    const std::string console = zebqj_.Output();
    size_t first = console.find("### DUP-MSG ### CANIBD() rxed dup msg grp 32 fcn 07 state 1 phBtn 7\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(console.find("### DUP-MSG ###", first + 1), std::string::npos); // both copies were repeats
    EXPECT_EQ(console.find("PROTOCOL ERROR"), std::string::npos);

    Bytes otherGroup = BusTestClient::KeyRecord(1, 7, 0);
    // The console prints the group in hexadecimal: 50 appears as 32 above, and 51 appears as 33
    // below.
    otherGroup[2] = 51;
    client->SendBody(otherGroup);
    EXPECT_TRUE(
        zebqj_.WaitForOutput("D-BTN_Cmd [Couldn't proc] msgType 01 btnGrp 33 fcn 07 state 00 phBtn 07\n", 5000));
}

TEST_F(ZebqjProgramTest, BadMagicDropsOnlyThatClientAndANinthClientIsClosed)
{
    Launch();
    std::vector<std::unique_ptr<BusTestClient>> clients;
    for (int i = 0; i < 8; i++)
        clients.push_back(Client());
    // A connect succeeds in the kernel before the program accepts it. Waiting for slot 7 makes
    // sure the eight are in place before the ninth comes.
    ASSERT_TRUE(zebqj_.WaitForOutput("to slot 7", 5000));
    auto ninth = Client();
    EXPECT_TRUE(ninth->WaitForClose(5000));
    EXPECT_NE(zebqj_.Output().find("Error adding client entry to active area, no more slots"), std::string::npos);

    clients[3]->SendRaw(BusTestClient::Frame(BusTestClient::KeyRecord(1, 1, 1), 0xDEADBEEF));
    EXPECT_TRUE(clients[3]->WaitForClose(5000));
    ASSERT_TRUE(zebqj_.WaitForOutput("CANNET:PC(RD)CLient Socket for index 3 PROTOCOL ERROR", 5000));
    EXPECT_NE(zebqj_.Output().find("RHDR Magic Number deadbeef is wrong"), std::string::npos);

    clients[0]->SendBody(BusTestClient::ModuleReset(1, 3));
    // Client 0 asked, yet the answer must reach the other clients too; client 3 has been dropped
    // and is left out.
    for (int i = 0; i < 8; i++)
    {
        if (i != 3)
        {
            EXPECT_FALSE(clients[i]->ReadRecordsThrough(Intensity(1, 127, 127), 5000).empty()) << i;
        }
    }
    // The freed slot takes a new client.
    auto replacement = Client();
    // Seven clients are still connected, so there is room for this one because slot 3 was freed.
    // Module 4 sets its answer apart.
    replacement->SendBody(BusTestClient::ModuleReset(4, 3));
    EXPECT_FALSE(replacement->ReadRecordsThrough(Intensity(4, 127, 127), 5000).empty());
}

TEST_F(ZebqjProgramTest, TerminationShowsTheShutdownMessageAndClosesTheBus)
{
    Launch();
    auto client = Client();
    client->SendBody(BusTestClient::ModuleReset(1, 3));
    ASSERT_FALSE(client->ReadRecordsThrough(Intensity(1, 127, 127), 5000).empty());
    // Takes away the rest of the display refresh, so that it does not mix with the shutdown
    // drawing read below.
    client->ReadRecordsFor(500);

    EXPECT_EQ(zebqj_.Stop(SIGTERM), 1);
    std::vector<Bytes> records = client->ReadRecordsFor(2000);
    EXPECT_TRUE(client->WaitForClose(1000));
    KeyFaceBoard board;
    for (const Bytes& record : records)
        board.Apply(record);
    // SOFTWARE SHUTDOWN is cut into pieces of three for keys 5 to 10; the third piece keeps the
    // space between the words.
    const std::vector<std::string> chunks = {"SOF", "TWA", "RE ", "SHU", "TDO", "WN"};
    for (int key = 0; key < 38; key++)
    {
        bool chunk = key >= 5 && key <= 10;
        EXPECT_EQ(board.Row(key, key + 1), chunk ? chunks[size_t(key - 5)] : "        ") << key;
    }
    const std::string console = zebqj_.Output();
    EXPECT_NE(console.find("### MAIN PANEL CODE EXITING"), std::string::npos);
    EXPECT_NE(console.find("ZEBQJ:Shutdown()\n"), std::string::npos);
    EXPECT_NE(console.find("CANNET_Shutdown() Called"), std::string::npos);
}

TEST_F(ZebqjProgramTest, UnwritableDebugFileEndsTheProgram)
{
    // A directory cannot be opened for writing, whatever rights the user has. errno 21 is EISDIR
    // on Linux.
    ASSERT_EQ(mkdir(dir_.File("dbgfile.txt").c_str(), 0755), 0);
    zebqj_.Start();
    EXPECT_EQ(zebqj_.WaitForExit(10000), 1);
    EXPECT_NE(zebqj_.Output().find("Error opening [dbgFile.txt], abort errno 21\n"), std::string::npos);
}

TEST_F(ZebqjProgramTest, ATakenBusPortEndsTheProgramWithOneLineNamingThePortAndTheCause)
{
    const int holder = socket(AF_INET, SOCK_STREAM, 0);
    // Connections of the tests before may still linger on the port.
    const int reuse = 1;
    setsockopt(holder, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(48963);
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Listening matters: on Linux two sockets with SO_REUSEADDR may share an address as long as
    // neither listens.
    ASSERT_EQ(listen(holder, 1), 0);

    zebqj_.Start();
    EXPECT_EQ(zebqj_.WaitForExit(10000), 2);
    close(holder);
    const std::string console = zebqj_.Output();
    EXPECT_NE(console.find("ZEBQJ: front-panel bus port 48963 cannot be opened: Address already in use\n"),
              std::string::npos)
        << console;
    EXPECT_EQ(console.find("START MAIN PANEL CODE"), std::string::npos);
}

TEST_F(ZebqjProgramTest, IdleClientsArePingedAboutEveryFifteenSeconds)
{
    Launch();
    auto quiet = Client();
    auto other = Client();
    const Bytes ping = Make({11, 5, 0, 13, 60, 0, 0, 0, 0, 0, 0});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(quiet->ReadRecordsThrough(ping, 20000).empty());
    // The clock starts after both connects, so the wait can come out a little under 15 s; 14 s
    // allows for that, and the 20 s read limit is the upper bound.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(14));
    // Both clients are due a ping at about the same time, so 1 s is enough once the first has its
    // own.
    EXPECT_FALSE(other->ReadRecordsThrough(ping, 1000).empty());
}

} // namespace
