#include "ChildProcess.h"
#include "ConditionWait.h"
#include "NfsExportList.h"
#include "PrivateNetworkNamespace.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{

// The editor as a program, started in a network of its own with its NFS
// server allowed, from a copy of the program folder (it writes its settings
// beside itself).
// Parameter: the signal that stops it (SIGHUP: the terminal that started it
// closed).
class EditorNfsServerTest : public PrivateNetworkNamespace, public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        if (!Entered())
            GTEST_SKIP() << Failure();
        ASSERT_FALSE(ChildProcess::FindProgram("ganesha.nfsd").empty())
            << "install the NFS packages with scripts/install-deps.sh";
        fs::create_directories(program_);
        fs::copy_file(fs::path(varc_build::kBinDir) / "VarcV4", program_ / "VarcV4");
        for (const auto& entry : fs::directory_iterator(varc_build::kBinDir))
            if (entry.path().extension() == ".so" || entry.path().extension() == ".txt")
                fs::create_symlink(entry.path(), program_ / entry.path().filename());
        setenv("VARC_ROOT", (dir.Path() / "root").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir.Path() / "config").c_str(), 1);
        setenv("VARC_MESSAGES_TO_STDERR", "1", 1);
        setenv("VARC_NFS_SERVER", "start", 1);
    }

    void TearDown() override
    {
        unsetenv("VARC_MESSAGES_TO_STDERR");
        setenv("VARC_NFS_SERVER", "off", 1);
    }

    static bool IsExported(const std::string& folder)
    {
        const auto folders = NfsExportList::Query("127.0.0.1", std::chrono::milliseconds(500));
        return folders && std::find(folders->begin(), folders->end(), folder) != folders->end();
    }

    // The first child of the parent that runs the program, or -1.
    static pid_t ChildRunning(pid_t parent, const std::string& program)
    {
        for (const auto& entry : fs::directory_iterator("/proc"))
        {
            std::ifstream stat(entry.path() / "stat");
            std::string pid;
            std::string name;
            std::string state;
            pid_t parentPid = 0;
            if (stat >> pid >> name >> state >> parentPid && parentPid == parent && name == "(" + program + ")")
                return std::stoi(pid);
        }
        return -1;
    }

    TestTempDir dir;
    fs::path program_ = dir.Path() / "program";
};

} // namespace

TEST_P(EditorNfsServerTest, TheEditorServesTheFolderFromItsStartAndEndsItsServerWhenStopped)
{
    ChildProcess editor;
    ASSERT_TRUE(editor.Start({(program_ / "VarcV4").string()}, (dir.Path() / "editor.out").string()));
    ASSERT_TRUE(WaitForCondition([] { return IsExported("/c/qvl"); }, 30000))
        << ReadWholeFile((dir.Path() / "editor.out").string());
    const pid_t server = ChildRunning(editor.Pid(), "ganesha.nfsd");
    ASSERT_GT(server, 0);

    kill(editor.Pid(), GetParam());
    ASSERT_TRUE(WaitForCondition([&] { return !editor.IsRunning(); }, 20000));
    EXPECT_FALSE(fs::exists("/proc/" + std::to_string(server)));
    EXPECT_FALSE(IsExported("/c/qvl"));
    const std::string output = ReadWholeFile((dir.Path() / "editor.out").string());
    EXPECT_EQ(output.find("NFS"), std::string::npos) << output;
    EXPECT_EQ(output.find("C:\\"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Signals, EditorNfsServerTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return info.param == SIGHUP ? std::string("Hangup") : std::string("Terminate"); });
