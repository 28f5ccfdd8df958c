#include "RouterLinkFixture.h"

#include "panelBackgroundSystemStatus.h"
#include "routerInterface.h"

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace
{

using Bytes = ControllerStandIn::Bytes;
using C = ControllerStandIn;

constexpr int kLoma = 18;

std::array<uint16_t, 16> Sources(uint16_t destination)
{
    // Starts as zeros, so a 0xFFFF in the result was written by ROUTER_Status and means that the
    // level has no known source.
    std::array<uint16_t, 16> sources{};
    ROUTER_Status(destination, sources.data());
    return sources;
}

Bytes Shuffle(std::initializer_list<int> first)
{
    // Positions that are not given stay 0. The list may hold at most 16 values, as the loop does
    // not check.
    Bytes bytes(16, '\0');
    size_t i = 0;
    for (int value : first)
        bytes[i++] = char(value);
    return bytes;
}

class RouterInterfaceTest : public RouterLinkFixture
{
protected:
    void SetUp() override
    {
        RouterLinkFixture::SetUp();
        ASSERT_TRUE(WaitRegistered());
    }

    // Sends a message and runs passes until the panel has seen it (the
    // controller's answer to a ping that follows it proves it).
    void Deliver(const Bytes& message)
    {
        controller_.Send(message);
        // A fixed 150 ms and not a wait for some change, so that tests expecting no effect also
        // give the message time to arrive.
        PumpFor(150);
    }
};

TEST_F(RouterInterfaceTest, QueuedStatusRequestsGoSixAtATimeAndTheAnswersFillTheTable)
{
    controller_.SetSource(3, 0, 7);
    controller_.SetSource(3, 1, 8);
    // The first mask holds the levels that are held in some way, the second those of them that are
    // locked. Levels 0 and 1 are held and level 0 is locked, which leaves level 1 as protected.
    controller_.SetLock(4, {0x3, 0x1});
    for (uint16_t destination = 0; destination < 20; destination++)
        ROUTER_StatusRequestQue(destination);
    EXPECT_EQ(ROUTER_Process(), 1);
    // Message 48 is the second of the two sent for a destination, so twenty of them mean that the
    // requests before them have arrived too.
    ASSERT_TRUE(PumpUntil([&] { return controller_.MessagesOf(kLoma, 48).size() == 20; }, 5000));

    std::vector<C::Message> requests;
    for (const C::Message& message : controller_.Messages())
        if (message.Interface() == kLoma)
            requests.push_back(message);
    // Twenty destinations with two messages each. Index 7, for example, is destination 3 and,
    // being odd, message 48. Six destinations make a batch of 12 messages, so batches start at 0,
    // 12, 24 and 36, and the last one holds two destinations.
    ASSERT_EQ(requests.size(), 40u);
    for (size_t i = 0; i < requests.size(); i++)
    {
        const uint16_t destination = uint16_t(i / 2);
        EXPECT_EQ(requests[i].bytes, C::Frame(kLoma, i % 2 ? 48 : 22, C::BE16(destination) + C::BE16(1))) << i;
    }
    // Batches start 100 ms apart; the margins allow for when the stand-in
    // got round to reading them.
    for (size_t batch = 1; batch < 4; batch++)
        EXPECT_GE(requests[batch * 12].at - requests[(batch - 1) * 12].at, std::chrono::milliseconds(85)) << batch;
    // Three gaps of 100 ms lie between the first and the fourth batch. Checking the total as well
    // keeps small shortfalls in the single gaps from adding up.
    EXPECT_GE(requests[36].at - requests[0].at, std::chrono::milliseconds(290));
    EXPECT_FALSE(ROUTER_StatusRequestQueTestAll());

    // The queue is empty once the requests are sent, but the answers still have to come in, so the
    // table is polled while passes run.
    ASSERT_TRUE(PumpUntil([] { return Sources(3)[1] == 8; }, 3000));
    std::array<uint16_t, 16> expected;
    expected.fill(0xFFFF);
    expected[0] = 7;
    expected[1] = 8;
    EXPECT_EQ(Sources(3), expected);
    EXPECT_TRUE(ROUTER_DestChangedBitGet(3));

    uint32_t locks = 0;
    uint32_t protects = 0;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            ROUTER_StatusLockProtect(4, &locks, &protects);
            return locks != 0;
        },
        3000));
    // 0x3 & 0x1 gives the locked level 0; what remains of 0x3 is 0x2, the protected level 1.
    EXPECT_EQ(locks, 0x1u);
    EXPECT_EQ(protects, 0x2u);
}

