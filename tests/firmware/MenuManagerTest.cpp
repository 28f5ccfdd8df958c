/*
 * Drives the menu manager in this process and checks the records it queues for the key displays. A
 * test changes the model through a command structure, steps the push machine with
 * MenuManagerHwUpdate and drains the transmit queue into a Sent, whose records it compares with
 * ones built by TextRecord and ColorRecord. Model and queue are shared by the whole process, so
 * Init comes first and Settle empties the queue before a test starts to measure.
 */
#include "BusTestClient.h"
#include "canInterface.h"
#include "menuManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{

struct Sent
{
    std::vector<std::string> records;
    size_t largestBlock = 0;
};

// Everything the menu manager queued for transmission since the last call.
Sent DrainSent()
{
    Sent sent;
    CAN_XMIT_MSG_ELEMENT element;
    // One queued element can carry several records, so it is split before they are appended in
    // sending order. largestBlock keeps the greatest element length for the tests' 100-byte limit.
    while (CANXmitMessageDeQue(&element))
    {
        sent.largestBlock = std::max<size_t>(sent.largestBlock, element.len);
        for (const std::string& record :
             BusTestClient::SplitRecords(std::string(reinterpret_cast<char*>(element.msg), element.len)))
            sent.records.push_back(record);
    }
    return sent;
}

int KeyOf(const std::string& record)
{
    // The key is stored low byte first. The casts stop a byte above 127 from being sign-extended
    // where char is signed.
    return uint8_t(record[4]) | (uint8_t(record[5]) << 8);
}

std::string TextOf(const std::string& record)
{
    return record.substr(13, uint8_t(record[12]));
}

// Byte 0 is the length of the whole record, 13 header bytes plus the text, so "MAIN T 0" with its
// 8 characters gives 21. The high key byte is fixed at 0, which limits this helper to keys below
// 256.
std::string TextRecord(int key, int layer, int attributes, int blink, int y, const std::string& text)
{
    return BusTestClient::Bytes(
               {13 + int(text.size()), 65, 50, 0, key, 0, layer, attributes, blink, 7, 0, y, int(text.size())}) +
           text;
}

std::string ColorRecord(int key, int layer, int red, int green, int blue, int blink = 0)
{
    return BusTestClient::Bytes({15, 66, 50, 0, key, 0, layer, red, green, blue, 0, 0, 0, 0, blink});
}

MENU_MANAGER_COMMAND_STRUCT Command(int key, int dest, int line = 0)
{
    MENU_MANAGER_COMMAND_STRUCT command;
    // Colours, text and length a test leaves alone are therefore 0, which is a real value for
    // them, while blink, font and intensity get MM_KEEP.
    std::memset(&command, 0, sizeof command);
    command.btn = uint16_t(key);
    command.dest_fgbg = uint16_t(dest);
    command.line = uint16_t(line);
    command.blink = MM_KEEP;
    command.font = MM_KEEP;
    command.intensity = MM_KEEP;
    return command;
}

// The text has to fit in text8. No terminator is copied; the zeroes from Command end a text
// shorter than the array.
void TextInto(MENU_MANAGER_COMMAND_STRUCT& command, const std::string& text, int y)
{
    std::memcpy(command.text8, text.data(), text.size());
    command.len = uint16_t(text.size());
    command.locY = uint16_t(y);
}

class MenuManagerTest : public ::testing::Test
{
protected:
    void Init(uint16_t keys)
    {
        ASSERT_EQ(MenuManagerInit(keys), 0);
        Settle();
    }

    // Runs the push machine until it is back comparing with nothing to do.
    void Settle()
    {
        // A return of 0 ends the loop; otherwise it gives up after 50 rounds of 15 ms, about 750
        // ms.
        for (int i = 0; i < 50 && MenuManagerHwUpdate(0) != 0; i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        DrainSent();
    }

    // A compare step, then the push of what it found.
    Sent Update()
    {
        MenuManagerHwUpdate(0);
        MenuManagerHwUpdate(0);
        return DrainSent();
    }

    void TearDown() override { MenuManagerShutdown(); }
};

TEST_F(MenuManagerTest, NothingGoesOutUntilForcedThenEveryKeyInFull)
{
    Init(38);
    EXPECT_TRUE(Update().records.empty());
    EXPECT_TRUE(Update().records.empty());

    // The forced update queues its records within this one call. Each of the 38 keys gives four
    // (top text, colour, middle text, bottom text), so key 37 starts at record 148.
    EXPECT_EQ(MenuManagerHwUpdate(1), 0);
    Sent sent = DrainSent();
    ASSERT_EQ(sent.records.size(), 38u * 4);
    EXPECT_EQ(sent.records[0], TextRecord(0, 1, 0x80, 0, 0, "MAIN T 0"));
    EXPECT_EQ(sent.records[1], ColorRecord(0, 1, 0x00, 0x55, 0x00));
    EXPECT_EQ(sent.records[2], TextRecord(0, 1, 0, 0, 10, "MAIN M 0"));
    EXPECT_EQ(sent.records[3], TextRecord(0, 1, 0, 0, 19, "MAIN B 0"));
    EXPECT_EQ(sent.records[37 * 4], TextRecord(37, 1, 0x80, 0, 0, "MAIN T37"));
    EXPECT_LE(sent.largestBlock, 100u);
    EXPECT_TRUE(Update().records.empty());
}

TEST_F(MenuManagerTest, ColourChangeSendsOnlyColourForEveryLayerInUse)
{
    Init(38);
    MENU_MANAGER_COMMAND_STRUCT colour = Command(5, MM_DEST_FG);
    // Level 3 appears in the record as 0xFF, and level 2 further down as 0xAA, in steps of 0x55.
    // Green falls from its initial 0x55 to 0 because the command carries all three channels.
    colour.colorRed = 3;
    MenuManagerSetButtonStatus(&colour);
    EXPECT_EQ(Update().records, std::vector<std::string>{ColorRecord(5, 1, 0xFF, 0x00, 0x00)});

    MENU_MANAGER_COMMAND_STRUCT background = Command(6, MM_DEST_BG, 1);
    TextInto(background, "BACK", 10);
    MenuManagerSetButtonText(&background);
    Update();
    // The command still names the foreground alone, but key 6 now has text on its second layer
    // too, so a record for layer 2 follows the one for layer 1.
    colour.btn = 6;
    colour.colorBlu = 2;
    MenuManagerSetButtonStatus(&colour);
    std::vector<std::string> records = Update().records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], ColorRecord(6, 1, 0xFF, 0x00, 0xAA));
    EXPECT_EQ(records[1][6], 2);
}

