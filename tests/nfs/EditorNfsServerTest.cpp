#include "ChildProcess.h"
#include "ConditionWait.h"
#include "NfsExportList.h"
#include "NfsProcesses.h"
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

    // The children of the parent, each with its program's name.
    static std::vector<std::pair<pid_t, std::string>> ChildrenOf(pid_t parent)
    {
        std::vector<std::pair<pid_t, std::string>> children;
        for (const auto& entry : fs::directory_iterator("/proc"))
        {
            std::ifstream stat(entry.path() / "stat");
            std::string pid;
            std::string name;
            std::string state;
            pid_t parentPid = 0;
            if (stat >> pid >> name >> state >> parentPid && parentPid == parent)
                children.emplace_back(std::stoi(pid), name.substr(1, name.size() - 2));
        }
        return children;
    }

    // The first child of the parent that runs the program, or -1.
    static pid_t ChildRunning(pid_t parent, const std::string& program)
    {
        for (const auto& [pid, name] : ChildrenOf(parent))
            if (name == program)
                return pid;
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

namespace
{

// The editor's own NFS programs, run by it, as a user ends a stuck editor.
class KilledEditorNfsServerTest : public EditorNfsServerTest
{
protected:
    // Every process that the process started and their own, at any depth.
    static std::vector<pid_t> Descendants(pid_t ancestor)
    {
        std::vector<pid_t> found = {ancestor};
        for (size_t next = 0; next < found.size(); ++next)
            for (const auto& child : ChildrenOf(found[next]))
                found.push_back(child.first);
        found.erase(found.begin());
        return found;
    }

    // The editor's programs once the folder is served: its server and its
    // port mapper among them.
    std::vector<pid_t> StartServingEditor(ChildProcess& editor, const std::string& output)
    {
        EXPECT_TRUE(editor.Start({(program_ / "VarcV4").string()}, dir.File(output)));
        EXPECT_TRUE(WaitForCondition([] { return IsExported("/c/qvl"); }, 30000)) << ReadWholeFile(dir.File(output));
        EXPECT_GT(ChildRunning(editor.Pid(), "ganesha.nfsd"), 0) << "a server of its own";
        std::vector<pid_t> programs = Descendants(editor.Pid());
        std::vector<std::string> names;
        for (const pid_t program : programs)
            names.push_back(nfs_processes::NameOf(program));
        EXPECT_NE(std::find(names.begin(), names.end(), "rpcbind"), names.end());
        return programs;
    }
};

} // namespace

TEST_F(KilledEditorNfsServerTest, AKillLeavesNoServerAndTheNextStartServesAgainWithoutTheKilledRunsFiles)
{
    ChildProcess editor;
    const std::vector<pid_t> programs = StartServingEditor(editor, "first.out");
    // A panel's temporary file of the run, in the exported folder.
    const fs::path leftFile = dir.Path() / "root/c/qvl/temp/varcpanelQ7xY2z";
    fs::create_directories(leftFile.parent_path());
    WriteWholeFile(leftFile.string(), "[PANEL]\n");

    kill(editor.Pid(), SIGKILL);
    ASSERT_TRUE(WaitForCondition([&] { return !editor.IsRunning(); }, 20000));
    for (const pid_t program : programs)
        EXPECT_TRUE(WaitForCondition([&] { return nfs_processes::IsGone(program); }, 5000)) << program;
    EXPECT_FALSE(IsExported("/c/qvl"));

    ChildProcess next;
    StartServingEditor(next, "next.out");
    EXPECT_FALSE(fs::exists(leftFile));
    next.Stop();
    const std::string output = ReadWholeFile(dir.File("next.out"));
    EXPECT_EQ(output.find("NFS"), std::string::npos) << output;
}
