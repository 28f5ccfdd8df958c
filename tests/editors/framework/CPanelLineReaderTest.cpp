#include "ByteBlocks.h"
#include "CConfParse.h"
#include "CPanelLineReader.h"
#include "TestTempDir.h"
#include "TextFileReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace
{

class PanelLineReaderTest : public ::testing::Test
{
protected:
    void ExpectFirstFieldsOfSplits(const std::string& text);
    CConfParse& Parse(const std::string& text)
    {
        const std::string path = dir.File("text.txt");
        std::ofstream(path, std::ios::binary) << text;
        EXPECT_TRUE(file.Open(path));
        parser.AttachFile(&file);
        return parser;
    }
    // A second parse of the text Parse wrote.
    CConfParse& ParseAgain()
    {
        EXPECT_TRUE(secondFile.Open(dir.File("text.txt")));
        secondParser.AttachFile(&secondFile);
        return secondParser;
    }

    TestTempDir dir;
    TextFileReader file;
    CConfParse parser;
    TextFileReader secondFile;
    CConfParse secondParser;
};

} // namespace

// Whole lines and field-by-field reads pass over the same comment and empty
// lines and stop at the same header; a field read past the line's end drops
// the line.
TEST_F(PanelLineReaderTest, FieldReadsAndLineReadsAgreeOnWhatALineIs)
{
    const std::string text = "# note\r\n\r\n a , b ,c\r\nonly\n\n#x\n[NEXT]\nz,z\n";
    CPanelLineReader lines(Parse(text));
    std::vector<std::string> fields;
    ASSERT_TRUE(lines.NextFields(fields));
    EXPECT_EQ(fields, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_TRUE(lines.NextFields(fields));
    EXPECT_EQ(fields, (std::vector<std::string>{"only"}));
    EXPECT_FALSE(lines.NextFields(fields));
    EXPECT_FALSE(lines.ReachedEnd());

    CConfParse second;
    TextFileReader secondFile;
    ASSERT_TRUE(secondFile.Open(dir.File("text.txt")));
    second.AttachFile(&secondFile);
    CPanelLineReader byFields(second);
    EXPECT_EQ(byFields.ReadFields(2, fields), CPanelLineReader::Line::fields);
    EXPECT_EQ(fields, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(byFields.ReadFields(2, fields), CPanelLineReader::Line::dropped);
    EXPECT_EQ(byFields.ReadFields(2, fields), CPanelLineReader::Line::section);
    std::string header;
    EXPECT_EQ(second.ReadSection(header), 1);
    EXPECT_EQ(header, "[NEXT]");
    EXPECT_EQ(byFields.ReadFields(2, fields), CPanelLineReader::Line::fields);
    EXPECT_EQ(byFields.ReadFields(2, fields), CPanelLineReader::Line::end);
    EXPECT_TRUE(byFields.ReachedEnd());
}

TEST_F(PanelLineReaderTest, KeyLineFixFlagIsReadFromFormatZeroZeroFiveOn)
{
    CPanelLineReader reader(Parse("CAM 1,C 1,26,Y\nshort,line\nCAM 2,C 2,27\nnext,line\n"));
    std::vector<std::string> fields;
    std::string flag;
    ASSERT_TRUE(reader.NextKeyLine(fields));
    EXPECT_TRUE(reader.FinishKeyLine("00.05", &flag));
    EXPECT_EQ(flag, "Y");
    ASSERT_TRUE(reader.NextKeyLine(fields));
    EXPECT_EQ(fields, (std::vector<std::string>{"CAM 2", "C 2", "27"}));
    EXPECT_TRUE(reader.FinishKeyLine("00.06", &flag));
    EXPECT_EQ(flag, "");
    ASSERT_EQ(reader.ReadFields(2, fields, true), CPanelLineReader::Line::fields);
    EXPECT_FALSE(reader.FinishKeyLine("00.04", &flag));
    EXPECT_EQ(fields[0], "next");
    EXPECT_EQ(reader.ReadFields(2, fields), CPanelLineReader::Line::end);
    EXPECT_TRUE(reader.ReachedEnd());
}

// Every field is trimmed of blanks and control white space; only an empty
// last field is dropped.
TEST(PanelLineSplitTest, FieldsAreTrimmedAndOnlyAnEmptyLastFieldIsDropped)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {}},
        {" \t ", {}},
        {"a", {"a"}},
        {" a ,\tb\v,\fc\r", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,", {"a"}},
        {"a, ", {"a"}},
        {",", {""}},
        {"a b , c d", {"a b", "c d"}},
    };
    for (const auto& [line, fields] : cases)
        EXPECT_EQ(fields, CPanelLineReader::SplitFields(line)) << '"' << line << '"';
}

// The first field is the first the whole split gives (empty when it gives
// none), and a second one follows when the split gives two or more.
void PanelLineReaderTest::ExpectFirstFieldsOfSplits(const std::string& text)
{
    CPanelLineReader whole(Parse(text));
    CPanelLineReader first(ParseAgain());
    std::vector<std::string> all;
    std::string_view field = "stale";
    bool more = false;
    while (whole.NextFields(all))
    {
        ASSERT_TRUE(first.NextFirstField(field, more));
        EXPECT_EQ(field, all.empty() ? "" : all.front()) << ::testing::PrintToString(all);
        EXPECT_EQ(more, all.size() > 1) << ::testing::PrintToString(all);
    }
    EXPECT_FALSE(first.NextFirstField(field, more));
}

