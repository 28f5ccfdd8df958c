#include "PrivateNetworkNamespace.h"
#include "SpawnAttributes.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace fs = std::filesystem;

namespace
{

using Clock = std::chrono::steady_clock;

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto end = Clock::now() + timeout;
    while (!condition())
    {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// A program started in the test folder, its output in a file; killed when
// the test ends without having waited for it.
class Process
{
public:
    Process(const fs::path& program, const std::vector<std::string>& args, const fs::path& output,
            const std::vector<std::string>& environment = {})
    {
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        std::vector<std::string> variables = environment;
        for (char** variable = environ; *variable != nullptr; ++variable)
            variables.emplace_back(*variable);
        std::vector<char*> envp;
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const SpawnAttributes attributes;
        posix_spawn(&pid_, program.c_str(), &actions, attributes.Get(), argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process()
    {
        if (pid_ > 0 && !ended_)
        {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // The exit status, or -1 when the program did not end in time.
    int WaitForExit(std::chrono::milliseconds timeout)
    {
        int status = 0;
        if (!WaitFor([&] { return ended_ || waitpid(pid_, &status, WNOHANG) == pid_; }, timeout))
            return -1;
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    bool IsAlive()
    {
        int status = 0;
        return !ended_ && waitpid(pid_, &status, WNOHANG) == 0;
    }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    bool ended_ = false;
};

class VarcV4EndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(program_);
        fs::copy_file(fs::path(varc_build::kBinDir) / "VarcV4", program_ / "VarcV4");
        for (const auto& entry : fs::directory_iterator(varc_build::kBinDir))
            if (entry.path().extension() == ".so" || entry.path().extension() == ".txt")
                fs::create_symlink(entry.path(), program_ / entry.path().filename());
    }

    // Message boxes answer themselves on stderr unless boxesWait is set;
    // then they wait for the user like on a desktop.
    std::unique_ptr<Process> StartEditor(const std::string& output, bool boxesWait = false,
                                         const std::vector<std::string>& arguments = {},
                                         std::vector<std::string> environment = {})
    {
        environment.insert(environment.end(),
                           {"VARC_ROOT=" + (dir.Path() / "root").string(),
                            "XDG_CONFIG_HOME=" + (dir.Path() / "config").string(), "QT_QPA_PLATFORM=offscreen"});
        if (!boxesWait)
            environment.push_back("VARC_MESSAGES_TO_STDERR=1");
        return std::make_unique<Process>(program_ / "VarcV4", arguments, dir.Path() / output, environment);
    }

    bool WaitUntilListening()
    {
        return WaitFor([&] { return fs::exists(dir.Path() / "root/run/VarcV4.sock"); }, std::chrono::seconds(20));
    }

    // A program that only waits, under the given name.
    std::unique_ptr<Process> StartDummy(const std::string& name)
    {
        fs::copy_file("/bin/sleep", dir.Path() / name);
        return std::make_unique<Process>(dir.Path() / name, std::vector<std::string>{"60"},
                                         dir.Path() / (name + ".out"),
                                         std::vector<std::string>{"VARC_ROOT=" + (dir.Path() / "root").string()});
    }

    // The sample installation in "sample", made by the sample maker.
    void MakeSample()
    {
        fs::copy_file(fs::path(varc_build::kBinDir) / "VarcSample", program_ / "VarcSample");
        Process maker(
            program_ / "VarcSample",
            {(dir.Path() / "sample").string(), std::string(varc_build::kSourceDir) + "/data/sample/controller.txt"},
            dir.Path() / "sample.out", {"VARC_ROOT=" + (dir.Path() / "root").string(), "VARC_MESSAGES_TO_STDERR=1"});
        ASSERT_EQ(maker.WaitForExit(std::chrono::seconds(20)), 0)
            << ReadWholeFile((dir.Path() / "sample.out").string());
    }

    // An opened document is the first of the recent files.
    bool SampleWasOpened() const
    {
        const fs::path settings = dir.Path() / "config/Quorvale/VarcV4.conf";
        return fs::exists(settings) && ReadWholeFile(settings.string()).find("Sample.vrc") != std::string::npos;
    }

    TestTempDir dir;
    fs::path program_ = dir.Path() / "program";
};

// A stop signal to the editor with a document open: a terminal closed under
// it (SIGHUP) ends it as a stop request does.
class StopSignalEndsTheEditor : public VarcV4EndToEnd, public ::testing::WithParamInterface<int>
{
};

} // namespace

TEST_F(VarcV4EndToEnd, ASecondStartHandsOverAndTheFirstEndsPromptlyOnRequest)
{
    auto first = StartEditor("first.out");
    ASSERT_TRUE(WaitUntilListening()) << ReadWholeFile((dir.Path() / "first.out").string());
    auto second = StartEditor("second.out");
    EXPECT_EQ(second->WaitForExit(std::chrono::seconds(20)), 0);
    EXPECT_TRUE(first->IsAlive());

    const auto asked = Clock::now();
    kill(first->Pid(), SIGTERM);
    EXPECT_EQ(first->WaitForExit(std::chrono::seconds(20)), 0);
    // The name-service thread is waited for at most 3 s; a loaded machine
    // adds to the shutdown, but it never comes near the 20 s of a hang.
    EXPECT_LT(Clock::now() - asked, std::chrono::milliseconds(6000));
}

TEST_F(VarcV4EndToEnd, AStopRequestWhileAStartUpMessageBoxIsOpenEndsTheEditorPromptly)
{
    // Start-up tells that no file server could be started, in a box that
    // waits for the user; the stop request comes while it is open.
    auto editor = StartEditor("editor.out", true);
    ASSERT_TRUE(WaitUntilListening()) << ReadWholeFile((dir.Path() / "editor.out").string());
    const auto asked = Clock::now();
    kill(editor->Pid(), SIGTERM);
    EXPECT_EQ(editor->WaitForExit(std::chrono::seconds(20)), 0);
    // Under 3 s on a quiet machine, most of it the shutdown's wait for
    // the name-service thread; a box that blocked the request would hang.
    EXPECT_LT(Clock::now() - asked, std::chrono::milliseconds(6000));
}

TEST_F(VarcV4EndToEnd, AStopRequestDuringTheStartEndsItBeforeTheDocumentIsOpened)
{
    // Without the QJ32 definitions the start shows a box that waits for the
    // user before the window is made; the stop request closes it, and the
    // start ends there instead of opening the document and closing it again.
    ASSERT_NO_FATAL_FAILURE(MakeSample());
    fs::remove(program_ / "QJ32FunctionDef.txt");
    auto editor = StartEditor("editor.out", true, {(dir.Path() / "sample/Sample.vrc").string()});
    ASSERT_TRUE(WaitUntilListening()) << ReadWholeFile((dir.Path() / "editor.out").string());
    const auto asked = Clock::now();
    kill(editor->Pid(), SIGTERM);
    EXPECT_EQ(editor->WaitForExit(std::chrono::seconds(20)), 0);
    EXPECT_LT(Clock::now() - asked, std::chrono::milliseconds(6000));
    EXPECT_FALSE(SampleWasOpened());
}

TEST_F(VarcV4EndToEnd, AStopRequestWhileTheMainWindowIsMadeEndsTheStartPromptly)
{
    // The main window's first widget reads the font configuration: given a
    // pipe for it, the editor waits there, inside the window's making, until
    // the stop request has come.
    ASSERT_NO_FATAL_FAILURE(MakeSample());
    const fs::path fonts = dir.Path() / "fonts.conf";
    ASSERT_EQ(mkfifo(fonts.c_str(), 0600), 0);
    auto editor = StartEditor("editor.out", false, {(dir.Path() / "sample/Sample.vrc").string()},
                              {"FONTCONFIG_FILE=" + fonts.string()});
    int configuration = -1;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            configuration = open(fonts.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            return configuration >= 0;
        },
        std::chrono::seconds(20)))
        << ReadWholeFile((dir.Path() / "editor.out").string());
    const auto asked = Clock::now();
    kill(editor->Pid(), SIGTERM);
    const std::string systemFonts =
        "<?xml version=\"1.0\"?><fontconfig><include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
        "</fontconfig>";
    fcntl(configuration, F_SETFL, 0);
    EXPECT_EQ(write(configuration, systemFonts.data(), systemFonts.size()), static_cast<ssize_t>(systemFonts.size()));
    close(configuration);

    EXPECT_EQ(editor->WaitForExit(std::chrono::seconds(20)), 0);
    // The rest of the window and the document's open are left out; the
    // end is a process's end under the sanitizers.
    EXPECT_LT(Clock::now() - asked, std::chrono::milliseconds(3000));
    EXPECT_FALSE(SampleWasOpened());
}

TEST_F(VarcV4EndToEnd, AStartWithADocumentKeepsTheSettingsFileByteForByte)
{
    // The sample maker writes the settings beside itself, with addresses
    // other than the defaults.
    ASSERT_NO_FATAL_FAILURE(MakeSample());
    const std::string settings = ReadWholeFile((program_ / "varc.ini").string());
    ASSERT_FALSE(settings.empty());

    auto editor = StartEditor("editor.out", false, {(dir.Path() / "sample/Sample.vrc").string()});
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir.Path() / "sample/varc.lock"); }, std::chrono::seconds(20)))
        << ReadWholeFile((dir.Path() / "editor.out").string());
    EXPECT_EQ(ReadWholeFile((program_ / "varc.ini").string()), settings);
    kill(editor->Pid(), SIGTERM);
    EXPECT_EQ(editor->WaitForExit(std::chrono::seconds(20)), 0);
    EXPECT_EQ(ReadWholeFile((program_ / "varc.ini").string()), settings);
}