TEST_F(MenuManagerTest, LowerLineChangeResendsAllThreeLines)
{
    Init(38);
    MENU_MANAGER_COMMAND_STRUCT text = Command(2, MM_DEST_FG, MM_BTN_LINE_BTM);
    TextInto(text, "BOTTOM", 19);
    text.font = 7;
    MenuManagerSetButtonText(&text);
    std::vector<std::string> records = Update().records;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], TextRecord(2, 1, 0x80, 0, 0, "MAIN T 2"));
    EXPECT_EQ(records[1], TextRecord(2, 1, 0, 0, 10, "MAIN M 2"));
    EXPECT_EQ(TextOf(records[2]), "BOTTOM");
    EXPECT_EQ(uint8_t(records[2][12]), 6);
}

TEST_F(MenuManagerTest, BlinkChangeResendsTheLinesWithTheNewBlink)
{
    Init(38);
    MenuManagerSetButtonRamp(3, 0x13);
    // The new value lands in byte 8 of each text record. A count of three also shows that no
    // colour record was sent, although that record has a blink byte as well.
    std::vector<std::string> records = Update().records;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], TextRecord(3, 1, 0x80, 0x13, 0, "MAIN T 3"));
    EXPECT_EQ(records[1], TextRecord(3, 1, 0, 0x13, 10, "MAIN M 3"));
    EXPECT_EQ(records[2], TextRecord(3, 1, 0, 0x13, 19, "MAIN B 3"));
}

TEST_F(MenuManagerTest, FullRefreshOfEightyKeysIsPacedInChunks)
{
    Init(80);
    // A return of 1 says that keys are left over. The first chunk covers 48 keys with four records
    // each, 192 in all, and the second covers the other 32.
    EXPECT_EQ(MenuManagerHwUpdate(1), 1);
    // Taken after the call has returned, so the pause measured here can come out slightly shorter
    // than the real one; the lower limit below is 95 ms for that reason.
    const auto pauseStart = std::chrono::steady_clock::now();
    Sent first = DrainSent();
    ASSERT_EQ(first.records.size(), 192u);
    EXPECT_EQ(KeyOf(first.records.back()), 47);

    while (std::chrono::steady_clock::now() - pauseStart < std::chrono::milliseconds(80))
    {
        EXPECT_EQ(MenuManagerHwUpdate(0), 1);
        EXPECT_TRUE(DrainSent().records.empty());
    }
    Sent rest;
    while (rest.records.empty() && std::chrono::steady_clock::now() - pauseStart < std::chrono::seconds(2))
    {
        MenuManagerHwUpdate(0);
        rest = DrainSent();
    }
    EXPECT_GE(std::chrono::steady_clock::now() - pauseStart,
              std::chrono::milliseconds(95)); // more than 100 ms, seen from outside
    ASSERT_EQ(rest.records.size(), 32u * 4);
    EXPECT_EQ(KeyOf(rest.records.front()), 48);
    EXPECT_EQ(KeyOf(rest.records.back()), 79);
    EXPECT_LE(std::max(first.largestBlock, rest.largestBlock), 100u);
}

TEST_F(MenuManagerTest, OutOfRangeKeyOrLineChangesNothing)
{
    Init(38);
    const MENU_MANAGER_SCREEN_DATA before = *MenuManagerModelGet();
    MENU_MANAGER_COMMAND_STRUCT badKey = Command(128, MM_DEST_FG | MM_DEST_BG);
    TextInto(badKey, "XX", 0);
    badKey.colorRed = 3;
    MENU_MANAGER_COMMAND_STRUCT badLine = Command(4, MM_DEST_FG | MM_DEST_BG, 3);
    TextInto(badLine, "XX", 0);
    for (const MENU_MANAGER_COMMAND_STRUCT* command : {&badKey, &badLine})
    {
        MenuManagerSetButtonText(command);
        MenuManagerSetButtonBoth(command);
        MenuManagerButtonTextClear(&badKey);
    }
    MenuManagerSetButtonStatus(&badKey);
    MenuManagerSetButtonRamp(200, 3);
    EXPECT_EQ(std::memcmp(&before, MenuManagerModelGet(), sizeof before), 0);
    EXPECT_EQ(MenuManagerButtonInfoGet(&badKey), -1);
    EXPECT_EQ(MenuManagerButtonInfoGet(&badLine), -2);
    EXPECT_EQ(MenuManagerInit(129), -1);
}

} // namespace