TEST_F(PanelLineReaderTest, TheFirstFieldIsTheWholeSplitsFirst)
{
    ExpectFirstFieldsOfSplits(" \t \na\n a ,\tb\v,\fc\r\na,,b\n,a\na,\na, \n,\n, \t,\na b , c d\nx,y,z,\nSTAT,1\n");
}

// Lines longer than the blocks the reader compares at once, with their
// first comma, a lone CR, an end mark or the line end on either side of a
// block's edge, many times over so that lines also cross the parser's
// reads from the file.
TEST_F(PanelLineReaderTest, TheFirstFieldOfLongAndOddLinesIsTheWholeSplitsFirst)
{
    const std::vector<std::string> lines = {
        std::string(15, 'n') + ",x",
        std::string(16, 'n') + ",x",
        std::string(17, 'n') + ", ",
        std::string(31, 'n') + ",\t,",
        "G10   10,AK10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10",
        std::string(20, ' ') + std::string(20, 'n') + std::string(20, ' '),
        std::string(14, 'n') + "\r" + std::string(10, 'n') + ",x",
        std::string(18, 'n') + "\xff," + std::string(20, 'x'),
        std::string(3, 'n') + "\xff" + std::string(30, 'x'),
        std::string(40, 'n') + "," + std::string(40, ' '),
        "STAT," + std::string(30, 'y'),
    };
    std::string text;
    for (int copy = 0; copy < 100; ++copy)
        for (const std::string& line : lines)
            text += line + (copy % 2 == 0 ? "\r\n" : "\n");
    ExpectFirstFieldsOfSplits(text);
}

namespace
{

// The first fields of one section as the whole split gives them: up to the
// section's end or up to a line with fewer than two fields or with "STAT"
// first.
std::vector<std::string> FirstFieldsOfSplits(CPanelLineReader& reader)
{
    std::vector<std::string> names;
    std::vector<std::string> fields;
    while (reader.NextFields(fields) && fields.size() > 1 && fields[0] != "STAT")
        names.push_back(fields[0]);
    return names;
}

// Device lines as long as each other, some with an odd byte in place of
// one (often the last) or put in at a random place (a line end, a lone CR, an end mark, a zero byte, a comma or
// a blank), with comments, empty lines, short lines, stop lines and headers
// between them, ending in CR LF, LF or CR.
std::string OddDeviceSections(std::mt19937& random)
{
    const std::string line = "G10   10,AK10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10,  10";
    const std::string odd = std::string("\n\r\xff,\t ") + '\0';
    const std::vector<std::string> others = {"# note", "", "a", " x ,", ",", "STAT,1", "[NEXT]", "  ,  ,3", "n,\t"};
    const std::vector<std::string> ends = {"\r\n", "\r\n", "\n", "\r", "\r\r\n"};
    std::string text;
    while (text.size() < 20000)
    {
        std::string next = line.substr(0, 20 + random() % 3 * 30);
        if (random() % 4 == 0)
            next[random() % next.size()] = odd[random() % odd.size()];
        if (random() % 8 == 0)
            next.back() = odd[random() % odd.size()];
        if (random() % 8 == 0)
            next.insert(random() % (next.size() + 1), 1, odd[random() % odd.size()]);
        if (random() % 12 == 0)
            next = others[random() % others.size()];
        // A line ending in its first comma and an odd byte after one as long.
        if (random() % 12 == 0)
            next = std::string(40, 'n') + ",x\n" + std::string(40, 'n') + ',' + odd[random() % odd.size()];
        text += next + ends[random() % ends.size()];
    }
    return text;
}

std::string RestOf(CConfParse& parse)
{
    std::string rest;
    for (int count = 0; count < 30000; ++count)
        rest += static_cast<char>(parse.GetChar());
    return rest;
}

} // namespace

// Sections read a block at a time, with the blocks of either width, give
// the names the whole split gives and stop where it stops, so that what
// follows reads alike: lines as long as the one before with an odd byte
// inside, lines across the parser's reads from the file.
TEST_F(PanelLineReaderTest, TheFirstFieldsOfOddSectionsAreTheWholeSplitsFirsts)
{
    std::mt19937 random(52);
    for (int text = 0; text < 12; ++text)
    {
        const std::string odd = OddDeviceSections(random);
        for (const bool narrow : {false, true})
        {
            ByteBlocks::KeepNarrow(narrow);
            CPanelLineReader whole(Parse(odd));
            CConfParse& blockParse = ParseAgain();
            CPanelLineReader blocks(blockParse);
            for (int section = 0; section < 40; ++section)
            {
                ListedNames listed;
                listed.Add("kept");
                blocks.ReadFirstFields(listed, "STAT");
                std::vector<std::string> names;
                for (size_t index = 1; index < listed.Size(); ++index)
                    names.emplace_back(listed[index]);
                EXPECT_EQ(listed[0], "kept");
                EXPECT_EQ(names, FirstFieldsOfSplits(whole)) << "text " << text << ", narrow " << narrow;
                EXPECT_EQ(blockParse.GetChar(), parser.GetChar());
            }
            EXPECT_EQ(RestOf(blockParse), RestOf(parser));
            file.Close();
        }
    }
    ByteBlocks::KeepNarrow(false);
}
