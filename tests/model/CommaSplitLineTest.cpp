#include "ByteBlocks.h"
#include "CJR4LineReader.h"
#include "CommaSplitLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace
{

std::vector<std::string_view> SplitAtEveryComma(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(','))
    {
        fields.push_back(line.substr(0, comma));
        line.remove_prefix(comma + 1);
    }
    fields.push_back(line);
    return fields;
}

// Every field of a split line, read one by one and four at a time from
// every field on, reads as ScanShortInt reads the field alone.
void ExpectNumbersAsScanShortInt(const std::string& line)
{
    const std::string run = line + "\n";
    CommaSplitLine split;
    ASSERT_TRUE(split.Split(run)) << line;
    const std::vector<std::string_view> fields = SplitAtEveryComma(line);
    ASSERT_EQ(split.FieldCount(), fields.size()) << line;
    std::vector<int> expected(fields.size(), -555);
    std::vector<bool> scanned(fields.size());
    for (std::size_t index = 0; index < fields.size(); ++index)
    {
        ASSERT_EQ(split.Field(index), fields[index]) << line;
        scanned[index] = CJR4LineReader::ScanShortInt(fields[index], expected[index]) != nullptr;
        int value = -555;
        EXPECT_EQ(split.ShortNumber(index, value) != nullptr, scanned[index]) << line << " field " << index;
        if (scanned[index])
        {
            EXPECT_EQ(value, expected[index]) << line << " field " << index;
        }
    }
    // Eight at a time where the processor can, the same fields are read.
    for (std::size_t first = 1; first < fields.size(); ++first)
    {
        const std::size_t count = std::min<std::size_t>(fields.size() - first, 32);
        std::vector<int> values(count);
        std::vector<int> wideValues(count);
        ByteBlocks::KeepNarrow(true);
        const unsigned read = split.ShortNumbers(first, count, values.data());
        ByteBlocks::KeepNarrow(false);
        EXPECT_EQ(split.ShortNumbers(first, count, wideValues.data()), read) << line << " from field " << first;
        for (std::size_t i = 0; i < count; ++i)
        {
            if ((read & (1U << i)) == 0)
                continue;
            EXPECT_TRUE(scanned[first + i]) << line << " field " << first + i;
            EXPECT_EQ(values[i], expected[first + i]) << line << " field " << first + i;
            EXPECT_EQ(wideValues[i], expected[first + i]) << line << " field " << first + i;
        }
    }
}

TEST(CommaSplitLine, FieldsOfEveryKindReadAsScanShortIntReadsThem)
{
    const std::vector<std::string> fields = {"0",
                                             "  4095",
                                             "    -1",
                                             "  8224",
                                             "-1",
                                             "+17",
                                             "  -0012",
                                             "  -0",
                                             "- 5",
                                             "--5",
                                             "+-5",
                                             "1 2",
                                             " 12 ",
                                             "12x",
                                             "\t5",
                                             " \t5",
                                             "",
                                             "   ",
                                             "-",
                                             "+",
                                             "1234567",
                                             "12345678",
                                             "123456789",
                                             "1234567890",
                                             "0000012",
                                             "       7",
                                             "        7",
                                             "TL",
                                             "TIE",
                                             " \"CAM 1\"",
                                             "x1",
                                             "9-",
                                             "5\xfe",
                                             "\xb5"
                                             "5",
                                             "  99999"};
    // Each field in each place of a group of four, after fields of several
    // lengths, so that every field is read once in a lane of its own.
    for (const std::string& field : fields)
    {
        for (const char* before : {"", "1", "  12 ,x", "   3 ,  \"CAM 3\" ,    \"C3\" ,   0,    0,   OFF"})
        {
            for (int place = 0; place < 4; ++place)
            {
                std::string line = before;
                for (int i = 0; i < 4; ++i)
                    line += "," + (i == place ? field : std::string("  ") + std::to_string(i));
                ExpectNumbersAsScanShortInt(line);
            }
        }
    }
}

TEST(CommaSplitLine, RandomFieldsReadAsScanShortIntReadsThem)
{
    std::mt19937 random(52);
    const std::string alphabet = "     --+0123456789x\t,";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    for (int line = 0; line < 3000; ++line)
    {
        std::string text;
        for (std::size_t at = length(random) * 4; at > 0; --at)
            text += alphabet[pick(random)];
        ExpectNumbersAsScanShortInt(text);
    }
}

// Whether the run begins with a plain line, and where that line ends.
struct LineCase
{
    std::string run;
    bool plain;
    std::size_t size;
};

TEST(CommaSplitLine, APlainLineEndsAtItsFirstLineEndWithinTheWindow)
{
    const std::string longLine(5000, 'a');
    const std::string commas(200, ',');
    const std::vector<LineCase> cases = {
        {"1,2,3\n", true, 5},
        {"1,2,3\r\n", true, 5},
        {"1,2\r3,4\n", true, 3},
        {"\n", true, 0},
        {"1,2,3", false, 0},
        {"1,2,3\r", false, 0},
        {"1,2\xff,3\n", false, 0},
        {std::string("1,2\0,3\n", 7), false, 0},
        {"1,2\n3\xff", true, 3},
        {commas + "\n", true, 200},
        {longLine + "\n", false, 0},
        {std::string(4095, ',') + "\n", true, 4095},
        {std::string(4096, ',') + "\n", false, 0},
        {std::string(100, 'a') + "\r" + std::string(3990, 'b') + "\n", true, 100},
        {std::string(100, 'a') + "\r" + std::string(4000, 'b') + "\n", false, 0},
    };
    for (const LineCase& line : cases)
    {
        CommaSplitLine split;
        EXPECT_EQ(split.Split(line.run), line.plain) << line.run.substr(0, 40);
        if (!line.plain)
            continue;
        EXPECT_EQ(split.LineSize(), line.size) << line.run.substr(0, 40);
        const std::vector<std::string_view> fields = SplitAtEveryComma(std::string_view(line.run).substr(0, line.size));
        ASSERT_EQ(split.FieldCount(), fields.size()) << line.run.substr(0, 40);
        for (std::size_t index = 0; index < fields.size(); ++index)
        {
            EXPECT_EQ(split.Field(index), fields[index]);
        }
    }
}

} // namespace
