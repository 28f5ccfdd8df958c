/*
 * Checks Verify, which looks for inputs used by more than one device, writes a report and starts a
 * viewer on it. The fixture points VARC_ROOT at a temporary directory, so nothing is written to a
 * real installation. A small shell script plays the viewer and records the path it was given. As
 * it runs on its own, the test waits for its output file instead of expecting it at once.
 */
#include "ScriptedMessageBoxResponder.h"
#include "SrcDestEditorFixture.h"
#include "TestTempDir.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace
{
// Reads in binary so that the report's \r\n line ends are compared as written. A file that cannot
// be opened gives an empty string.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Polls every 5 ms for up to 10 seconds on the steady clock, which changes of the system time do
// not affect. The last check decides the result, so a file that appears just at the deadline still
// counts.
bool WaitForFile(const std::string& path)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return std::filesystem::exists(path);
}

class SrcDestEditorVerifyTest : public SrcDestEditorFixture
{
protected:
    // The old value is copied into a string before setenv runs, since setenv may invalidate the
    // text that getenv returned.
    SrcDestEditorVerifyTest() : previousRoot_(std::getenv("VARC_ROOT") ? std::getenv("VARC_ROOT") : "")
    {
        setenv("VARC_ROOT", root.Path().c_str(), 1);
    }
    ~SrcDestEditorVerifyTest() override { setenv("VARC_ROOT", previousRoot_.c_str(), 1); }

    TestTempDir root;

private:
    std::string previousRoot_;
};
} // namespace

TEST_F(SrcDestEditorVerifyTest, SharedInputWritesTheReportAndStartsTheViewer)
{
    AddLevels({1, 2});
    AddDevice(model.Sources(), {1, "CAM   01", "C 01", {12}});
    // CAM 02 has no value on level 1 and uses input 12 on level 2, the input CAM 01 has on level
    // 1. A clash is therefore found across different levels.
    AddDevice(model.Sources(), {2, "CAM   02", "C 02", {-1, 12}});
    Open(CSrcDestEditor::kSources);
    const std::string started = root.File("viewer-started.txt");
    const std::string viewer = root.File("viewer.sh");
    // The script writes to a .tmp file and then renames it, so the awaited file appears with its
    // full content. Waiting for its existence is then enough.
    std::ofstream(viewer) << "#!/bin/sh\nprintf '%s' \"$1\" > " << started << ".tmp && mv " << started << ".tmp "
                          << started << "\n";
    // The script is started as a program, which needs the execute permission.
    std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
    editor.SetReportViewer(viewer);
    ScriptedMessageBoxResponder boxes;
    editor.Verify(CSrcDestEditor::kSources, "");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"ON VERIFY PRocessed with errors"});
    const std::string expected = "Verify Errors Found in SOURCES\r\n"
                                 "SOURCE 1   Lvl       col  SOURCE 2   Lvl       col \r\n"
                                 "=========|=========|====|==========|==========|====\r\n"
                                 "CAM   01   LVL1       1   CAM   02   LVL2       2\r\n";
    EXPECT_EQ(ReadAll(CSrcDestEditor::VerifyReportPath()), expected);
    ASSERT_TRUE(WaitForFile(started));
    EXPECT_EQ(ReadAll(started), CSrcDestEditor::VerifyReportPath());
}

TEST_F(SrcDestEditorVerifyTest, CleanTableAndUnknownEditor)
{
    AddLevels({1, 2});
    // Two different inputs on two levels of one device are no clash.
    AddDevice(model.Sources(), {1, "CAM   01", "C 01", {12, 13}});
    Open(CSrcDestEditor::kSources);
    ScriptedMessageBoxResponder boxes;
    editor.Verify(CSrcDestEditor::kSources, "");
    editor.Verify(3, "");
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"ON VERIFY PRocessed OK", "ON VERIFY Processed for unknown editor"}));
    // Neither the table without errors nor the unknown editor number 3 may leave a report behind.
    EXPECT_FALSE(std::filesystem::exists(CSrcDestEditor::VerifyReportPath()));
}
