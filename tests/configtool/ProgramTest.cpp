/*
 * Runs the configuration tool's program command in a temporary folder and checks what it leaves
 * there: the base file, the pool file, the exit code and the console text. SetUp() points the tool
 * at a loopback controller, the tests start it through Program() or tool_.Run(), and Base() and
 * Pool() read the results back from the same folder. Expected bytes come from hex fixtures, while
 * the size limits are tested with texts that ObjectText() and ConfigurationText() build. A run
 * that fails must exit with 1 and leave the folder without new flash files, or with the earlier
 * ones unchanged.
 */
#include "ConfigToolRun.h"
#include "HexFixture.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace
{

const char* const kBaseFile = "flashFileEncodeBase.dat";
const char* const kPoolFile = "flashFileEncodePool.dat";

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override { tool_.UseLoopbackController(); }

    ConfigToolResult Program(const std::string& fixtureText)
    {
        return tool_.Run({"program", ConfigToolFixturePath(fixtureText)});
    }

    std::string Base() const { return ReadWholeFile(folder_.File(kBaseFile)); }
    std::string Pool() const { return ReadWholeFile(folder_.File(kPoolFile)); }
    // One of the two files is enough to count as written, so a run that stops between them is
    // caught too.
    bool FlashFilesExist() const
    {
        return std::filesystem::exists(folder_.File(kBaseFile)) || std::filesystem::exists(folder_.File(kPoolFile));
    }

    // Must stay declared before tool_, whose initializer asks this folder for its path; members
    // are built in the order of their declaration.
    TestTempDir folder_;
    ConfigToolRun tool_{folder_.Path().string()};
};

TEST_F(ProgramTest, TextWithoutObjectsWritesAnEmptyEncodingAndAnErasedPool)
{
    ConfigToolResult result = Program("minimal.conf");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(Base(), LoadHexFixture(ConfigToolFixturePath("minimal-base.hex")));
    // With no objects the pool is still written at its full length of 524288 bytes (512 KiB), with
    // 0xFF in each one.
    EXPECT_EQ(Pool(), std::string(524288, '\xFF'));
}

TEST_F(ProgramTest, EveryObjectTypeBecomesItsRecordsByteForByte)
{
    ConfigToolResult result = Program("alltypes.conf");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(Base(), LoadHexFixture(ConfigToolFixturePath("alltypes-base.hex")));
    EXPECT_EQ(Pool(), LoadHexFixture(ConfigToolFixturePath("alltypes-pool.hex")));
    EXPECT_NE(result.output.find("  ---> L1 [SRC] L2 [CAM1] L3 []\n"), std::string::npos);
    EXPECT_NE(result.output.find("###DBG CFG-ANCHOR adding 1 idx 1\n"), std::string::npos);
}

TEST_F(ProgramTest, FaultyObjectsAreDroppedWhileTheOthersAreStored)
{
    ConfigToolResult result = Program("errors.conf");
    // Dropped objects do not fail the run: it still exits with 0, and only the console text tells
    // which parts were refused.
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(Base(), LoadHexFixture(ConfigToolFixturePath("errors-base.hex")));
    EXPECT_EQ(Pool(), LoadHexFixture(ConfigToolFixturePath("errors-pool.hex")));
    for (const char* message : {
             "CfgObjAllocMem returned error -2\n",
             "CfgObjAbort() Aborting Type 12\n",
             "######### RdCfgFile() FATAL OBJECT ERROR -3 from Parseline [CONFIG_LINE_LEVEL_ENTRY, 0, \"ZERO\", 0]\n",
             "CfgObjAbort() freeing entries\n",
             "PLSD() wrong section sec2Parse is 0\n",
             "Bad Parse Section 10\n",
             "Bad Parse Section 11\n",
             "###DBG AddComment lineOK 1 idx 1 [after the key]\n",
             "Add comment to lbtn Idx 7 text [after the key]\n",
         })
        EXPECT_NE(result.output.find(message), std::string::npos) << message;
}

TEST_F(ProgramTest, DemoPanelTextStoresEveryObject)
{
    const std::string sample = std::string(varc_build::kSourceDir) + "/data/qj/sample-panel.conf";
    ConfigToolResult result = tool_.Run({"program", sample});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string text = ReadWholeFile(sample);
    size_t objects = 0;
    // The search resumes one character after the last hit, so a marker is counted once, and the
    // loop ends when find() returns npos.
    for (size_t at = text.find("[OBJECT_START]"); at != std::string::npos; at = text.find("[OBJECT_START]", at + 1))
        objects++;
    // Byte 14 is the low byte of the object count. The cast through unsigned char keeps a count
    // above 127 from turning negative, and the comparison holds for samples of up to 255 objects,
    // since 256 would read as 0 here.
    EXPECT_EQ(static_cast<size_t>(static_cast<unsigned char>(Base()[14])), objects);
    EXPECT_EQ(result.output.find("FATAL OBJECT ERROR"), std::string::npos);
}

