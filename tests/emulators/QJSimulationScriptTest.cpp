#include "BusPortLock.h"
#include "SpawnWithOutput.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

constexpr int kRuns = 10;

struct ScriptRun
{
    int exitCode = -1;
    std::string output;
};

// scripts/run-qj-simulation.sh with the given programs and the emulator in
// its check mode; its terminal output is kept.
ScriptRun RunSimulationScript(const fs::path& programs, const std::string& outputFile)
{
    const pid_t pid = SpawnWithOutput("bash",
                                      {"bash", std::string(varc_build::kSourceDir) + "/scripts/run-qj-simulation.sh",
                                       "--bin-dir", programs.string(), "--check", "60"},
                                      outputFile);
    ScriptRun run;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    run.output = ReadWholeFile(outputFile);
    return run;
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The emulator's report "key N: top | middle | bottom", by key number.
std::map<int, std::vector<std::string>> ReportedKeys(const std::string& report)
{
    static const std::regex keyLine("^key ([0-9]+): (.*)$");
    std::map<int, std::vector<std::string>> keys;
    std::istringstream lines(report);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line))
    {
        if (!std::regex_match(line, match, keyLine))
            continue;
        std::vector<std::string>& texts = keys[std::stoi(match[1])];
        std::istringstream fields(match[2].str() + " | ");
        std::string field;
        while (std::getline(fields, field, '|'))
            texts.push_back(Trimmed(field));
    }
    return keys;
}

// The sample panel: its sources on the top line of keys 0 to 7, its
// destinations on the bottom line of keys 8 to 11.
std::map<int, std::string> SampleKeyNames()
{
    const char* const sources[] = {"CAM1", "CAM2", "CAM3", "CAM4", "VTR1", "VTR2", "GFX1", "BARS"};
    const char* const destinations[] = {"MON1", "MON2", "TX1", "REC1"};
    std::map<int, std::string> names;
    for (int key = 0; key < 8; ++key)
        names[key] = sources[key];
    for (int key = 0; key < 4; ++key)
        names[8 + key] = destinations[key];
    return names;
}

std::map<int, std::string> ShownSampleKeyNames(const std::string& report)
{
    std::map<int, std::string> shown;
    for (const auto& [key, texts] : ReportedKeys(report))
    {
        if (key < 8 && texts.size() >= 1)
            shown[key] = texts.front();
        else if (key < 12 && texts.size() >= 3)
            shown[key] = texts[2];
    }
    return shown;
}

// The simulation command as a user runs it, ten times over: each time the
// emulator must really be connected and show the sample panel's names.
TEST(QJSimulationScript, EveryRunConnectsTheEmulatorAndShowsTheSampleKeyNames)
{
    BusPortLock portLock;
    TestTempDir dir;
    // The build's simulator folder: the programs with the emulator's
    // loopback settings beside it, copied so that the emulator writes its
    // settings back into the test's folder.
    const fs::path programs = dir.Path() / "programs";
    fs::copy(fs::path(varc_build::kBinDir) / "ZEBQJSim", programs, fs::copy_options::recursive);
    const fs::path root = dir.Path() / "root";
    setenv("VARC_ROOT", root.c_str(), 1);
    for (int run = 1; run <= kRuns; ++run)
    {
        SCOPED_TRACE("run " + std::to_string(run));
        const ScriptRun result = RunSimulationScript(programs, dir.File("script.txt"));
        const std::string report = ReadWholeFile((root / "panel" / "emulator.log").string());
        ASSERT_EQ(result.exitCode, 0) << result.output << report
                                      << ReadWholeFile((root / "panel" / "zebqj.log").string());
        EXPECT_EQ(ShownSampleKeyNames(report), SampleKeyNames()) << report;
    }
}

} // namespace