TEST_F(RouterInterfaceTest, CrosspointStatusAndMatrixChunksWithNoSourceLevels)
{
    // Source 5, destination 9 and level mask 0x3: levels 0 and 1 get the source, while level 2
    // stays unknown.
    Deliver(C::Frame(kLoma, 95, C::BE16(5) + C::BE16(9) + C::BE32(0x3)));
    EXPECT_EQ(Sources(9)[0], 5);
    EXPECT_EQ(Sources(9)[1], 5);
    EXPECT_EQ(Sources(9)[2], 0xFFFF);
    // Cleared so that the changed bit checked below can come only from the matrix chunk.
    ROUTER_ChangedClearAll();

    // After the destination and a 1 come sixteen level words. The first two are written here,
    // 0x0FFF for level 0 and 6 for level 1, so the loop starts at 2.
    Bytes chunk = C::BE16(9) + C::BE16(1) + C::BE16(0x0FFF) + C::BE16(6);
    for (int level = 2; level < 16; level++)
        chunk += C::BE16(0x0FFF);
    Deliver(C::Frame(kLoma, 23, chunk));
    EXPECT_EQ(Sources(9)[0], 5); // 0x0FFF: no source given, level left as it was
    EXPECT_EQ(Sources(9)[1], 6);
    EXPECT_TRUE(ROUTER_DestChangedBitGet(9));

    // The same status again changes nothing.
    ROUTER_ChangedClearAll();
    Deliver(C::Frame(kLoma, 23, chunk));
    EXPECT_FALSE(ROUTER_ChangedTestAll());
}

TEST_F(RouterInterfaceTest, ShortMessagesAreIgnored)
{
    // Each frame is complete in itself but carries too little data for its message. The
    // crosspoint, for example, ends before its four-byte level mask, and the matrix chunk has one
    // level word out of sixteen.
    const std::vector<Bytes> shortOnes = {
        C::Frame(kLoma, 23, C::BE16(9) + C::BE16(1) + C::BE16(4)),              // matrix chunk
        C::Frame(kLoma, 95, C::BE16(5) + C::BE16(9)),                           // crosspoint
        C::Frame(kLoma, 49, C::BE16(9) + C::LE16(1) + C::BE32(1) + C::BE32(1)), // lock response
        C::Frame(kLoma, 98, Bytes(12, '\x01')),                                 // lock status
        C::Frame(kLoma, 56, C::LE16(9) + C::LE16(0) + C::LE32(1)),              // shuffle status
        C::Frame(131, 100, C::ReprogramHeader(53)),                             // file start
        C::Frame(131, 100, Bytes(20, '\0')),                                    // direct header
    };
    for (const Bytes& message : shortOnes)
        controller_.Send(message);
    PumpFor(300);
    EXPECT_FALSE(ROUTER_ChangedTestAll());
    // Several of the frames name destination 9, so a partly used one would show up here.
    EXPECT_EQ(Sources(9)[0], 0xFFFF);
    EXPECT_TRUE(controller_.MessagesOf(131, 100).empty()); // no file start was answered
}

TEST_F(RouterInterfaceTest, LockFunctionsSendLockProtectOrClearByTheLevelsState)
{
    // No level is locked or protected yet, so the toggle protects. Protect and lock both go out as
    // message 46, told apart by the first word: 1 for protect, 2 for lock.
    ROUTER_SEND_LockGroupButtons(PROTECT_CLEAR_TOGGLE, 12, 0x3);
    ROUTER_SEND_LockGroupButtons(LOCK_FUNCTION, 12, 0x4);
    ASSERT_TRUE(PumpUntil([&] { return controller_.MessagesOf(kLoma, 46).size() == 2; }, 2000));
    const auto locks = controller_.MessagesOf(kLoma, 46);
    EXPECT_EQ(locks[0].Data(), C::BE32(1) + C::BE32(0x3) + C::BE16(12) + C::BE16(0));
    EXPECT_EQ(locks[1].Data(), C::BE32(2) + C::BE32(0x4) + C::BE16(12) + C::BE16(0));

    // The controller reports levels 0 and 1 locked: the toggle now clears.
    Deliver(C::Frame(kLoma, 98,
                     C::BE16(0) + C::BE16(0) + C::BE16(12) + C::BE16(0) + C::BE32(0x3) + C::BE32(0x3) + C::BE16(0)));
    uint32_t lockBits = 0;
    uint32_t protects = 0;
    ROUTER_StatusLockProtect(12, &lockBits, &protects);
    EXPECT_EQ(lockBits, 0x3u);
    EXPECT_EQ(protects, 0u);
    // The same call as at the start, but the levels are now locked, so it sends message 50 to
    // clear them.
    ROUTER_SEND_LockGroupButtons(PROTECT_CLEAR_TOGGLE, 12, 0x3);
    ROUTER_SEND_LockGroupButtons(9, 12, 0x3); // no such function: nothing sent
    ASSERT_TRUE(PumpUntil([&] { return controller_.MessagesOf(kLoma, 50).size() == 1; }, 2000));
    // Gives a message from the unknown function 9 time to turn up before the counts are checked.
    PumpFor(100);
    EXPECT_EQ(controller_.MessagesOf(kLoma, 50)[0].Data(), C::BE32(0) + C::BE32(0x3) + C::BE16(12) + C::BE16(0));
    EXPECT_EQ(controller_.MessagesOf(kLoma, 46).size(), 2u);
}

