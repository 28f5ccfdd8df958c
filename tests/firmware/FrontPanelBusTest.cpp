#include "BusPortLock.h"
#include "BusTestClient.h"
#include "TestTempDir.h"
#include "can-network.h"
#include "canInterface.h"
#include "panelConfig.h"
#include "socketSet.h"
#include "zebqj-panelHandler.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;
using Bytes = std::string;

// The bus driver running inside the test, with default top settings in a
// folder of its own and one loopback client attached.
class FrontPanelBusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(chdir(dir_.Path().c_str()), 0);
        PanelConfig_ReadDataStructure();
        InitializeSelects();
        CANInit();
        ASSERT_TRUE(client_.Connect());
        for (int i = 0; i < 100 && !CANNET_ClientsGet()[0].active; i++)
            CANProcess();
        ASSERT_TRUE(CANNET_ClientsGet()[0].active);
    }

    void TearDown() override
    {
        CANShutdown();
        chdir("/");
    }

    BusPortLock portLock_;
    TestTempDir dir_;
    BusTestClient client_;
};

TEST_F(FrontPanelBusTest, QueuedBlocksLeaveInBurstsOfTwentyFourWithPauses)
{
    for (int block = 0; block < 30; block++)
    {
        Bytes record = BusTestClient::Bytes({11, 5, 0, 3, block, 0, 0, 0, 0, 0, 0});
        CANXmitMessage(int32_t(record.size()), reinterpret_cast<const uint8_t*>(record.data()));
    }
    // Each block is stamped with the update call that sent it: the call's
    // start and end bound the moment it left, whenever the reader got to it.
    struct Sent
    {
        Clock::time_point callStart, callEnd;
    };
    std::vector<Sent> blocks;
    const auto start = Clock::now();
    while (blocks.size() < 30 && Clock::now() - start < std::chrono::seconds(3))
    {
        const auto callStart = Clock::now();
        CANHwUpdateMachine();
        const Sent sent{callStart, Clock::now()};
        Bytes body;
        while (client_.ReadBody(body, 0))
            blocks.push_back(sent);
    }
    ASSERT_EQ(blocks.size(), 30u);
    // A burst holds no pause: no two of its blocks can lie as far apart as one.
    const auto longestGap = [&](size_t first, size_t last)
    {
        Clock::duration longest{};
        for (size_t block = first + 1; block <= last; block++)
            longest = std::max(longest, blocks[block].callEnd - blocks[block - 1].callStart);
        return longest;
    };
    EXPECT_LT(longestGap(0, 23), std::chrono::milliseconds(90));
    // The pause lasts at least from the end of the call that sent the first
    // burst to the start of the one that sent the second.
    EXPECT_GE(blocks[24].callStart - blocks[23].callEnd, std::chrono::milliseconds(95));
    EXPECT_LT(longestGap(24, 29), std::chrono::milliseconds(90));
    EXPECT_EQ(CANHwUpdateMachine(), 0);
}

TEST_F(FrontPanelBusTest, DirectTextCarriesFontPositionAndScaledColour)
{
    SendBtnTextDirect(12, "ABCDEFGHIJ", 10, 6, 2, 2);
    std::vector<Bytes> records = client_.ReadRecordsFor(300);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], BusTestClient::Bytes({28, 64, 50, 0, 12, 0, 2, 0, 0, 255, 0, 0, 0, 0x80, 2, 5, 0, 0, 8}) +
                              "ABCDEFGH" + Bytes(1, '\0'));
}

// Per key: the text of its normal face (layer 1) and, for a flashing key,
// the blink code and the length of the blank alternate face.
struct KeyShown
{
    Bytes text;
    int blink = -1;
    int alternateLength = -1;
};

std::map<int, KeyShown> MessageKeys(const std::vector<Bytes>& records)
{
    std::map<int, KeyShown> keys;
    for (const Bytes& record : records)
    {
        if (record[1] != 64)
            continue;
        KeyShown& key = keys[uint8_t(record[4])];
        if (record[6] == 1)
        {
            key.text = record.substr(19, uint8_t(record[18]));
            key.blink = record[14];
        }
        else
        {
            key.alternateLength = uint8_t(record[18]);
        }
    }
    return keys;
}

int ButtonMapRecords(const std::vector<Bytes>& records)
{
    int count = 0;
    for (const Bytes& record : records)
        count += record[1] == 7;
    return count;
}

TEST_F(FrontPanelBusTest, LongMessageFillsTheFirstTwentyKeysOfA38KeyPanel)
{
    const Bytes text = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz01234567";
    ASSERT_EQ(text.size(), 60u);
    EXPECT_EQ(ZEBQJ_CANFrontPanelMsg(text.c_str(), 2, 0), 20);
    std::vector<Bytes> records = client_.ReadRecordsFor(500);
    EXPECT_EQ(ButtonMapRecords(records), 38);
    std::map<int, KeyShown> keys = MessageKeys(records);
    ASSERT_EQ(keys.size(), 38u);
    for (int key = 0; key < 20; key++)
        EXPECT_EQ(keys[key].text, text.substr(size_t(key) * 3, 3)) << key;
    for (int key = 20; key < 38; key++)
        EXPECT_EQ(keys[key].text, "        ") << key;
}

TEST_F(FrontPanelBusTest, FlashingMessageAlternatesEachChunkWithBlanks)
{
    EXPECT_EQ(ZEBQJ_CANFrontPanelMsg("REPROGRAMMING  PANEL", 22, 1), 12);
    std::map<int, KeyShown> keys = MessageKeys(client_.ReadRecordsFor(500));
    EXPECT_EQ(keys[4].text, "        "); // ((48 - 20) / 2 + 1) / 3 = 5 blank keys first
    EXPECT_EQ(keys[5].text, "REP");
    EXPECT_EQ(keys[5].blink, 2);
    EXPECT_EQ(keys[5].alternateLength, 3);
    EXPECT_EQ(keys[11].text, "EL");
    EXPECT_EQ(keys[11].alternateLength, 2);
    EXPECT_EQ(keys[12].blink, 0);
    EXPECT_EQ(keys[12].alternateLength, -1);
}

TEST_F(FrontPanelBusTest, SixteenKeyPanelShowsSixteenChunksAndBlanksTheTail)
{
    PanelConfig_SetFrontPanelType(3, 0);
    const Bytes text(60, 'q');
    EXPECT_EQ(ZEBQJ_CANFrontPanelMsg(text.c_str(), 4, 0), 33);
    std::vector<Bytes> records = client_.ReadRecordsFor(500);
    EXPECT_EQ(ButtonMapRecords(records), 80);
    std::map<int, KeyShown> keys = MessageKeys(records);
    for (int key = 0; key < 16; key++)
        EXPECT_EQ(keys[key].text, "qqq") << key;
    for (int key = 16; key < 33; key++)
        EXPECT_EQ(keys.count(key), 0u) << key;
    for (int key = 33; key < 38; key++)
        EXPECT_EQ(keys[key].text, "        ") << key;
}

TEST_F(FrontPanelBusTest, RecordsAboveOneHundredBytesAreNotSent)
{
    Bytes big(101, 'x');
    EXPECT_EQ(CANDataSend(101, reinterpret_cast<const uint8_t*>(big.data())), -1);
    Bytes body;
    EXPECT_FALSE(client_.ReadBody(body, 200));
}

} // namespace