TEST_F(ProgramTest, StateTraceFollowsTheDebugBit)
{
    ConfigToolResult result = tool_.Run({"program", ConfigToolFixturePath("minimal.conf"), "-debug", "1"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.output.find("from STATE_NONE to STATE_START\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("to STATE_VERIIFY\n"), std::string::npos);
    // A second run in the same folder without -debug prints no state trace, so the debug bit does
    // not carry over from the run before.
    EXPECT_EQ(Program("minimal.conf").output.find("ChngState"), std::string::npos);
}

TEST_F(ProgramTest, TextThatNeverEndsLeavesTheOldFilesAndFails)
{
    // A complete run comes first so that there are good files in the folder which the failing run
    // could damage.
    ASSERT_EQ(Program("alltypes.conf").exitCode, 0);
    const std::string text = ReadWholeFile(ConfigToolFixturePath("alltypes.conf"));
    // Everything from the end marker on is cut away, so the reader reaches the end of the file
    // while it is still waiting for the marker.
    WriteWholeFile(folder_.File("cut.conf"), text.substr(0, text.find("[CONFIG_DATA_END]")));

    ConfigToolResult result = tool_.Run({"program", "cut.conf"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("ZebCFG:Error programming flash rc -6\n"), std::string::npos) << result.output;
    EXPECT_EQ(Base(), LoadHexFixture(ConfigToolFixturePath("alltypes-base.hex")));
    EXPECT_EQ(Pool(), LoadHexFixture(ConfigToolFixturePath("alltypes-pool.hex")));
}

TEST_F(ProgramTest, TerminationWhileReadingWritesNoFiles)
{
    // A pipe as the text: the run waits for lines that never come.
    const std::string pipe = folder_.File("slow.conf");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ConfigToolResult result =
        tool_.Run({"program", "slow.conf"},
                  [&](pid_t pid)
                  {
                      int writer = open(pipe.c_str(), O_WRONLY); // returns once the run has opened the text
                      const std::string start = "[CONFIG_DATA_START]\r\n";
                      EXPECT_EQ(write(writer, start.data(), start.size()), static_cast<ssize_t>(start.size()));
                      // The signal goes out while the writer is still open. Closing the pipe first
                      // would give the run an end of file, and it could then fail for that reason
                      // instead of the signal.
                      kill(pid, SIGTERM);
                      close(writer);
                  });
    EXPECT_EQ(result.exitCode, 1);
    // The message is matched only up to the minus sign, which leaves the exact code open. Exit
    // code 1 and the closing status line show that the run ended in its own way and was not killed
    // by the signal.
    EXPECT_NE(result.output.find("ZebCFG:Error programming flash rc -"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("### ZebCfg() exiting with status 1\n"), std::string::npos);
    EXPECT_FALSE(FlashFilesExist());
}

TEST_F(ProgramTest, MissingTextIsReportedWithItsSystemError)
{
    ConfigToolResult result = tool_.Run({"program", "nothere.conf"});
    EXPECT_EQ(result.exitCode, 1);
    // Error 2 is ENOENT, the system's number for a file that does not exist.
    EXPECT_NE(result.output.find("zebqjConfig: Error 2 Opening file nothere.conf\n"), std::string::npos);
    EXPECT_NE(result.output.find("ZebCfg(Main) Exiting with Error -1\n"), std::string::npos);
    EXPECT_FALSE(FlashFilesExist());
}

// A text of empty objects and source bins, written the way the editor frames them.
std::string ObjectText(int uniqueId, int type, int lookupLines)
{
    // The {HEADER} block carries name, id and type, the {DATA} block the lookup lines. Lines end
    // in CR LF, as in the text the pipe test writes.
    std::string text = "[OBJECT_START]\r\n{HEADER}\r\nNAME,\"Object\"\r\nUNIQID, " + std::to_string(uniqueId) +
                       "\r\nTYPE, " + std::to_string(type) + "\r\n{HEADER_END}\r\n{DATA}\r\n";
    // The lines are numbered from 0, and each adds one two-byte member to the bin; with
    // lookupLines 0 the data block stays empty.
    for (int i = 0; i < lookupLines; i++)
        text += "CONFIG_LINE_ROUTERDEVICE_LOOKUP, " + std::to_string(i) + "\r\n";
    return text + "{DATA_END}\r\n[OBJECT_END]\r\n";
}

std::string ConfigurationText(const std::string& objects)
{
    return "[CONFIG_DATA_START]\r\n" + objects + "[CONFIG_DATA_END]\r\n";
}

// 64 bins of 1946 members take 64 * (206 + 3892 + 2) = 262400 bytes: too many.
// 63 of them take 258300; one more bin of m members ends at 258300 + 210 + 2m.
std::string PoolFilledTo(int extraBytes)
{
    std::string objects;
    // The ids run from 1000 to 1062 and the last bin takes 2000, so no id occurs twice.
    for (int i = 0; i < 63; i++)
        objects += ObjectText(1000 + i, 10, 1946);
    // What is left for the last bin's members once its 208 bytes of header and padding are taken
    // off: 3636 bytes, or 1818 members. The bin then takes 208 + 3636 = 3844 bytes and the pool
    // ends at 258300 + 3844 = 262144. extraBytes should be even, because a member takes two bytes;
    // 2 asks for 1819 members.
    const int remaining = 262144 - 258300 - 208;
    return objects + ObjectText(2000, 10, (remaining + extraBytes) / 2);
}

TEST_F(ProgramTest, PoolFilledExactlyToWhatThePanelLoadsIsWritten)
{
    WriteWholeFile(folder_.File("full.conf"), ConfigurationText(PoolFilledTo(0)));
    ConfigToolResult result = tool_.Run({"program", "full.conf"});
    ASSERT_EQ(result.exitCode, 0) << result.output.substr(result.output.size() - 2000);
    const std::string base = Base();
    // Bytes 6 to 9 hold the used size with the low byte first, so 00 00 04 00 is 0x00040000. The
    // explicit length is needed because the literal starts with a zero byte and would otherwise
    // give an empty string.
    EXPECT_EQ(std::string("\x00\x00\x04\x00", 4), base.substr(6, 4)); // 262144 bytes in use
}

TEST_F(ProgramTest, ConfigurationOverThePanelsLimitsWritesNothing)
{
    std::string tooManyObjects;
    // Objects without members keep the pool small, 257 * 208 = 53456 bytes, so only the limit on
    // the number of objects can be hit.
    for (int i = 0; i < 257; i++)
        tooManyObjects += ObjectText(i, 10, 0);
    const struct
    {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"one pool byte pair over", ConfigurationText(PoolFilledTo(2)), "that the panel loads\n"},
        {"257 objects", ConfigurationText(tooManyObjects), "the panel holds at most 256 objects\n"},
    };
    for (const auto& c : cases)
    {
        // Both cases use the same file name and folder, so a flash file left by the first case
        // would also fail the second.
        WriteWholeFile(folder_.File("over.conf"), c.text);
        ConfigToolResult result = tool_.Run({"program", "over.conf"});
        EXPECT_EQ(result.exitCode, 1) << c.name;
        // Both limits end in the same code -7; only this message tells which of them stopped the
        // run.
        EXPECT_NE(result.output.find(c.message), std::string::npos) << c.name;
        EXPECT_NE(result.output.find("ZebCFG:Error programming flash rc -7\n"), std::string::npos) << c.name;
        EXPECT_FALSE(FlashFilesExist()) << c.name;
    }
}

TEST_F(ProgramTest, ExactlyTwoHundredFiftySixObjectsFitTheTable)
{
    std::string objects;
    for (int i = 0; i < 256; i++)
        objects += ObjectText(i, 10, 0);
    WriteWholeFile(folder_.File("toc.conf"), ConfigurationText(objects));
    ASSERT_EQ(tool_.Run({"program", "toc.conf"}).exitCode, 0);
    const std::string base = Base();
    // 256 is 0x0100, stored low byte first as 00 01, so this count shows that the field is two
    // bytes wide.
    EXPECT_EQ(std::string("\x00\x01", 2), base.substr(14, 2));
    // An object without entries takes its header and the two padding bytes.
    EXPECT_EQ(std::string("\xD0\x00\x00\x00", 4), base.substr(38 + 10, 4));
    // The used size is 256 * 208 = 53248 = 0xD000, low byte first.
    EXPECT_EQ(std::string("\x00\xD0\x00\x00", 4), base.substr(6, 4));
}

} // namespace
