/*
 * Checks the shared helpers for clock arithmetic, quoted text, blank stripping, line reading,
 * fixed-width fields and byte order. Several tests fill the output with 'x' first, so terminators
 * and padding must come from the helper itself. Only the line-reading test touches files, and it
 * does so in a temporary working folder.
 */
#include "hardwareInterface.h"

#include "InTempFolder.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace
{

TEST(Clock, ElapsedTimeWrapsAtTwentyFourBits)
{
    EXPECT_EQ(ElapsedTime24(1500, 1000), 500u);
    // 256 steps up to the wrap plus 100 after it make 356.
    EXPECT_EQ(ElapsedTime24(100, 0xFFFF00), 0x100u + 100u);
    EXPECT_EQ(ElapsedTime24(0, 0xFFFFFF), 1u);
    EXPECT_EQ(ElapsedTime24(7, 7), 0u);
}

TEST(Clock, ReadingsCountFromTheResetInBothUnits)
{
    uint32_t micros = 0;
    uint32_t millis = 0;
    GetCurrentMicroseconds(CLOCK_OP_RESET_MICROSECONDS, &micros);
    EXPECT_LT(micros, 1000u);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    GetCurrentMicroseconds(CLOCK_OP_MICROSECONDS, &micros);
    GetCurrentMicroseconds(CLOCK_OP_MILLISECONDS, &millis);
    EXPECT_GE(micros, 30000u);
    // The sleep guarantees only a minimum, so the upper bound is just the wrap and a slow machine
    // still passes.
    EXPECT_LT(micros, CLOCK_WRAP_24);
    EXPECT_GE(millis, 30u);
    // Milliseconds are read second and may be one ahead, as with 30999 microseconds followed by 31
    // milliseconds.
    EXPECT_LE(millis, micros / 1000 + 1);
}

// The result is stop minus start: 12.1 - 10.9 needs a borrowed second and gives 1 s and 200000 us.
// Swapped arguments must return 1.
TEST(Clock, TimevalSubtractBorrowsAndReportsANegativeResult)
{
    struct timeval start = {10, 900000};
    struct timeval stop = {12, 100000};
    struct timeval result;
    EXPECT_EQ(timeval_subtract(&result, &start, &stop), 0);
    EXPECT_EQ(result.tv_sec, 1);
    EXPECT_EQ(result.tv_usec, 200000);
    EXPECT_EQ(timeval_subtract(&result, &stop, &start), 1);
}

// The width includes the terminator, so 9 keeps eight characters and 1 leaves an empty string. The
// return value counts the characters stored.
TEST(QuotedText, TakesTheFirstQuotedPairCutToTheWidth)
{
    const struct
    {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {
        {" \"CAM1\"", 9, "CAM1"}, {"\"VTR-LONGER\"", 9, "VTR-LONG"}, {"\"\"", 9, ""},      {"no quotes", 9, ""},
        {"\"unclosed", 9, ""},    {"a \"b\" \"c\"", 9, "b"},         {"\"12345\"", 1, ""},
    };
    for (const auto& c : cases)
    {
        char output[16];
        std::fill(std::begin(output), std::end(output), 'x');
        int count = GetQuotedTextSilent(c.text, output, c.width);
        EXPECT_STREQ(output, c.expected) << c.text;
        EXPECT_EQ(count, static_cast<int>(std::string(c.expected).size())) << c.text;
    }
}

TEST(QuotedText, LooksAtTheFirstTwoHundredCharactersOnly)
{
    std::string text = "\"" + std::string(198, 'a') + "\""; // the closing quote is character 200
    char output[QUOTED_TEXT_MAX + 1] = {};
    // A width of 500 is far above the text, so the 200-character limit alone decides.
    EXPECT_EQ(GetQuotedTextSilent(text.c_str(), output, 500), 198);
    text = " " + text; // now it is character 201
    EXPECT_EQ(GetQuotedTextSilent(text.c_str(), output, 500), 0);
    EXPECT_STREQ(output, "");
}

TEST(StripWhiteSpace, RemovesBlanksAndLineEndsButNoTabs)
{
    const struct
    {
        int which;
        const char* text;
        const char* expected;
    } cases[] = {
        {STRIP_LEADING, "  a b \r\n", "a b \r\n"},
        {STRIP_TRAILING, "  a b \r\n", "  a b"},
        {STRIP_BOTH, "  a b \r\n", "a b"},
        {STRIP_BOTH, "\ta\t", "\ta\t"},
        {STRIP_BOTH, "", ""},
        {STRIP_BOTH, "   ", ""},
    };
    for (const auto& c : cases)
    {
        char text[32];
        snprintf(text, sizeof text, "%s", c.text);
        StripWhiteSpace(c.which, text, sizeof text);
        EXPECT_STREQ(text, c.expected) << c.which << " [" << c.text << "]";
    }
}

// Adds nothing to its base; it only gives the test a suite name and the temporary folder.
class TextLines : public InTempFolder
{
};

TEST_F(TextLines, CrLfBecomesLfAndLongLinesContinue)
{
    WriteWholeFile(File("t.txt"), "one\r\n" + std::string(TEXT_LINE_MAX + 3, 'x') + "\r\nlone\rcr\nlast");
    // Binary mode hands the CR LF pairs to ReadTextLine unchanged.
    FILE* file = fopen("t.txt", "rb");
    ASSERT_NE(file, nullptr);
    std::vector<std::string> lines;
    char line[TEXT_LINE_MAX + 1];
    while (ReadTextLine(file, line, sizeof line))
        lines.push_back(line);
    fclose(file);
    // An overlong line comes back as a full piece without a newline, then its rest. A CR not
    // followed by LF stays.
    const std::vector<std::string> expected{"one\n", std::string(TEXT_LINE_MAX, 'x'), "xxx\n", "lone\rcr\n", "last"};
    EXPECT_EQ(lines, expected);
}

TEST(FixedText, CopiesUpToTheWidthAndZeroFills)
{
    char field[6];
    std::fill(std::begin(field), std::end(field), 'x');
    CopyFixedText(field, 5, "ab");
    // The sixth byte lies beyond the width and must keep its 'x'. The explicit length keeps the
    // zeros in the comparison.
    EXPECT_EQ(std::string(field, 6), std::string("ab\0\0\0x", 6));
    CopyFixedText(field, 5, "abcdefgh");
    EXPECT_EQ(std::string(field, 5), "abcde");
}

TEST(LittleEndian, PacksLowByteFirst)
{
    uint8_t bytes[4];
    PutLE32(bytes, 0xBEEFCB01u);
    EXPECT_EQ(bytes[0], 0x01);
    EXPECT_EQ(bytes[3], 0xBE);
    EXPECT_EQ(GetLE32(bytes), 0xBEEFCB01u);
    // 5001 is 0x1389, so 0x89 is stored first.
    PutLE16(bytes, 5001);
    EXPECT_EQ(bytes[0], 0x89);
    EXPECT_EQ(bytes[1], 0x13);
    EXPECT_EQ(GetLE16(bytes), 5001);
}

} // namespace
