/*
 * Checks how a section loop hands the lines of a text to the reader of each section, and when it
 * accepts or rejects the text. A test passes a text to Run, which puts it through a real file and
 * parser; the readers note what they get in a shared list, and the test compares that list and the
 * loop's result.
 */
#include "CConfParse.h"
#include "CPanelLineReader.h"
#include "KorSectionLoop.h"
#include "TestTempDir.h"
#include "TextFileReader.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{

// Runs a loop over a text and records which readers saw which lines.
class SectionLoopTest : public ::testing::Test
{
protected:
    // The list of seen lines is not cleared here, so a test that runs several texts has to empty
    // it before each one.
    int Run(const std::string& text, bool skippedBeforeStartStops = true)
    {
        const std::string path = dir.File("text.txt");
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the reader opens it. Binary mode keeps the line ends as typed.
        std::ofstream(path, std::ios::binary) << text;
        TextFileReader file;
        EXPECT_TRUE(file.Open(path));
        CConfParse parser;
        parser.AttachFile(&file);
        KorSectionLoop loop;
        loop.readers = {{"[A]",
                         [this](CConfParse& p)
                         {
                             ReadAll(p, "A");
                         }},
                        {"[B]", [this](CConfParse& p)
                         {
                             ReadAll(p, "B");
                         }}};
        loop.skipped = {"[SKIP]"};
        loop.skippedBeforeStartStops = skippedBeforeStartStops;
        return loop.Run(parser);
    }

    // Reads until the next section header or the end of the text. A dropped line is noted as "-",
    // and its fields are not looked at.
    void ReadAll(CConfParse& parser, const std::string& section)
    {
        CPanelLineReader reader(parser);
        std::vector<std::string> fields;
        for (CPanelLineReader::Line line; (line = reader.ReadFields(2, fields)) != CPanelLineReader::Line::end &&
                                          line != CPanelLineReader::Line::section;)
            seen.push_back(section + ":" +
                           (line == CPanelLineReader::Line::dropped ? "-" : fields[0] + "|" + fields[1]));
    }

    TestTempDir dir;
    std::vector<std::string> seen;
};

} // namespace

TEST_F(SectionLoopTest, ReadersGetTheirLinesAndUnknownSectionsArePassedOver)
{
    EXPECT_EQ(Run("# head\n[CONFIG_DEFINITION_DATA_START]\n[A]\n# note\n a , b ,c\n\nx,y\n[OTHER]\nq,r\n[B]\n"
                  "only\nm,n\n[END_CONFIG_FILE]\n[A]\nlate,line\n"),
              1);
    // The fields arrive trimmed and the third one, "c", is left out; "only" has one field where
    // two are asked for, so it is dropped. Nothing after the end marker is read.
    const std::vector<std::string> expected{"A:a|b", "A:x|y", "B:-", "B:m|n"};
    EXPECT_EQ(seen, expected);
}

TEST_F(SectionLoopTest, StartMarkerRules)
{
    struct Case
    {
        const char* text;
        bool stops;
        int result;
        size_t linesRead;
    };
    // The result and the lines read are checked apart, since a text can be rejected although lines
    // of it were read, as in the fourth case.
    const Case cases[] = {
        {"[A]\na,b\n[CONFIG_DEFINITION_DATA_START]\n[B]\nc,d\n", true, 0, 0},
        {"[END_CONFIG_FILE]\n", true, 0, 0},
        {"[SKIP]\n[CONFIG_DEFINITION_DATA_START]\n[B]\nc,d\n", true, 0, 0},
        // Passed over before the start: the text counts as rejected, reading goes on.
        {"[SKIP]\n[CONFIG_DEFINITION_DATA_START]\n[B]\nc,d\n", false, 0, 1},
        {"[SKIP]\n[CONFIG_DEFINITION_DATA_START]\n[B]\nc,d\n[END_CONFIG_FILE]\n", false, 1, 1},
        // No terminator: accepted.
        {"[CONFIG_DEFINITION_DATA_START]\n[B]\nc,d", true, 1, 1},
    };
    for (const Case& c : cases)
    {
        seen.clear();
        EXPECT_EQ(Run(c.text, c.stops), c.result) << c.text;
        EXPECT_EQ(seen.size(), c.linesRead) << c.text;
    }
}
