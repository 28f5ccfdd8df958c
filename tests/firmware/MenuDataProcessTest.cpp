/*
 * Runs the real zebqj program as a child process and judges it by its console text and exit code.
 * Each test launches it with a generated configuration or none, waits for a startup message, then
 * either stops it or lets it end by itself. Configuring must come before the start, because the
 * program is started on what has already been stored in its folder.
 */
#include "BusPortLock.h"
#include "MenuDataFixture.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "ZebqjProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// zebqj started in its own folder, top settings pointing at loopback, with
// the configuration text programmed when one is given.
class MenuDataProcessTest : public ::testing::Test
{
protected:
    void Launch(const std::vector<ConfObject>& objects, const std::vector<std::string>& args = {})
    {
        ASSERT_EQ(zebqj_.Configure({"ipsc", "127.0.0.1"}), 0);
        if (!objects.empty())
        {
            // The file is written into the folder zebqj runs in, so the bare name is enough for
            // the program command.
            WriteWholeFile(dir_.File("panel.conf"), ConfText(objects));
            ASSERT_EQ(zebqj_.Configure({"program", "panel.conf"}), 0);
        }
        zebqj_.Start(args);
    }

    // Waits for the text, then checks that zebqj is still running by asking
    // it to end: its normal shutdown answers 1.
    void ExpectRunningAfter(const std::string& text)
    {
        ASSERT_TRUE(zebqj_.WaitForOutput(text, 20000)) << zebqj_.Output();
        ASSERT_TRUE(zebqj_.WaitForOutput("ROLL CALL SEND", 20000)) << zebqj_.Output();
        // Checked only after the roll call text has appeared, so that a failed bind has had its
        // chance to be printed.
        ASSERT_EQ(zebqj_.Output().find("bind returned errno"), std::string::npos)
            << "bus port taken by another program";
        EXPECT_EQ(zebqj_.Stop(SIGTERM), 1);
        EXPECT_NE(zebqj_.Output().find("ZEBQJ:Shutdown()"), std::string::npos);
    }

    // Members are built in this order and destroyed in reverse: the process goes first, then its
    // folder, and the port lock is released last.
    BusPortLock portLock_;
    TestTempDir dir_;
    ZebqjProcess zebqj_{dir_.Path()};
};

std::vector<ConfObject> WithSources(int count)
{
    std::vector<ConfObject> objects = BaseObjects();
    objects[0].lines.clear();
    // The last argument runs from 0 to 599 and starts again, so source 600 carries 0 like source
    // 0.
    for (int n = 0; n < count; n++)
        objects[0].lines.push_back(DeviceLine(true, n, "SRC" + std::to_string(n), 1, n % 600));
    return objects;
}

} // namespace

TEST_F(MenuDataProcessTest, WithoutEncodingFilesTheDefaultMenuIsShown)
{
    Launch({});
    ExpectRunningAfter("ZEBQJ:Building Default Menu");
    const std::string console = zebqj_.Output();
    EXPECT_NE(console.find("VerifyConfigData() errbits are 0x0001\n"), std::string::npos);
    EXPECT_NE(console.find("MDDMI() default menus for QJ32"), std::string::npos);
}

TEST_F(MenuDataProcessTest, PanelType2SelectsTheQj80DefaultTables)
{
    Launch({}, {"-paneltype", "2"});
    ExpectRunningAfter("ZEBQJ:Building Default Menu");
    EXPECT_NE(zebqj_.Output().find("MDDMI() default menus for QJ80"), std::string::npos);
}

TEST_F(MenuDataProcessTest, AConfigurationOf3072SourcesStarts)
{
    Launch(WithSources(3072));
    ExpectRunningAfter("Going to build 1 panelMenus");
    EXPECT_EQ(zebqj_.Output().find("Fatal Error"), std::string::npos);
}

TEST_F(MenuDataProcessTest, AConfigurationOf3073SourcesEndsTheProgram)
{
    Launch(WithSources(3073));
    ASSERT_TRUE(zebqj_.WaitForOutput("MenuDataInit returned Fatal Error 0, exiting\n", 20000)) << zebqj_.Output();
    // Signal 0 only waits: the program ends by itself after the fatal display.
    EXPECT_EQ(zebqj_.WaitForExit(20000), 1);
    const std::string console = zebqj_.Output();
    // Bit 0x0001 marks the sources as the side over the limit; the one destination comes from the
    // base objects.
    EXPECT_NE(console.find("mdata_Init() SRC/DEST Max is 3072 (errorBits 0x0001) src 3073 dest 1\n"),
              std::string::npos);
    EXPECT_NE(console.find("FATAL ERROR FLASH ENCODING ERROR"), std::string::npos);
}
