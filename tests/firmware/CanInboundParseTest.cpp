/*
 * Feeds hand-built bodies to CANMsgInboundParse and checks both the bits it returns and what
 * reaches the key and module queues. A body is a run of records, each opening with its total
 * length, that byte included, and then its type. The walk goes from record to record until the
 * body ends or a record cannot be accepted; what was queued before that stays queued. The last
 * test checks the size limit of the transmit queue instead.
 */
#include "BusTestClient.h"
#include "canInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Event = CAN_INTERFACE_BUTTON_COMMAND_STRUCT;

// The dequeue function is a template argument, so one loop serves both queues; it runs until the
// function returns 0 for an empty queue.
template <typename Element, int (*DeQue)(Element*)>
std::vector<Element> Drain()
{
    std::vector<Element> elements;
    Element element;
    while (DeQue(&element))
        elements.push_back(element);
    return elements;
}

std::vector<Event> DrainKeys()
{
    return Drain<Event, CANButtonPressMessageDeQue>();
}

std::vector<CAN_MODULE_INFO> DrainModules()
{
    return Drain<CAN_MODULE_INFO, CANModuleInfoMessageDeQue>();
}

int Parse(const std::string& body)
{
    return CANMsgInboundParse(int32_t(body.size()), reinterpret_cast<const uint8_t*>(body.data()));
}

class CanInboundParseTest : public ::testing::Test
{
protected:
    // The queues outlive a single test, so leftovers would upset the counts checked below.
    void SetUp() override
    {
        DrainKeys();
        DrainModules();
    }
};

TEST_F(CanInboundParseTest, PressAndReleaseAreQueuedARepeatIsDropped)
{
    const std::string down = BusTestClient::KeyRecord(1, 0x0123, 1);
    EXPECT_EQ(Parse(down + BusTestClient::KeyRecord(1, 0x0123, 0)), CAN_PROCESS_BUTTON_PRESS_BIT);
    EXPECT_EQ(Parse(down), CAN_PROCESS_BUTTON_PRESS_BIT);
    EXPECT_EQ(Parse(down), CAN_PROCESS_BUTTON_PRESS_BIT); // same as the last event: dropped

    std::vector<Event> events = DrainKeys();
    // Four records went in and three events came out, with states 1, 0, 1. The dropped repeat
    // still returned the button bit, so that bit does not prove that an event was queued.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].msgType, 1);
    EXPECT_EQ(events[0].btnGrp, 50);
    EXPECT_EQ(events[0].btnFcn, 0x0123);
    EXPECT_EQ(events[0].btnState, 1);
    EXPECT_EQ(events[0].phyButton, 0x0123);
    EXPECT_EQ(events[1].btnState, 0);
    EXPECT_EQ(events[2].btnState, 1);
}

TEST_F(CanInboundParseTest, AlternatePressDiffersFromNormalPress)
{
    Parse(BusTestClient::KeyRecord(1, 9, 1));
    Parse(BusTestClient::KeyRecord(20, 9, 1));
    std::vector<Event> events = DrainKeys();
    // Key 9 and state 1 are the same in both records; only the type, 1 against 20, keeps the
    // second from being dropped as a repeat.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].msgType, 20);
}

TEST_F(CanInboundParseTest, ModuleRecordsAreQueuedWithTheirFields)
{
    // After length and type 5 come two command bytes: 0, 2 gives a roll call, 0, 3 a version, 0,
    // 10 hardware options and 0, 13 a ping. The module's id follows, as the 9 in the ping shows.
    const std::string body =
        BusTestClient::ModuleReset(1, 3) + BusTestClient::Bytes({11, 5, 0, 2, 4, 6, 'V', '1', '.', '0', '0'}) +
        BusTestClient::Bytes({11, 5, 0, 3, 5, 2, 'A', 'B', 'C', 'D', 'E'}) +
        BusTestClient::Bytes({7, 5, 0, 10, 8, 0x34, 0x12}) + BusTestClient::Bytes({5, 5, 0, 13, 9});
    EXPECT_EQ(Parse(body), CAN_PROCESS_MODULE_MAINT_BIT);
    std::vector<CAN_MODULE_INFO> infos = DrainModules();
    ASSERT_EQ(infos.size(), 5u);
    EXPECT_EQ(infos[0].state, CAN_MODQ_RESET);
    EXPECT_EQ(infos[0].moduleID, 1);
    EXPECT_EQ(infos[0].moduleType, 3);
    EXPECT_STREQ(infos[0].DSPVersion, "1.07A");
    EXPECT_EQ(infos[1].state, CAN_MODQ_ROLL_CALL);
    EXPECT_EQ(infos[1].moduleType, 6);
    EXPECT_EQ(infos[2].state, CAN_MODQ_VERSION);
    // The record ends with its fifth character, so the terminating zero needed here does not come
    // from the received bytes.
    EXPECT_STREQ(infos[2].DSPVersion, "ABCDE");
    EXPECT_EQ(infos[3].state, CAN_MODQ_HW_OPTIONS);
    // The option word travels low byte first: 0x34, 0x12 becomes 0x1234.
    EXPECT_EQ(infos[3].HWOptions, 0x1234);
    EXPECT_EQ(infos[4].state, CAN_MODQ_PING);
    EXPECT_EQ(infos[4].moduleID, 9);
}

