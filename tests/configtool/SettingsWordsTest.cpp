/*
 * Runs the configuration tool with its settings words and compares the flashFilePanelTop.dat it
 * leaves with a default image changed at known offsets. A test may seed the file with SetTop(),
 * then starts the tool and reads the outcome with Top(), so settings pass from one run to the next
 * only through the folder. Patched() builds both seeds and expected images, with U16(), U32() and
 * Text() encoding the replacement bytes. Because whole files are compared, a byte changed outside
 * the expected places fails the test as well.
 */
#include "ConfigToolRun.h"
#include "HexFixture.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{

const char* const kTopFile = "flashFilePanelTop.dat";

std::string U16(uint16_t v)
{
    // Low byte first: 5001 is 0x1389 and becomes 89 13. The braces make a string of exactly two
    // characters, even when one of them is zero.
    return {char(v & 0xFF), char(v >> 8)};
}
std::string U32(uint32_t v)
{
    // The low half comes first, which makes the four bytes little-endian as a whole.
    return U16(uint16_t(v)) + U16(uint16_t(v >> 16));
}
std::string Text(const std::string& text, size_t width)
{
    return text + std::string(width - text.size(), '\0');
}

using Patch = std::vector<std::pair<size_t, std::string>>;

std::string Patched(std::string bytes, const Patch& patch)
{
    // Each replacement covers as many bytes as it brings, so the length and the later offsets stay
    // valid. Patches apply in order, and on the same offset the last one wins.
    for (const auto& [offset, replacement] : patch)
        bytes.replace(offset, replacement.size(), replacement);
    return bytes;
}

class SettingsWordsTest : public ::testing::Test
{
protected:
    std::string Top() const { return ReadWholeFile(folder_.File(kTopFile)); }
    void SetTop(const std::string& bytes) const { WriteWholeFile(folder_.File(kTopFile), bytes); }

    TestTempDir folder_;
    ConfigToolRun tool_{folder_.Path().string()};
    const std::string defaults_ = LoadHexFixture(ConfigToolFixturePath("top-default.hex"));
};

TEST_F(SettingsWordsTest, RunWithoutArgumentsShowsUsageAndWritesNothingIntoTheFolder)
{
    ConfigToolResult result = tool_.Run({});
    EXPECT_EQ(result.exitCode, 0);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{".console.txt"}); // the test's own capture of the output
    EXPECT_NE(result.output.find("ZEBQJ CFG:ARGV[0] = zebqjConfig\n\n*** Quorvale ZEB QJ Configuration Program \n"),
              std::string::npos);
}

TEST_F(SettingsWordsTest, AnyOperationWordCreatesDefaultTopSettings)
{
    // status changes no setting, yet the run creates the missing file.
    EXPECT_EQ(tool_.Run({"status"}).exitCode, 0);
    EXPECT_EQ(Top(), defaults_);
}

struct WordCase
{
    std::vector<std::string> words;
    Patch change; // against the defaults; empty: the file stays as it was
};

TEST_F(SettingsWordsTest, EachWordChangesExactlyItsBytes)
{
    // Longer than both name fields. The 32-byte field at 10 is filled to its end without a closing
    // zero, while the 16-byte field at 42 takes 15 letters and a zero.
    const std::string lomaLong(40, 'L');
    // An address is stored with three digits per part, and ipsc sets the port at 138 along with
    // it. paneltype changes three places at once: the end of the id at 10, the name at 58 and the
    // number at 78. Values above the clamping limits, such as contrast 9, are stored as given.
    const WordCase cases[] = {
        {{"ipsc", "192.168.5.31"}, {{116, Text("192.168.005.031", 21)}, {138, U16(5001)}}},
        {{"ipsc", "10.0.0.1"}, {{116, Text("010.000.000.001", 21)}, {138, U16(5001)}}},
        {{"ipsc", "300.1.1.1"}, {}},
        {{"ipsc", "1.2.3"}, {}},
        {{"ipsc", "1.2.3.4x"}, {}},
        {{"ipsc"}, {}},
        {{"commtype", "loma"}, {{114, U16(1)}}},
        {{"commtype", "radio"}, {}},
        {{"destclr", "2"}, {{74, U32(2)}}},
        {{"destclr", "3"}, {}},
        {{"paneltype", "2"}, {{10, "ZEBQJ_SIMULATOR_#220     ZEB-QJ8"}, {58, Text("ZEB-QJ80", 16)}, {78, U32(2)}}},
        {{"paneltype", "3"}, {{10, "ZEBQJ_SIMULATOR_#220     ZEB-QJ1"}, {58, Text("ZEB-QJ16", 16)}, {78, U32(3)}}},
        {{"paneltype", "5"}, {}},
        {{"bpslevelresetmask", "3"}, {{82, U32(3)}}},
        {{"destnamelocation", "2"}, {{86, U32(2)}}},
        {{"frontpanelcontrast", "9"}, {{90, U32(9)}}},
        {{"frontpanelintensity", "4"}, {{94, U32(4)}}},
        {{"kelcustom", "1"}, {{106, U32(1)}}},
        {{"menutimeout", "timer", "5"}, {{102, U32(5)}}},
        {{"menutimeout", "timer"}, {}},
        {{"menutimeout", "action", "home"}, {{98, U32(1)}}},
        {{"menutimeout", "action", "disabledest"}, {{98, U32(2)}}},
        {{"menutimeout", "action", "away"}, {}},
        {{"panelname", "STUDIO-A"}, {{10, Text("STUDIO-A", 32)}, {42, Text("STUDIO-A", 16)}}},
        {{"panelname", lomaLong}, {{10, std::string(32, 'L')}, {42, Text(std::string(15, 'L'), 16)}}},
        {{"status"}, {}},
        {{"nosuchword", "1"}, {}},
    };
    for (const auto& c : cases)
    {
        SetTop(Patched(defaults_, {{138, U16(6000)}})); // a port of its own shows that ipsc writes 5001
        ConfigToolResult result = tool_.Run(c.words);
        // Words with refused or missing values also exit with 0, so only the file and the console
        // text show the refusal.
        EXPECT_EQ(result.exitCode, 0) << c.words[0];
        Patch expected{{138, U16(6000)}};
        // The seeded port goes in first, so that the 5001 of an accepted ipsc replaces it, while a
        // refused one leaves 6000 expected.
        expected.insert(expected.end(), c.change.begin(), c.change.end());
        EXPECT_EQ(Top(), Patched(defaults_, expected)) << c.words[0] << " " << (c.words.size() > 1 ? c.words[1] : "");
    }
}

