#include "QJSimulationLauncher.h"

#include "ConditionWait.h"
#include "Format.h"
#include "PluginProgramFolder.h"
#include "QJPanelFixture.h"
#include "VarcBuildPaths.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace
{

namespace fs = std::filesystem;

const std::vector<std::string> kSimPrograms = {"zebqjConfig", "zebqj", "QJ32PanelEmulator", "QJ80PanelEmulator",
                                               "QJ16PanelEmulator"};

// The one stand-in program that plays each of the simulation's programs.
fs::path StandIn()
{
    return fs::path(varc_build::kTestBinDir) / "SimProgramStandIn";
}

bool IsAlive(pid_t pid)
{
    // An ended child that nobody has waited for still answers kill(pid, 0), but its exe link in
    // /proc no longer resolves, so both checks are needed. The test for pid > 0 comes first
    // because kill with 0 would address the test's own process group.
    return pid > 0 && kill(pid, 0) == 0 && fs::exists(Format("/proc/%d/exe", static_cast<int>(pid)));
}

class QJSimulationLauncherTest : public QJPanelFixture
{
protected:
    void SetUp() override
    {
        QJPanelFixture::SetUp();
        CreatePanel("QJ80P", "ZEB-QJ80");
        CreatePanel("QJ32P", "ZEB-QJ32");
        UsePluginProgramFolder(folder.Path() / "program");
        simFolder = folder.Path() / "program" / QJSimulationLauncher::kFolderName;
        fs::create_directories(simFolder);
        for (const std::string& program : kSimPrograms)
            fs::copy_file(StandIn(), simFolder / program);
        record = folder.File("record.txt");
        // Child processes inherit the environment, so the record path reaches programs started
        // from here on.
        setenv("VARC_SIM_RECORD", record.c_str(), 1);
        unsetenv("VARC_SIM_FAIL_STEP");
    }
    void TearDown() override
    {
        // The environment belongs to the whole test process, so values left set would carry over
        // into later tests.
        unsetenv("VARC_SIM_RECORD");
        unsetenv("VARC_SIM_FAIL_STEP");
        QJPanelFixture::TearDown();
    }

    std::vector<std::string> RecordLines() const
    {
        // A record file that does not exist yet reads as no lines, which lets tests poll before
        // the first program has started.
        std::ifstream in(record);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    bool WaitForRecordLines(size_t count) const
    {
        // Waits for at least this many lines, so an extra line does not hang the wait but shows up
        // in the comparison that follows.
        return WaitForCondition([&] { return RecordLines().size() >= count; });
    }
    std::string Line(const std::string& program, const std::string& args = "") const
    {
        // A start line is the program, its folder and its arguments, joined by bars. The folder is
        // resolved to its canonical form so that a symbolic link in the temporary path makes no
        // difference; fs::canonical throws if the folder is missing.
        return program + "|" + fs::canonical(simFolder).string() + args;
    }
    std::vector<std::string> Qj80Steps() const
    {
        return {Line("zebqjConfig", "|ipsc|127.0.0.1"), Line("zebqjConfig", "|commtype|tov3"),
                Line("zebqjConfig", "|program|ZEBQJSim.conf"), Line("zebqj", "|-paneltype|2"),
                Line("QJ80PanelEmulator")};
    }
    pid_t SpawnCopy(const std::string& name)
    {
        const fs::path copy = folder.Path() / name;
        fs::copy_file(StandIn(), copy);
        // posix_spawn takes non-const argument pointers but does not change the strings, hence the
        // cast.
        char* const argv[] = {const_cast<char*>(name.c_str()), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, copy.c_str(), nullptr, nullptr, argv, environ), 0);
        EXPECT_TRUE(WaitForCondition([&] { return RecordLines().size() == 1; }));
        return pid;
    }

    fs::path simFolder;
    std::string record;
};

TEST_F(QJSimulationLauncherTest, Qj80RunsTheThreeConfigStepsThenZebqjAndItsEmulatorInTheSimulatorFolder)
{
    QJSimulationLauncher launcher;
    launcher.Launch("QJ80P", "ZEB-QJ80", QJSimulationLauncher::FallbackAddress());

    // The programs run on their own, so the record is compared only once all five lines are there:
    // three config steps, zebqj and the emulator.
    ASSERT_TRUE(WaitForRecordLines(5));
    EXPECT_EQ(RecordLines(), Qj80Steps());
    EXPECT_TRUE(fs::exists(simFolder / "ZEBQJSim.conf"));
    EXPECT_TRUE(IsAlive(launcher.FirmwarePid()));
    EXPECT_TRUE(IsAlive(launcher.EmulatorPid("QJ80PanelEmulator")));
    EXPECT_TRUE(messages.Texts().empty());

    // The pid is kept because FirmwarePid returns 0 once the simulation is closed.
    const pid_t firmware = launcher.FirmwarePid();
    launcher.CloseSimulation();
    EXPECT_FALSE(IsAlive(firmware));
    EXPECT_EQ(launcher.FirmwarePid(), 0);
}

TEST_F(QJSimulationLauncherTest, SecondLaunchFirstClosesTheFirstLaunchsZebqjAndEmulator)
{
    QJSimulationLauncher launcher;
    launcher.Launch("QJ80P", "ZEB-QJ80", "127.0.0.1");
    ASSERT_TRUE(WaitForRecordLines(5));
    launcher.Launch("QJ32P", "ZEB-QJ32", "127.0.0.1");
    // Five lines of the first launch, two "ended" lines and five lines of the second make 12.
    ASSERT_TRUE(WaitForRecordLines(12));

    std::vector<std::string> expected = Qj80Steps();
    // Both old programs must have ended before the first config step of the new launch, zebqj
    // ahead of the emulator.
    expected.push_back("zebqj|ended");
    expected.push_back("QJ80PanelEmulator|ended");
    expected.push_back(Line("zebqjConfig", "|ipsc|127.0.0.1"));
    expected.push_back(Line("zebqjConfig", "|commtype|tov3"));
    expected.push_back(Line("zebqjConfig", "|program|ZEBQJSim.conf"));
    // The QJ32 model starts zebqj without a panel type argument, unlike the QJ80 with its
    // "-paneltype 2".
    expected.push_back(Line("zebqj"));
    expected.push_back(Line("QJ32PanelEmulator"));
    EXPECT_EQ(RecordLines(), expected);
}

TEST_F(QJSimulationLauncherTest, CloseRequestGoesOnlyToAProcessRunningExactlyThatProgram)
{
    const pid_t other = SpawnCopy("zebqjMonitor");

    // The running check ignores case and accepts part of a name, so "ZEBQJMON" finds zebqjMonitor.
    // Closing needs the full name: "zebqj" must not end zebqjMonitor, although its name starts
    // that way.
    EXPECT_TRUE(QJSimulationLauncher::IsProcessRunning("ZEBQJMON"));
    EXPECT_FALSE(QJSimulationLauncher::CloseIfRunning(other, "zebqj"));
    EXPECT_TRUE(IsAlive(other));
    EXPECT_TRUE(QJSimulationLauncher::CloseIfRunning(other, "zebqjMonitor"));
    EXPECT_FALSE(IsAlive(other));
    EXPECT_FALSE(QJSimulationLauncher::IsProcessRunning("zebqjMonitor"));
}

TEST_F(QJSimulationLauncherTest, MissingProgramIsReportedAndTheNextStepStillStarts)
{
    fs::remove(simFolder / "zebqj");
    QJSimulationLauncher launcher;
    launcher.Launch("QJ80P", "ZEB-QJ80", "127.0.0.1");

    // Four lines, as the three config steps and the emulator still run while zebqj cannot be
    // started.
    ASSERT_TRUE(WaitForRecordLines(4));
    EXPECT_EQ(RecordLines().back(), Line("QJ80PanelEmulator"));
    EXPECT_EQ(launcher.FirmwarePid(), 0);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"::executeCommandLine() failed at CreateProcess()\n"
                                                         "Message=No such file or directory\n\n"});
}

