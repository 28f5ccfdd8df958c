#include "CFenConfigurator.h"

#include "ConfiguratorStandInFolder.h"
#include "ExportModelFixture.h"

#include <gtest/gtest.h>

namespace
{

class CFenConfiguratorTest : public ExportModelFixture
{
protected:
    void SetUp() override
    {
        ExportModelFixture::SetUp();
        // A fixed setting keeps the /s argument the same on every computer, because a usable
        // setting is taken before the computer's own addresses.
        document->addresses.broadcastAddress = "127.0.0.1";
    }

    std::string ExportText()
    {
        return ReadWholeFile(ResolvePath(document->dataStore.GetDirectory() + "VarcExport.txt"));
    }

    // The initializer reads dir from the base class, which is already constructed when this member
    // is.
    ConfiguratorStandInFolder tools{dir.Path() / "tools"};
};

TEST_F(CFenConfiguratorTest, NewPanelStartsThePanelConfiguratorWithOneArgumentEach)
{
    StoreController();
    CFenConfigurator configurator(*document);
    EXPECT_TRUE(configurator.Start("P1", "FEN40 REV A", FenDeviceKind::Panel));
    const std::string exportFile = ResolvePath(document->dataStore.GetDirectory() + "VarcExport.txt");
    // The program itself comes first, then four switches with their values. The model stays one
    // argument although it contains spaces.
    EXPECT_EQ(tools.WaitForArguments(), (std::vector<std::string>{tools.Program("FENConfig"), "/c", "P1", "/p",
                                                                  exportFile, "/m", "FEN40 REV A", "/s", "127.0.0.1"}));
    EXPECT_NE(ExportText().find("[REVISION]"), std::string::npos);
    EXPECT_EQ(ExportText().find("[END_INI]"), std::string::npos);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CFenConfiguratorTest, ChassisWithoutModelGoesAsUnknownAndTheLogKeepsTheCommandLine)
{
    StoreController();
    CFenConfigurator configurator(*document);
    EXPECT_TRUE(configurator.Start("GX 1", "", FenDeviceKind::Chassis));
    const std::vector<std::string> arguments = tools.WaitForArguments();
    // This has to stop the test on failure, since the lines below index up to element 6.
    ASSERT_EQ(arguments.size(), 9u);
    EXPECT_EQ(arguments[0], tools.Program("GXConfig"));
    EXPECT_EQ(arguments[2], "GX 1");
    EXPECT_EQ(arguments[6], "Unknown");
    // Each backslash of the path is doubled in the log and doubled once more for the C++ literal,
    // hence four here. The name GX 1 stays unquoted in the logged text.
    const std::string quotedFolder = "\"c:\\\\qvl\\\\temp\\\\varcdatastore\\\\VarcExport.txt\"";
    EXPECT_NE(ReadWholeFile(ProgramFolder::Path() + "/varc.log")
                  .find("Open FEN Config:  /c GX 1 /p " + quotedFolder + " /m Unknown /s 127.0.0.1"),
              std::string::npos);
}

TEST_F(CFenConfiguratorTest, RevisionOfTheExportCountsOnFromTheFileBefore)
{
    StoreController();
    CFenConfigurator configurator(*document);
    ASSERT_TRUE(configurator.Start("P1", "FEN40 REV A", FenDeviceKind::Panel));
    tools.WaitForArguments();
    // The arguments left by the first run could satisfy the second wait, so they are removed once
    // that run has written them.
    std::filesystem::remove(dir.Path() / "tools" / "arguments.txt");
    ASSERT_TRUE(configurator.Start("P1", "FEN40 REV A", FenDeviceKind::Panel));
    tools.WaitForArguments();
    EXPECT_NE(ExportText().find("# --------\r\n   2\r\n"), std::string::npos);
}

TEST_F(CFenConfiguratorTest, FailedExportIsReportedAndStartsNothing)
{
    // StoreController is left out on purpose: with nothing stored the export fails, and the
    // program must not start.
    CFenConfigurator configurator(*document);
    EXPECT_FALSE(configurator.Start("P1", "FEN40 REV A", FenDeviceKind::Panel));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"You can not Export a blank Src/Dest List. Export failed."});
    EXPECT_FALSE(tools.Started());
}

TEST_F(CFenConfiguratorTest, MissingProgramShowsPathNotFound)
{
    StoreController();
    std::filesystem::remove(tools.Program("GXConfig"));
    CFenConfigurator configurator(*document);
    EXPECT_FALSE(configurator.Start("GX 1", "PL2020 REV A", FenDeviceKind::Chassis));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"The specified path was not found"});
}

TEST_F(CFenConfiguratorTest, NamesAndModelsThatCouldPassAsSwitchesAreRefusedBeforeTheExport)
{
    StoreController();
    CFenConfigurator configurator(*document);
    EXPECT_FALSE(configurator.Start("/s", "FEN40 REV A", FenDeviceKind::Panel));
    EXPECT_FALSE(configurator.Start("P1", "FEN\n40", FenDeviceKind::Panel));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"The device name \"/s\" can not be passed to the configurator",
                                        "The device model \"FEN\n40\" can not be passed to the configurator"}));
    // The missing export file shows that both refusals come before the export, not just before the
    // start.
    EXPECT_FALSE(Exists(document->dataStore.GetDirectory() + "VarcExport.txt"));
    EXPECT_FALSE(tools.Started());
}

TEST(CFenConfiguratorRules, AddressComesFromTheSettingThenThisComputerThenAllOnes)
{
    struct Case
    {
        std::string broadcast;
        std::vector<std::string> local;
        std::string expected;
    };
    const Case cases[] = {
        {"127.0.0.255", {"10.1.1.2"}, "127.0.0.255"}, {"   127.0.0.255", {}, "127.0.0.255"},
        {"", {"10.1.1.2", "10.2.2.2"}, "10.1.1.2"},   {"127.0.0.1; rm", {"10.1.1.2"}, "10.1.1.2"},
        {"300.1.1.1", {}, "255.255.255.255"},         {"", {}, "255.255.255.255"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFenConfigurator::Address(c.broadcast, c.local), c.expected) << c.broadcast;
}

TEST(CFenConfiguratorRules, ParameterTextQuotesTheExportFileAndDoublesItsBackslashes)
{
    EXPECT_EQ(CFenConfigurator::ParameterText("P1", "c:\\qvl\\store\\VarcExport.txt", "FEN40 REV A", "127.0.0.1"),
              " /c P1 /p \"c:\\\\qvl\\\\store\\\\VarcExport.txt\" /m FEN40 REV A /s 127.0.0.1");
}

// A slash is refused only at the start, so a/b passes and /c does not. Empty texts and control
// characters are refused, while spaces are allowed.
TEST(CFenConfiguratorRules, PassableTexts)
{
    for (const char* text : {"P1", "GX 400", "a/b", "Proc GX400_P REV A"})
        EXPECT_TRUE(CFenConfigurator::IsPassable(text)) << text;
    for (const char* text : {"", "/c", "a\tb", "a\x7f"})
        EXPECT_FALSE(CFenConfigurator::IsPassable(text)) << text;
}

} // namespace