TEST_F(SettingsWordsTest, RejectedValuesSayWhy)
{
    const struct
    {
        std::vector<std::string> words;
        const char* message;
    } cases[] = {
        {{"commtype", "radio"}, "Error comm type [radio] is not valid\n"},
        {{"paneltype", "5"}, "###DBG CFG Set paneltype 5\nUnknown Panel type 5, Command Ignored\n"},
        {{"menutimeout", "timer"}, "No time value supplied\n"},
        {{"menutimeout", "action", "away"}, "Unknown action type [away]\n"},
        {{"status", "pipe", "x"}, "SET PIPE #: Invalid argument\n"},
    };
    for (const auto& c : cases)
        EXPECT_NE(tool_.Run(c.words).output.find(c.message), std::string::npos) << c.message;
}

TEST_F(SettingsWordsTest, CommtypeTov3AndTimerOffWriteTheirValues)
{
    // Both fields start away from their defaults, 1 at 114 and 60 at 102. The two runs must bring
    // them back, so the final comparison with the plain defaults proves both writes.
    SetTop(Patched(defaults_, {{114, U16(1)}, {102, U32(60)}}));
    tool_.Run({"commtype", "tov3"});
    tool_.Run({"menutimeout", "off"});
    EXPECT_EQ(Top(), defaults_);
}

TEST_F(SettingsWordsTest, VersionElevenKeepsTheRouterPartAndResetsTheMisc)
{
    // The seed changes the version at 4 and the contrast at 90, which must fall back to the
    // defaults, and the router type at 114 and address at 116, which must survive.
    SetTop(Patched(defaults_, {{4, U16(11)}, {90, U32(4)}, {114, U16(1)}, {116, Text("127.000.000.001", 21)}}));
    ConfigToolResult result = tool_.Run({"status"});
    EXPECT_NE(result.output.find("#### Top Flash errors [8] RE-INITIALIZING ####"), std::string::npos);
    EXPECT_EQ(result.output.find("ROUTER FLASH Errors"), std::string::npos);
    EXPECT_EQ(Top(), Patched(defaults_, {{114, U16(1)}, {116, Text("127.000.000.001", 21)}}));
}

TEST_F(SettingsWordsTest, ShortTopFileIsRepairedWithBothParts)
{
    // 100 bytes end before the router part at 114, so both parts are rebuilt from defaults before
    // ipsc writes its address.
    SetTop(defaults_.substr(0, 100));
    ConfigToolResult result = tool_.Run({"ipsc", "127.0.0.1"});
    EXPECT_NE(result.output.find("Error Reading PANEL-CFG File from Disk\n"), std::string::npos);
    EXPECT_NE(result.output.find("ROUTER FLASH Errors  default to TOV3\n"), std::string::npos);
    EXPECT_EQ(Top(), Patched(defaults_, {{116, Text("127.000.000.001", 21)}}));
}

TEST_F(SettingsWordsTest, FlashtopSaveAndProgramCarryTheSettingsThroughAText)
{
    // This panel type fills the 32-byte id at offset 10 completely, so the round trip meets the
    // case where the last byte, at 10 + 31 = 41, is lost.
    ASSERT_EQ(tool_.Run({"paneltype", "2"}).exitCode, 0);
    tool_.Run({"ipsc", "127.0.0.1"});
    const std::string saved = Top();
    ASSERT_EQ(tool_.Run({"flashtopsave", "top.txt"}).exitCode, 0);
    // Putting the defaults back makes sure that the settings found afterwards can only come from
    // the text.
    SetTop(defaults_);

    ConfigToolResult result = tool_.Run({"flashtopprogram", "top.txt"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("PANEL FLASHTOPWRITE CALLED where 100\n"), std::string::npos);
    // A full 32-character LOMA id comes back without its last character.
    EXPECT_EQ(Top(), Patched(saved, {{41, std::string(1, '\0')}}));
}

TEST_F(SettingsWordsTest, FlashtopProgramOfAMissingTextFails)
{
    ConfigToolResult result = tool_.Run({"flashtopprogram", "missing.txt"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("zebqjConfig: Error 2 Opening file missing.txt\n"), std::string::npos);
    // The failing run still created the settings file with its defaults, as there was none before.
    EXPECT_EQ(Top(), defaults_);
}

} // namespace
