/*
 * Feeds hand-built byte streams to the parser and checks what comes out on two sides: the records
 * handed to the sink and the lines left in the log. The fixture's parser uses the QJ80 key table,
 * while separate tests build parsers with the QJ16 and QJ32 tables. Unfinished bytes stay buffered
 * between calls, so where a stream is cut matters in several tests. Taking the log also empties
 * it, so a check sees just the lines added since the previous one. The last test exercises the log
 * alone.
 */
#include "BusStandInServer.h"
#include "CFrontPanelParser.h"
#include "CQJ16PanelEmulatorDlg.h"
#include "CQJ32PanelEmulatorDlg.h"
#include "CQJ80PanelEmulatorDlg.h"

#include <gtest/gtest.h>

namespace
{

// Copies the records in arrival order, so they can still be checked after the parser's call has
// returned.
class RecordingSink : public IKeyRecordSink
{
public:
    void OnKeyText(const KeyTextRecord& record) override { texts.push_back(record); }
    void OnKeyColour(const KeyColourRecord& record) override { colours.push_back(record); }
    std::vector<KeyTextRecord> texts;
    std::vector<KeyColourRecord> colours;
};

class ParserFixture : public ::testing::Test
{
protected:
    void Parse(const std::string& bytes)
    {
        parser.ParseReceivedData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    // Builds a whole frame holding one text record. The text comes second here, though the record
    // builder wants it last, so that the other fields can be left at their defaults.
    std::string Text(int key, const std::string& text, int layer = 1, int blink = 0, int font = 0, int y = 0)
    {
        return BusStandInServer::Frame(BusStandInServer::KeyTextRecord(key, layer, blink, font, y, text));
    }

    // The log and the sink stand before the parser that reports to them, so they are constructed
    // first and destroyed last.
    CPendingLog log;
    RecordingSink sink;
    CFrontPanelParser parser{CQJ80PanelEmulatorDlg::Variant().incomingKeyIndex, log, sink};
};

} // namespace

TEST_F(ParserFixture, KeyTextRecordFieldsReachTheSink)
{
    Parse(Text(5, "AB\xE9", 2, 2, 6, 12));
    ASSERT_EQ(sink.texts.size(), 1u);
    const KeyTextRecord& r = sink.texts[0];
    EXPECT_EQ(r.keyIndex, 5);
    EXPECT_EQ(r.keyNumber, 5);
    EXPECT_EQ(r.layer, 2);
    EXPECT_EQ(r.blink, 2);
    EXPECT_EQ(r.fontStyle, 6);
    EXPECT_EQ(r.linePosition, 12);
    EXPECT_EQ(r.text, "AB\xE9");
    EXPECT_EQ(log.Take(), "button(5) text cmd received Dest:2\r\n");
    EXPECT_EQ(parser.Buffered(), 0u);
}

TEST_F(ParserFixture, SplitFramesWaitForTheirLastByteAndSeveralFramesApplyInOrder)
{
    std::string stream = Text(1, "ONE") + Text(2, "TWO") + Text(3, "THREE");
    // ONE and TWO take 70 bytes each, so after the cuts at 20 and 69 the first frame still lacks
    // one byte. The third piece ends at 140, which completes both at once, and the rest brings
    // THREE.
    Parse(stream.substr(0, 20));
    Parse(stream.substr(20, 49));
    EXPECT_TRUE(sink.texts.empty());
    Parse(stream.substr(69, 71));
    ASSERT_EQ(sink.texts.size(), 2u);
    Parse(stream.substr(140));
    ASSERT_EQ(sink.texts.size(), 3u);
    EXPECT_EQ(sink.texts[0].text, "ONE");
    EXPECT_EQ(sink.texts[1].text, "TWO");
    EXPECT_EQ(sink.texts[2].text, "THREE");
}

TEST_F(ParserFixture, GarbageGivesOneFramingErrorPerByteThenTheFrameApplies)
{
    Parse("xyz" + Text(4, "K"));
    EXPECT_EQ(log.Take(),
              "Framming Error\r\nFramming Error\r\nFramming Error\r\nbutton(4) text cmd received Dest:1\r\n");
    ASSERT_EQ(sink.texts.size(), 1u);
}

TEST_F(ParserFixture, KeyAboveTheCountStopsParsingUntilTheNextData)
{
    // QJ80 key numbers run from 0 to 79, so 80 is refused. The NEXT frame came in the same call
    // but stays buffered; a later call resumes with it even when that call brings no bytes.
    Parse(Text(80, "X") + Text(7, "NEXT"));
    EXPECT_EQ(log.Take(), "button count(80) exceeded 80\r\n");
    EXPECT_TRUE(sink.texts.empty());
    Parse("");
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0].keyIndex, 7);
}

