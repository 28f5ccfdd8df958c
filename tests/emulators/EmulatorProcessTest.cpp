#include "BusStandInServer.h"
#include "CProfileFile.h"
#include "EmulatorProcess.h"
#include "FrontPanelFrame.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "Utf16Text.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>

namespace
{

// Lower-case keys: the save at exit rewrites them as the program names them.
std::string LoopbackSettings(uint16_t port, const char* addressKey, const char* portKey)
{
    return Utf16LeWithMark(std::string("[IP ADDRESS]\r\n") + addressKey + "=127.0.0.1\r\n[PORT NUM]\r\n" + portKey +
                           "=" + std::to_string(port) + "\r\n");
}

// Ties a program to the settings file it reads and to the module type expected in its first frame.
struct ProgramCase
{
    const char* program;
    const char* settingsFile;
    uint8_t moduleType;
};

} // namespace

TEST(EmulatorProcess, EachProgramConnectsWithItsSettingsAndLeavesCleanlyOnSigterm)
{
    for (const ProgramCase& c :
         {ProgramCase{"QJ80PanelEmulator", "QJ80.ini", 6}, ProgramCase{"QJ32PanelEmulator", "QJ32.ini", 3},
          ProgramCase{"QJ16PanelEmulator", "QJ16.ini", 3}})
    {
        TestTempDir dir;
        BusStandInServer server;
        WriteWholeFile(dir.File(c.settingsFile), LoopbackSettings(server.Port(), "ip addr", "port num"));
        EmulatorProcess emulator(dir, c.program);
        ASSERT_TRUE(emulator.Started()) << c.program;
        ASSERT_TRUE(server.AcceptClient(20000)) << c.program;
        std::vector<uint8_t> reset = FrontPanelFrame::ModuleReset(c.moduleType);
        // The reset frame is the first thing sent: 54 bytes of header and an 11-byte body make 65.
        EXPECT_EQ(server.Receive(65, 20000), std::string(reset.begin(), reset.end())) << c.program;

        emulator.Terminate();
        int status = emulator.WaitForExit();
        // WIFEXITED is false for a process killed by the signal, so this requires that the program
        // handled SIGTERM and ended by itself.
        ASSERT_TRUE(WIFEXITED(status)) << c.program << " status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << c.program;
        EXPECT_TRUE(server.ClientClosed()) << c.program;
        // The file went in with lower-case keys and must come back in capitals, which proves that
        // the exit saved it. Everything else has to match byte for byte.
        EXPECT_EQ(ReadWholeFile(dir.File(c.settingsFile)), LoopbackSettings(server.Port(), "IP ADDR", "PORT NUM"))
            << c.program;
    }
}

TEST(EmulatorProcess, TheBuildPutsLoopbackSettingsBesideEachProgram)
{
    for (const char* name : {"QJ80.ini", "QJ32.ini", "QJ16.ini"})
    {
        CProfileFile settings(std::string(varc_build::kBinDir) + "/" + name);
        ASSERT_TRUE(settings.Exists()) << name;
        EXPECT_EQ(settings.GetString("IP ADDRESS", "IP ADDR", "", 40), "127.0.0.1") << name;
        EXPECT_EQ(settings.GetString("PORT NUM", "PORT NUM", "", 40), "48963") << name;
        // FF FE is the byte order mark of little-endian UTF-16.
        EXPECT_EQ(ReadWholeFile(settings.Path()).substr(0, 2), "\xFF\xFE") << name;
    }
}

namespace
{

// The exit code once the program has ended, -1 when it did not end by
// itself in time.
int ExitCodeOf(EmulatorProcess& emulator)
{
    // The limit exceeds the 20 seconds given to the check mode. A time-out is sorted out before
    // decoding because -1 is no wait status; an end by a signal also gives -1.
    const int status = emulator.WaitForExit(60000);
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// The check mode that scripts run: the exit code and the message say what
// the window came to show, a refusal, silence or the keys' names.
TEST(EmulatorProcess, TheCheckModeEndsWithWhatTheWindowShows)
{
    const std::string program = "QJ32PanelEmulator";
    const std::string server = "127.0.0.1:";
    {
        TestTempDir dir;
        // Nothing listens on this port, so the connection is refused and the program ends with 2.
        const uint16_t port = BusStandInServer::UnusedPort();
        WriteWholeFile(dir.File("QJ32.ini"), LoopbackSettings(port, "IP ADDR", "PORT NUM"));
        EmulatorProcess emulator(dir, program, {"--check", "20"});
        EXPECT_EQ(ExitCodeOf(emulator), 2);
        EXPECT_NE(emulator.Output().find("QJ32 Panel Emulator: the connection to " + server + std::to_string(port) +
                                         " was refused or has ended\nIts log:\n"),
                  std::string::npos)
            << emulator.Output();
    }
    TestTempDir dir;
    BusStandInServer bus;
    WriteWholeFile(dir.File("QJ32.ini"), LoopbackSettings(bus.Port(), "IP ADDR", "PORT NUM"));
    {
        // The server accepts but sends nothing, so the two seconds run out and the code is 1.
        EmulatorProcess silent(dir, program, {"--check", "2"});
        ASSERT_TRUE(bus.AcceptClient(20000));
        EXPECT_EQ(ExitCodeOf(silent), 1);
        EXPECT_NE(silent.Output().find("QJ32 Panel Emulator: connected to " + server + std::to_string(bus.Port()) +
                                       ", but no key names arrived within 2 s"),
                  std::string::npos)
            << silent.Output();
    }
    // The next run copies the program to the same path, which fails while the earlier copy is
    // there. The settings file stays and still names the same server.
    std::filesystem::remove(dir.File(program));
    EmulatorProcess named(dir, program, {"--check", "20"});
    ASSERT_TRUE(bus.AcceptClient(20000));
    // Takes the reset frame first, which shows that the program is connected and talking before
    // the key name is sent.
    ASSERT_FALSE(bus.Receive(65, 20000).empty());
    bus.Send(BusStandInServer::Frame(BusStandInServer::KeyTextRecord(0, 1, 0, 0, 0, "CAM1")));
    EXPECT_EQ(ExitCodeOf(named), 0) << named.Output();
    EXPECT_NE(named.Output().find("; the keys show:\nkey 0: CAM1 | "), std::string::npos) << named.Output();
}