TEST_F(VarcV4EndToEnd, AMissingFunctionDefinitionFileEndsTheStart)
{
    fs::remove(program_ / "VarcFunctionDef.txt");
    auto editor = StartEditor("editor.out");
    EXPECT_EQ(editor->WaitForExit(std::chrono::seconds(20)), 1);
    EXPECT_NE(ReadWholeFile((dir.Path() / "editor.out").string())
                  .find("Error opening the file: " + (program_ / "VarcFunctionDef.txt").string()),
              std::string::npos);
}

TEST_F(VarcV4EndToEnd, AStaleSimulatorIsEndedButNotTheConfigurationTool)
{
    fs::create_directories(dir.Path() / "elsewhere");
    fs::copy_file("/bin/sleep", dir.Path() / "elsewhere/zebqj");
    Process foreign(dir.Path() / "elsewhere/zebqj", {"60"}, dir.Path() / "foreign.out",
                    {"VARC_ROOT=" + (dir.Path() / "other-root").string()});
    auto stale = StartDummy("zebqj");
    auto tool = StartDummy("zebqjConfig");
    ASSERT_TRUE(WaitFor(
        [&] { return fs::read_symlink("/proc/" + std::to_string(stale->Pid()) + "/exe").filename() == "zebqj"; },
        std::chrono::seconds(10)));
    auto editor = StartEditor("editor.out");
    EXPECT_NE(stale->WaitForExit(std::chrono::seconds(20)), -1) << ReadWholeFile((dir.Path() / "editor.out").string());
    EXPECT_TRUE(tool->IsAlive());
    EXPECT_TRUE(foreign.IsAlive()) << "another system root's process is not ours";
    kill(editor->Pid(), SIGTERM);
    EXPECT_EQ(editor->WaitForExit(std::chrono::seconds(20)), 0);
}