TEST_F(RouterInterfaceTest, ShuffleCommandMarksThePendingLevelUntilTheStatusArrives)
{
    const Bytes bytes = Shuffle({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    ASSERT_EQ(ROUTER_SEND_ShuffleCommand(300, 2, reinterpret_cast<const uint8_t*>(bytes.data())), 0);
    // Destination 3072 is outside the table and gives -1; level 16 is one past the last and gives
    // -2.
    EXPECT_EQ(ROUTER_SEND_ShuffleCommand(3072, 2, reinterpret_cast<const uint8_t*>(bytes.data())), -1);
    EXPECT_EQ(ROUTER_SEND_ShuffleStatusRequest(300, 16), -2);
    uint16_t level = 0;
    uint8_t held[16];
    ROUTER_ShuffleStatusGet(300, &level, held);
    // 0x8000 marks the status as awaited and the low bits hold the level, so level 2 reads 0x8002.
    // Until the answer comes the sixteen held bytes read 18, not the values just sent.
    EXPECT_EQ(level, 0x8002);
    EXPECT_EQ(Bytes(reinterpret_cast<char*>(held), 16), Bytes(16, char(18)));

    // The command, message 53, is followed by a status request, message 55. Waiting for the
    // request means that the command has arrived as well.
    ASSERT_TRUE(PumpUntil([&] { return controller_.MessagesOf(kLoma, 55).size() == 1; }, 2000));
    const auto commands = controller_.MessagesOf(kLoma, 53);
    ASSERT_EQ(commands.size(), 1u);
    // The sixteen shuffle bytes come first, then the destination and the level mask, 1 << 2 = 4.
    // These fields are little-endian, unlike those of the crosspoint and lock messages.
    EXPECT_EQ(commands[0].Data().substr(16), C::LE16(300) + C::LE32(4));
    EXPECT_EQ(controller_.MessagesOf(kLoma, 55)[0].Data(), C::LE16(300) + C::LE16(1) + C::LE32(4));

    // A status of another level is ignored; the awaited one is stored,
    // values above 17 as 19.
    Deliver(C::Frame(kLoma, 56, C::LE16(300) + C::LE16(0) + C::LE32(0x8) + Shuffle({1, 1})));
    ROUTER_ShuffleStatusGet(300, &level, held);
    EXPECT_EQ(level, 0x8002);
    Deliver(C::Frame(kLoma, 56, C::LE16(300) + C::LE16(0) + C::LE32(0x4) + Shuffle({3, 30, 17})));
    ROUTER_ShuffleStatusGet(300, &level, held);
    // The 0x8000 mark is gone, leaving the plain level number.
    EXPECT_EQ(level, 2);
    EXPECT_EQ(Bytes(reinterpret_cast<char*>(held), 3), Bytes({3, 19, 17}));
    EXPECT_TRUE(ROUTER_DestChangedBitGet(300));
    // Longer than the two-second time-out, which would otherwise replace the level with 4093.
    PumpFor(2300); // answered: no time-out
    ROUTER_ShuffleStatusGet(300, &level, held);
    EXPECT_EQ(level, 2);
}

TEST_F(RouterInterfaceTest, UnansweredShuffleRequestTimesOutAfterTwoSeconds)
{
    ASSERT_EQ(ROUTER_SEND_ShuffleStatusRequest(301, 1), 0);
    const auto sent = std::chrono::steady_clock::now();
    uint16_t level = 0;
    uint8_t held[16];
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            ROUTER_ShuffleStatusGet(301, &level, held);
            // 4093 in place of a level number reports the time-out.
            return level == 4093;
        },
        6000));
    EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(2000));
    // A time-out sets the changed bit as an answer does, so code that watches those bits notices
    // it.
    EXPECT_TRUE(ROUTER_DestChangedBitGet(301));
}

TEST_F(RouterInterfaceTest, QueriesAndQueuesIgnoreDestinationsOutsideTheTable)
{
    // Filled with zeros first, so the 0xFFFF in the last level shows that a refused query still
    // writes the array.
    std::array<uint16_t, 16> sources{};
    EXPECT_EQ(ROUTER_Status(3072, sources.data()), -1);
    EXPECT_EQ(sources[15], 0xFFFF);
    ROUTER_StatusRequestQue(3072);
    ROUTER_DestChangedBitSet(5000);
    EXPECT_FALSE(ROUTER_StatusRequestQueTestAll());
    EXPECT_FALSE(ROUTER_ChangedTestAll());
    EXPECT_EQ(ROUTER_Salvo(127), 1);
    EXPECT_EQ(ROUTER_SEND_Salvo(128), 0);
    EXPECT_EQ(ROUTER_NodeIDGet(), 220);
}