TEST_F(QJSimulationLauncherTest, FailedConfigStepOrMissingPanelStartsNothingFurther)
{
    struct Case
    {
        const char* failStep;
        const char* device;
        size_t recordedLines;
        std::string message;
    };
    // The failing step has already written its line, so ipsc and commtype make two. A panel absent
    // from the store is caught before any step, leaving none.
    const Case cases[] = {
        {"commtype", "QJ80P", 2,
         "Simulation stopped at step 2 of 5: zebqjConfig commtype tov3 failed with exit code 3.\nIts output is in " +
             (simFolder / "zebqjConfig.log").string()},
        {nullptr, "NOPANEL", 0, "Panel NOPANEL is not present in the Datastore"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.device);
        // Clears the lines of the case before, so each count starts from zero.
        fs::remove(record);
        // A responder for each case keeps the messages of one case out of the comparison of the
        // next.
        ScriptedMessageBoxResponder caseMessages;
        if (c.failStep != nullptr)
            setenv("VARC_SIM_FAIL_STEP", c.failStep, 1);
        else
            unsetenv("VARC_SIM_FAIL_STEP");
        QJSimulationLauncher launcher;
        launcher.Launch(c.device, "ZEB-QJ80", "127.0.0.1");
        EXPECT_EQ(RecordLines().size(), c.recordedLines);
        EXPECT_EQ(launcher.FirmwarePid(), 0);
        EXPECT_EQ(caseMessages.Texts(), std::vector<std::string>{c.message});
    }
}

TEST_F(QJSimulationLauncherTest, OtherModelStartsNothing)
{
    QJSimulationLauncher launcher;
    // The panel QJ80P does exist in the store, so it is the model alone that stops this launch
    // before a configuration file is written.
    launcher.Launch("QJ80P", "ZEB-48", "127.0.0.1");
    EXPECT_TRUE(RecordLines().empty());
    EXPECT_FALSE(fs::exists(simFolder / "ZEBQJSim.conf"));
}

TEST(QJSimulationLauncherAddress, FallbackIsTheEnvironmentsDottedQuadElseTheBuiltInAddress)
{
    const char* saved = std::getenv(QJSimulationLauncher::kAddressVariable);
    // Copied at once, because the pointer from getenv may become invalid when the variable is
    // changed below.
    const std::string kept = saved != nullptr ? saved : "";
    const std::pair<const char*, std::string> cases[] = {{"127.0.0.1", "127.0.0.1"},
                                                         {"not an address", "192.168.5.31"},
                                                         {"0.0.0.0", "192.168.5.31"},
                                                         {nullptr, "192.168.5.31"}};
    for (const auto& [value, expected] : cases)
    {
        if (value != nullptr)
            setenv(QJSimulationLauncher::kAddressVariable, value, 1);
        else
            unsetenv(QJSimulationLauncher::kAddressVariable);
        EXPECT_EQ(QJSimulationLauncher::ControllerAddress(nullptr, nullptr), expected);
    }
    if (saved != nullptr)
        setenv(QJSimulationLauncher::kAddressVariable, kept.c_str(), 1);
}

} // namespace
