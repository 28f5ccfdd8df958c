/*
 * Compares the complete console output of a few operations with stored transcripts. A case starts
 * in a fresh temporary folder, programs alltypes.conf first if it asks for that, and then runs its
 * words. MaskTranscript() replaces addresses and times, which differ from run to run, before the
 * comparison.
 */
#include "ConfigToolRun.h"
#include "HexFixture.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct TranscriptCase
{
    const char* golden;
    bool programmed; // "program alltypes.conf" ran before
    std::vector<std::string> words;
};

class TranscriptTest : public ::testing::TestWithParam<TranscriptCase>
{
};

TEST_P(TranscriptTest, ConsoleMatchesTheGoldenTranscript)
{
    const TranscriptCase& c = GetParam();
    TestTempDir folder;
    ConfigToolRun tool(folder.Path().string());
    // The usage case has no words and runs without the loopback setup.
    if (!c.words.empty())
        tool.UseLoopbackController();
    if (c.programmed)
    {
        // Only the exit code of this preparing run is checked; its output does not enter the
        // transcript. ASSERT ends the case here, as a status without programmed files could not
        // match.
        ASSERT_EQ(tool.Run({"program", ConfigToolFixturePath("alltypes.conf")}).exitCode, 0);
    }

    ConfigToolResult result = tool.Run(c.words);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(MaskTranscript(result.output),
              ReadWholeFile(ConfigToolFixturePath(std::string("transcripts/") + c.golden)));
}

INSTANTIATE_TEST_SUITE_P(Operations, TranscriptTest,
                         ::testing::Values(TranscriptCase{"usage.txt", false, {}},
                                           TranscriptCase{"status-fresh.txt", false, {"status"}},
                                           TranscriptCase{"status-programmed.txt", true, {"status"}},
                                           TranscriptCase{"display-dispinv.txt", true, {"display", "-dispinv"}},
                                           TranscriptCase{"flashtopdisplay.txt", false, {"flashtopdisplay"}}));

TEST(TranscriptMask, HidesAddressesAndTimesOnly)
{
    // The offset 0x00001052 must survive because it is a result worth comparing; only the pointer
    // and the counts before mSecs and secs are replaced.
    EXPECT_EQ(MaskTranscript("flcfg1 nxtHdrOff 0x00001052 cfgpool 0x7f12345678ab \n"
                             "Time to read file was 12 mSecs 0 secs\nTime to re-program was 7 mSecs\n"),
              "flcfg1 nxtHdrOff 0x00001052 cfgpool 0x<ADDRESS> \n"
              "Time to read file was <N> mSecs <N> secs\nTime to re-program was <N> mSecs\n");
}

} // namespace
