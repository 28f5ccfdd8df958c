/*
 * Runs the real simulation programs against a stored panel and checks that a bus client sees the
 * expected key names. The fixture stores the panel and copies the simulator folder, the launcher
 * starts the programs, and the client feeds what it reads into a board until both keys show their
 * text. Leaving the launcher's scope must end both processes.
 */
#include "QJSimulationLauncher.h"

#include "BusPortLock.h"
#include "BusTestClient.h"
#include "ConditionWait.h"
#include "Format.h"
#include "KeyFaceBoard.h"
#include "PluginProgramFolder.h"
#include "QJPanelFixture.h"

#include <signal.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace
{

namespace fs = std::filesystem;

bool IsAlive(pid_t pid)
{
    // A pid of 0 means no process was started, so it is ruled out before looking in /proc.
    return pid > 0 && fs::exists(Format("/proc/%d/exe", static_cast<int>(pid)));
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The real zebqjConfig, zebqj and QJ32 emulator from the build's simulator
// folder, copied beside a program folder of the test's own.
class QJSimulationEndToEndTest : public QJPanelFixture
{
protected:
    void SetUp() override
    {
        QJPanelFixture::SetUp();
        CreateFixturePanel();
        // The copy gives the run its own simulator folder, so its log and configuration stay out
        // of the build's folder.
        UsePluginProgramFolder(folder.Path() / "program");
        simFolder = folder.Path() / "program" / QJSimulationLauncher::kFolderName;
        fs::copy(fs::path(varc_build::kBinDir) / QJSimulationLauncher::kFolderName, simFolder,
                 fs::copy_options::recursive);
    }

    fs::path simFolder;
};

TEST_F(QJSimulationEndToEndTest, SimulatedQj32PanelShowsItsSourceNamesToABusClient)
{
    BusPortLock portLock;
    pid_t firmware = 0;
    pid_t emulator = 0;
    {
        QJSimulationLauncher launcher;
        launcher.Launch("QJFIX", "ZEB-QJ32", QJSimulationLauncher::FallbackAddress());
        firmware = launcher.FirmwarePid();
        emulator = launcher.EmulatorPid("QJ32PanelEmulator");
        ASSERT_TRUE(IsAlive(firmware)) << messages.Texts().size() << ReadFile(simFolder / "zebqj.log");
        ASSERT_TRUE(IsAlive(emulator));
        // The log line shows that zebqj has accepted a client; the test connects its own only
        // after that.
        EXPECT_TRUE(WaitForCondition(
            [&] { return ReadFile(simFolder / "zebqj.log").find("Adding client [127.0.0.1]") != std::string::npos; }))
            << ReadFile(simFolder / "zebqj.log");

        BusTestClient client;
        ASSERT_TRUE(client.Connect());
        client.SendBody(BusTestClient::ModuleReset(1, 3));
        KeyFaceBoard board;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The fixture's source key carries its own label for VTR7.
        while (!(board.Shows(0, "CAM7") && board.Shows(1, "MON3")) && std::chrono::steady_clock::now() < end)
        {
            std::string body;
            if (client.ReadBody(body, 100))
                board.ApplyBody(body);
        }
        EXPECT_TRUE(board.Shows(0, "CAM7")) << board.Top(0) << "\n" << ReadFile(simFolder / "zebqj.log");
        // The destination key has no text of its own in the fixture, so it shows the device's long
        // name, MON3.
        EXPECT_TRUE(board.Shows(1, "MON3")) << board.Top(1);
        EXPECT_TRUE(messages.Texts().empty());
    }
    EXPECT_FALSE(IsAlive(firmware));
    EXPECT_FALSE(IsAlive(emulator));
}

} // namespace