TEST_F(CanInboundParseTest, UnknownTypeEndsTheBodyAfterEarlierRecordsTookEffect)
{
    const std::string body =
        BusTestClient::KeyRecord(1, 3, 1) + BusTestClient::Bytes({4, 99, 0, 0}) + BusTestClient::KeyRecord(1, 4, 1);
    // The record of type 99 has a valid length of 4, yet it is not skipped: the walk stops there,
    // so key 3 is queued and key 4 is not.
    EXPECT_EQ(Parse(body), CAN_PROCESS_BUTTON_PRESS_BIT);
    std::vector<Event> events = DrainKeys();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].btnFcn, 3);
}

// Records too short for their type's layout, or reaching past the body,
// are never read beyond their length.
TEST_F(CanInboundParseTest, ShortOrOverlongRecordsEndTheBody)
{
    const std::vector<std::string> bodies = {
        BusTestClient::Bytes({5, 1, 50, 0, 7}), BusTestClient::Bytes({6, 5, 0, 1, 1, 3}),
        BusTestClient::Bytes({3, 5, 0}),        BusTestClient::Bytes({4, 5, 0, 13}),
        BusTestClient::Bytes({1, 1}),
    };
    for (const std::string& body : bodies)
    {
        // A good key record follows each bad one, so a parser that merely skipped the bad record
        // would queue key 6 and return a nonzero result.
        EXPECT_EQ(Parse(body + BusTestClient::KeyRecord(1, 6, 1)), 0) << int(body[0]) << "/" << int(body[1]);
        EXPECT_TRUE(DrainKeys().empty());
        EXPECT_TRUE(DrainModules().empty());
    }
    std::string overlong = BusTestClient::ModuleReset(1, 3);
    // The same reset record is accepted in the module test above; only its length byte differs
    // here.
    overlong[0] = 12;
    EXPECT_EQ(Parse(overlong), 0);
    EXPECT_TRUE(DrainModules().empty());
}

// A module record of an unknown command may stop after its command word; at
// the very end of a received body nothing past it is read (the body lies in
// a buffer of exactly its size here, so a read past it is reported).
TEST_F(CanInboundParseTest, UnknownModuleCommandAtTheEndOfTheBodyIsReadNoFurther)
{
    // The vectors go to the parser directly because a std::string keeps a zero after its text,
    // which would hide a read one byte too far. Both commands are unknown, so the module bit comes
    // back with nothing queued.
    for (const std::vector<uint8_t>& body : {std::vector<uint8_t>{4, 5, 5, 5}, std::vector<uint8_t>{4, 5, 0, 99}})
    {
        EXPECT_EQ(CANMsgInboundParse(int32_t(body.size()), body.data()), CAN_PROCESS_MODULE_MAINT_BIT);
        EXPECT_TRUE(DrainModules().empty());
    }
}

TEST_F(CanInboundParseTest, ZeroLengthByteEndsTheWalk)
{
    // A length of 0 would never move the walk forward, so it has to end the body.
    EXPECT_EQ(Parse(BusTestClient::Bytes({0, 1, 2, 3}) + BusTestClient::KeyRecord(1, 5, 1)), 0);
    EXPECT_TRUE(DrainKeys().empty());
}

TEST_F(CanInboundParseTest, FullQueueKeepsTheNewestFifteen)
{
    for (int key = 0; key < 20; key++)
        Parse(BusTestClient::KeyRecord(1, key, 1));
    std::vector<Event> events = DrainKeys();
    // Each new event pushes out the oldest once the queue is full: of keys 0 to 19, the first five
    // are lost and 5 to 19 remain in order.
    ASSERT_EQ(events.size(), 15u);
    EXPECT_EQ(events.front().btnFcn, 5);
    EXPECT_EQ(events.back().btnFcn, 19);
}

TEST(CanXmitQueue, BlocksAboveOneHundredBytesAreRefused)
{
    uint8_t block[101] = {};
    CAN_XMIT_MSG_ELEMENT element;
    // This test has no fixture to empty the queue, and the checks below need the 100-byte block to
    // be the only one in it.
    while (CANXmitMessageDeQue(&element))
    {
    }
    EXPECT_EQ(CANXmitMessage(101, block), -1);
    EXPECT_EQ(CANXmitMessage(100, block), 0);
    ASSERT_EQ(CANXmitMessageDeQue(&element), 1);
    EXPECT_EQ(element.len, 100);
    EXPECT_EQ(CANXmitMessageDeQue(&element), 0);
}

} // namespace