// The status requests of each connection, in the order they went out.
std::vector<uint16_t> StatusRequestsOn(const ControllerStandIn& controller, int connection)
{
    std::vector<uint16_t> destinations;
    // The destination is the first big-endian word of message 22. Connections are numbered from 1,
    // so 2 is the first reconnection.
    for (const C::Message& message : controller.MessagesOf(kLoma, 22))
        if (message.connection == connection)
            destinations.push_back(C::GetBE16(message.Data(), 0));
    return destinations;
}

TEST_F(RouterInterfaceTest, RequestsMadeWhileTheLinkIsDownGoOutWhenItComesUp)
{
    // Listening stops before the connection is closed; otherwise the panel could reconnect at
    // once, as it does in the next test.
    controller_.StopListening();
    controller_.CloseConnection();
    ASSERT_TRUE(PumpUntil([] { return !PnlBgrndSystemStatus_Router_ActiveGet(); }, 3000));
    ROUTER_StatusRequestQue(7);
    ROUTER_StatusRequestQue(12);
    // The link is down, so passes must leave the two requests in the queue and not drop them.
    PumpFor(300); // several request batches would have gone by
    EXPECT_TRUE(ROUTER_StatusRequestQueTestAll());

    controller_.ListenAgain();
    ASSERT_TRUE(WaitRegistered(2, 6000));
    ASSERT_TRUE(PumpUntil([&] { return controller_.MessagesOf(kLoma, 48).size() == 2; }, 2000));
    EXPECT_EQ(StatusRequestsOn(controller_, 2), (std::vector<uint16_t>{7, 12}));
}

TEST_F(RouterInterfaceTest, AReconnectedLinkAsksAgainForEveryDestinationAskedFor)
{
    ROUTER_StatusRequestQue(4);
    ROUTER_StatusRequestQue(9);
    // Both requests have left on the first connection before it closes, so those seen on the
    // second come from remembered destinations and not from unsent ones.
    ASSERT_TRUE(PumpUntil([&] { return StatusRequestsOn(controller_, 1).size() == 2; }, 2000));

    controller_.CloseConnection();
    ASSERT_TRUE(WaitRegistered(2, 3000));
    ASSERT_TRUE(PumpUntil([&] { return StatusRequestsOn(controller_, 2).size() == 2; }, 2000));
    EXPECT_EQ(StatusRequestsOn(controller_, 2), (std::vector<uint16_t>{4, 9}));
    // Leaves time for surplus requests to appear: two on each connection, four in total, is the
    // exact number expected.
    PumpFor(200);
    EXPECT_EQ(StatusRequestsOn(controller_, 1).size() + StatusRequestsOn(controller_, 2).size(), 4u);
}

TEST_F(RouterInterfaceTest, DisplayListsKnownDestinationsWithLocksAndPreviousSources)
{
    // Level mask 0x1 gives source 5 to the first level alone; the other columns of the source line
    // read n/u.
    Deliver(C::Frame(kLoma, 95, C::BE16(5) + C::BE16(9) + C::BE32(0x1)));
    Deliver(C::Frame(kLoma, 98,
                     C::BE16(0) + C::BE16(0) + C::BE16(9) + C::BE16(0) + C::BE32(0x6) + C::BE32(0x4) + C::BE16(0)));
    testing::internal::CaptureStdout();
    ROUTER_Display();
    const std::string shown = testing::internal::GetCapturedStdout();
    std::vector<std::string> lines;
    // The loop condition sets the end of each line. Text after the last newline would not be
    // collected.
    for (size_t from = 0, to; (to = shown.find('\n', from)) != std::string::npos; from = to + 1)
        lines.push_back(shown.substr(from, to - from));
    ASSERT_EQ(lines.size(), 4u); // the header, then three lines for the one known destination
    EXPECT_EQ(lines[0], "dest      l1  l2  l3  l4  l5  l6  l7  l8  l9  l10 l11 l12 l13 l14 l15 l16");
    EXPECT_NE(lines[1].find("   5 n/u n/u"), std::string::npos);
    // Mask 0x6 covers the second and third levels and 0x4 locks the third, so the columns read prt
    // and then lok.
    EXPECT_NE(lines[2].find(" --- prt lok --- ---"), std::string::npos);
    // Destination 9 has had one source and nothing before it, so its sixteen previous-source
    // columns are filled with ===.
    EXPECT_NE(lines[3].find(" === === === === === === === === === === === === === === === ==="), std::string::npos);
}

} // namespace
