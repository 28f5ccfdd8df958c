/*
 * Feeds configuration texts written by CQJConfigurator to the config tool and to a running zebqj.
 * The fixture points VARC_ROOT at its folder, while the tools work in a second temporary folder.
 * One test writes a ready-made panel and checks the tool's exit code and output; the other saves
 * an edited panel, writes its text, programs and starts zebqj, then follows the key captions over
 * the bus.
 */
#include "BusPortLock.h"
#include "BusTestClient.h"
#include "CQJConfigurator.h"
#include "ConfigToolRun.h"
#include "KeyFaceBoard.h"
#include "QJPanelFixture.h"
#include "ZebqjProcess.h"

#include <chrono>
#include <filesystem>

namespace
{
class QJConfigEndToEndTest : public QJPanelFixture
{
protected:
    void SetUp() override
    {
        QJPanelFixture::SetUp();
        setenv("VARC_ROOT", folder.Path().c_str(), 1);
        tool_.UseLoopbackController();
    }
    void TearDown() override
    {
        // The variable belongs to the whole process and would otherwise outlast the test.
        unsetenv("VARC_ROOT");
        QJPanelFixture::TearDown();
    }

    // Declared before tool_, whose initializer reads its path; members are built in this order.
    TestTempDir toolFolder_;
    ConfigToolRun tool_{toolFolder_.Path().string()};
};
} // namespace

TEST_F(QJConfigEndToEndTest, ZebqjConfigTakesEveryObjectOfAWrittenText)
{
    CreateFixturePanel();
    CQJConfigurator writer;
    ASSERT_EQ(writer.CreateConfigFile("QJFIX", "ZEB-QJ32", false), 1);
    const ConfigToolResult result = tool_.Run({"program", writer.GetFileName()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // A run that prints one of these words fails here even when it exits with 0.
    for (const char* failure : {"FATAL", "Abort", "Bad Parse", "returned error", "ERROR"})
        EXPECT_EQ(result.output.find(failure), std::string::npos) << failure << "\n" << result.output;
    EXPECT_TRUE(std::filesystem::exists(toolFolder_.File("flashFileEncodeBase.dat")));
}

// The panel that an editor text programs, run by the real zebqj: after a
// module reset a bus client playing a QJ32 panel sees the assigned source
// and destination names on their keys.
TEST_F(QJConfigEndToEndTest, ZebqjShowsTheAssignedNamesOnTheirKeys)
{
    CCfgQJ32Editor model;
    Attach(model);
    model.SetName("QJKEYS");
    model.AddPanel("QJKEYS");
    CCfgMenu& main = *model.GetFirstPanel()->Menu(0);
    SetMenu(main, 2100, "MAIN", 1);
    CCfgControls& source = *main.Partition(0)->Control(0);
    source.function = 5;
    source.deviceKey = 7;
    CCfgControls& destination = *main.Partition(0)->Control(1);
    destination.function = 6;
    destination.deviceKey = 3;
    ASSERT_EQ(model.SaveNewPanel("QJKEYS", "ZEB-QJ32"), 1);
    CQJConfigurator writer;
    ASSERT_EQ(writer.CreateConfigFile("QJKEYS", "ZEB-QJ32", false), 1);

    // Declared before the process and the client, so it is destroyed after both.
    BusPortLock portLock;
    ZebqjProcess zebqj(toolFolder_.Path());
    ASSERT_TRUE(zebqj.ProgramForLoopback(writer.GetFileName()));
    ASSERT_TRUE(zebqj.StartServingBus({"-paneltype", "1"})) << zebqj.Output();
    BusTestClient client;
    ASSERT_TRUE(client.Connect());
    client.SendBody(BusTestClient::ModuleReset(1, 3));
    KeyFaceBoard board;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Stops as soon as both names are shown, or after 30 seconds, so that a missing name fails
    // below.
    while (!(board.Shows(0, "VTR7") && board.Shows(1, "MON3")) && std::chrono::steady_clock::now() < end)
    {
        std::string body;
        if (client.ReadBody(body, 100))
            board.ApplyBody(body);
    }
    EXPECT_TRUE(board.Shows(0, "VTR7")) << board.Top(0) << "\n" << zebqj.Output();
    EXPECT_TRUE(board.Shows(1, "MON3")) << board.Top(1);
    EXPECT_EQ(zebqj.Stop(), 1);
}