TEST_F(ParserFixture, RecordsOfOneBodyAreWalkedByTheirLengthBytes)
{
    // The first byte of a record is its whole length, itself included. Braces list the bytes
    // literally, while parentheses repeat one: {20, 64} plus 18 zeros makes a record of 20 bytes.
    // The unknown type 99 is stepped over by its length of 4. The record with length 0 ends the
    // walk, since it gives no way to reach the next one, so the text record behind it is not
    // applied.
    std::string body = BusStandInServer::KeyColourRecord(3, 1, 10, 20, 30) +
                       std::string{11, 5, 0, 13, 60, 0, 0, 0, 0, 0, 0} + std::string{9, 7, 1, 0, 0, 50, 0, 0, 0} +
                       std::string{20, 64} + std::string(18, '\0') + std::string{18, 68} + std::string(16, '\0') +
                       std::string{4, 99, 0, 0} + std::string{0, 65, 1, 2, 3} +
                       BusStandInServer::KeyTextRecord(9, 1, 0, 0, 0, "never");
    Parse(BusStandInServer::Frame(body));
    ASSERT_EQ(sink.colours.size(), 1u);
    EXPECT_EQ(sink.colours[0].keyIndex, 3);
    EXPECT_EQ(sink.colours[0].red, 10);
    EXPECT_EQ(sink.colours[0].blue, 30);
    EXPECT_TRUE(sink.texts.empty());
    EXPECT_EQ(log.Take(), "colored button(3) color cmd received\r\nPing cmd received\r\nSet Button Function\r\n"
                          "colored button text/color cmd received\r\n");
}

TEST_F(ParserFixture, MaintenanceCommandsAreOnlyLogged)
{
    std::string body;
    // Commands 2, 3, 5, 13 and 15 leave one line each, in the order sent; the closing 1 leaves
    // none.
    for (int command : {2, 3, 5, 13, 15, 1})
        body += std::string{11, 5, 0, char(command), 60, 0, 0, 0, 0, 0, 0};
    Parse(BusStandInServer::Frame(body));
    EXPECT_EQ(log.Take(), "Roll Call cmd received\r\nGet Version cmd received\r\nSet Intensity cmd received\r\n"
                          "Ping cmd received\r\nSet Brightness cmd received\r\n");
}

TEST_F(ParserFixture, OversizedFramesAreDroppedAndTheStreamGoesOn)
{
    std::string huge = BusStandInServer::Frame(std::string(3000, '\x41'));
    std::string stream = huge + Text(2, "AFTER");
    // The body is longer than one piece, so dropping has to continue across calls. AFTER starts at
    // byte 3054 (54 of header plus 3000), inside the fourth piece.
    for (size_t at = 0; at < stream.size(); at += 1000)
        Parse(stream.substr(at, 1000));
    EXPECT_EQ(log.Take(), "Frame body of 3000 bytes exceeds 2000, dropped\r\nbutton(2) text cmd received Dest:1\r\n");
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0].text, "AFTER");

    // The limit of 2000 applies to one body, not to the data of one call: 200 small frames arrive
    // together and all are applied. The modulo keeps the keys within 0 to 79, and the total of 201
    // includes AFTER.
    std::string many;
    for (int i = 0; i < 200; ++i)
        many += Text(i % 80, "K");
    Parse(many);
    EXPECT_EQ(sink.texts.size(), 201u);
}

TEST_F(ParserFixture, LongTextsAreCutToTheFieldAndRecordsMayNotReachPastTheBody)
{
    Parse(Text(1, "ABCDEFGHIJKLMNOP"));
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0].text, "ABCDEFGHI");

    std::string lying = BusStandInServer::KeyTextRecord(2, 1, 0, 0, 0, "AB");
    // Byte 12 is the text length. It now claims 200 where two characters follow, and the text has
    // to stop at the end of the body.
    lying[12] = char(200);
    Parse(BusStandInServer::Frame(lying));
    ASSERT_EQ(sink.texts.size(), 2u);
    EXPECT_EQ(sink.texts[1].text, "AB");

    std::string truncated = BusStandInServer::KeyTextRecord(3, 1, 0, 0, 0, "AB");
    // Ten bytes end before the text length byte is reached, so the record is left out and the
    // count stays at 2.
    Parse(BusStandInServer::Frame(truncated.substr(0, 10)));
    EXPECT_EQ(sink.texts.size(), 2u);
}

TEST_F(ParserFixture, TextsEndAtTheirFirstZeroByte)
{
    struct Case
    {
        std::string sent;
        std::string applied;
    };
    // The explicit lengths keep the embedded zero bytes, at which a plain literal would end.
    // Control characters and bytes above 127 pass through unchanged; only a zero ends the text.
    const Case cases[] = {
        {std::string("CAM1\0\0\0\0", 8), "CAM1"},
        {std::string("TX1\0\0\0\0\0", 8), "TX1"},
        {std::string("A\0B", 3), "A"},
        {std::string("\0MAIN T1", 8), ""},
        {std::string("\x01\x1F \xE9", 4), "\x01\x1F \xE9"},
        {"MAIN T12", "MAIN T12"},
    };
    for (const Case& c : cases)
    {
        sink.texts.clear();
        Parse(Text(1, c.sent));
        ASSERT_EQ(sink.texts.size(), 1u);
        EXPECT_EQ(sink.texts[0].text, c.applied) << c.applied;
    }
}