TEST_F(VarcV4EndToEnd, AStartWithoutAFileServerSaysOnceInLinuxTermsWhatToDo)
{
    // The tests keep the editor from starting an NFS server of its own, and
    // a network of the test's own hides a server that runs on this machine
    // (without root, that needs a machine that serves no transfer folder).
    const PrivateNetworkNamespace network;
    auto editor = StartEditor("editor.out");
    const std::string told = "No NFS server serves the transfer folder " + (dir.Path() / "root/c/qvl").string() +
                             " to the controller (as /c/qvl)";
    const auto output = [&]
    {
        return ReadWholeFile((dir.Path() / "editor.out").string());
    };
    ASSERT_TRUE(WaitFor([&] { return output().find(told) != std::string::npos; }, std::chrono::seconds(20)))
        << output();
    kill(editor->Pid(), SIGTERM);
    EXPECT_EQ(editor->WaitForExit(std::chrono::seconds(20)), 0);
    const std::string all = output();
    EXPECT_EQ(all.find(told, all.find(told) + 1), std::string::npos) << all;
    EXPECT_NE(all.find("unset VARC_NFS_SERVER"), std::string::npos) << all;
    EXPECT_EQ(all.find("C:\\"), std::string::npos) << all;
}

TEST_P(StopSignalEndsTheEditor, WithItsLockGoneAndTheStoreBackAtItsLastSavedState)
{
    ASSERT_NO_FATAL_FAILURE(MakeSample());
    const fs::path sample = dir.Path() / "sample";
    auto editor = StartEditor("editor.out", false, {(sample / "Sample.vrc").string()});
    ASSERT_TRUE(WaitFor([&] { return fs::exists(sample / "varc.lock") && fs::exists(sample / "varcdatastore_copy"); },
                        std::chrono::seconds(20)))
        << ReadWholeFile((dir.Path() / "editor.out").string());
    kill(editor->Pid(), GetParam());
    EXPECT_EQ(editor->WaitForExit(std::chrono::seconds(20)), 0) << ReadWholeFile((dir.Path() / "editor.out").string());
    EXPECT_FALSE(fs::exists(sample / "varc.lock"));
    EXPECT_FALSE(fs::exists(sample / "varcdatastore_copy"));
    EXPECT_TRUE(fs::exists(sample / "varcdatastore/varcdatastore.dat"));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalEndsTheEditor, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return info.param == SIGHUP ? std::string("Hangup") : std::string("Terminate"); });

// An unattended run answers every box as Enter does: the revert question
// with No, the answer that loses nothing. Work kept for the document after
// a kill is read back and, at the next stop, kept again.
TEST_F(VarcV4EndToEnd, AnUnattendedStartKeepsTheWorkKeptForTheDocument)
{
    ASSERT_NO_FATAL_FAILURE(MakeSample());
    const fs::path sample = dir.Path() / "sample";
    const auto output = [&]
    {
        return ReadWholeFile((dir.Path() / "editor.out").string());
    };
    {
        auto killed = StartEditor("killed.out", false, {(sample / "Sample.vrc").string()});
        ASSERT_TRUE(WaitFor([&] { return fs::exists(sample / "varcdatastore_copy"); }, std::chrono::seconds(20)))
            << ReadWholeFile((dir.Path() / "killed.out").string());
        kill(killed->Pid(), SIGKILL);
        killed->WaitForExit(std::chrono::seconds(20));
    }
    const fs::path kept = sample / "varc_unsaved_Sample.vrc";
    fs::copy_file(sample / "Sample.vrc", kept);

    auto editor = StartEditor("editor.out", false, {(sample / "Sample.vrc").string()});
    const bool told = WaitFor([&] { return output().find("The changes that were not saved") != std::string::npos; },
                              std::chrono::seconds(20));
    kill(editor->Pid(), SIGTERM);
    EXPECT_EQ(editor->WaitForExit(std::chrono::seconds(20)), 0);

    EXPECT_NE(output().find("Program terminated abruptly"), std::string::npos) << output();
    EXPECT_TRUE(told) << "the kept work is read back" << output();
    EXPECT_TRUE(fs::exists(kept)) << output();
    EXPECT_TRUE(fs::exists(sample / "varcdatastore_copy")) << "the saved state stays to go back to";
}