TEST(CFrontPanelParser, Qj16MapsFirmwareKeysToItsTableAndIgnoresTheGaps)
{
    CPendingLog log;
    RecordingSink sink;
    CFrontPanelParser parser(CQJ16PanelEmulatorDlg::Variant().incomingKeyIndex, log, sink);
    struct Case
    {
        int firmwareKey;
        int keyIndex; // -1: ignored silently
    };
    // The cases sit at the edges of the mapped runs: 0 to 7 stay as they are, 16 to 23 become 8 to
    // 15, and 32 to 37 become 16 to 21. The numbers between the runs belong to no key.
    for (const Case& c : {Case{0, 0}, Case{7, 7}, Case{8, -1}, Case{10, -1}, Case{15, -1}, Case{16, 8}, Case{20, 12},
                          Case{23, 15}, Case{24, -1}, Case{28, -1}, Case{31, -1}, Case{32, 16}, Case{37, 21}})
    {
        sink.texts.clear();
        sink.colours.clear();
        std::string frame = BusStandInServer::Frame(BusStandInServer::KeyTextRecord(c.firmwareKey, 1, 0, 0, 0, "T") +
                                                    BusStandInServer::KeyColourRecord(c.firmwareKey, 1, 1, 2, 3));
        parser.ParseReceivedData(reinterpret_cast<const uint8_t*>(frame.data()), frame.size());
        std::string logged = log.Take();
        if (c.keyIndex < 0)
        {
            EXPECT_TRUE(sink.texts.empty() && sink.colours.empty()) << c.firmwareKey;
            EXPECT_EQ(logged, "") << c.firmwareKey;
            continue;
        }
        ASSERT_EQ(sink.texts.size(), 1u) << c.firmwareKey;
        // The index is the mapped one and is also what the log shows, while keyNumber keeps the
        // number that was sent. Firmware key 32 thus gives index 16 and number 32.
        EXPECT_EQ(sink.texts[0].keyIndex, c.keyIndex);
        EXPECT_EQ(sink.texts[0].keyNumber, c.firmwareKey);
        EXPECT_EQ(sink.colours[0].keyIndex, c.keyIndex);
        EXPECT_EQ(logged, "button(" + std::to_string(c.keyIndex) + ") text cmd received Dest:1\r\ncolored button(" +
                              std::to_string(c.keyIndex) + ") color cmd received\r\n");
    }
    // A number in a gap is skipped silently, but one past the end of the table is logged.
    std::string frame = BusStandInServer::Frame(BusStandInServer::KeyTextRecord(38, 1, 0, 0, 0, "T"));
    parser.ParseReceivedData(reinterpret_cast<const uint8_t*>(frame.data()), frame.size());
    EXPECT_EQ(log.Take(), "button count(38) exceeded 38\r\n");
}

TEST(CFrontPanelParser, Qj32TakesKeysDirectlyAndRefusesNumbersBeyondItsKeys)
{
    CPendingLog log;
    RecordingSink sink;
    CFrontPanelParser parser(CQJ32PanelEmulatorDlg::Variant().incomingKeyIndex, log, sink);
    // 37 is the last valid number, so the pair tests both sides of the limit in one call.
    std::string frames = BusStandInServer::Frame(BusStandInServer::KeyColourRecord(37, 2, 1, 2, 3)) +
                         BusStandInServer::Frame(BusStandInServer::KeyColourRecord(38, 1, 1, 2, 3));
    parser.ParseReceivedData(reinterpret_cast<const uint8_t*>(frames.data()), frames.size());
    ASSERT_EQ(sink.colours.size(), 1u);
    EXPECT_EQ(sink.colours[0].keyIndex, 37);
    EXPECT_EQ(log.Take(), "colored button(37) color cmd received\r\nbutton count(38) exceeded 38\r\n");
}

TEST(CPendingLog, LinesEndInCrLfAndOverlongLinesAreCut)
{
    CPendingLog log;
    // A lone line feed gains a carriage return, an existing pair is not doubled, and the end of
    // the entry gets its own pair.
    log.Append("a\nb\r\nc %d", 5);
    EXPECT_EQ(log.Take(), "a\r\nb\r\nc 5\r\n");
    EXPECT_EQ(log.Take(), "");
    std::string longText(60000, 'x');
    log.Append("%s", longText.c_str());
    EXPECT_EQ(log.Take(), std::string(50000, 'x') + "...<cut>\r\n");
    // One character below the limit nothing is cut, so just the two line-end bytes are added.
    log.Append("%s", std::string(49999, 'y').c_str());
    EXPECT_EQ(log.Take().size(), 49999u + 2);
}
