#include "CProcessEnumerator.h"
#include "ConditionWait.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stop_token>
#include <string>

extern char** environ;

namespace
{

// A copy of sleep under another name, running until it is ended.
class DummyProcess
{
public:
    DummyProcess(const TestTempDir& folder, const std::string& name)
    {
        const std::string program = folder.File(name);
        std::filesystem::copy_file("/bin/sleep", program);
        char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("30"), nullptr};
        EXPECT_EQ(posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, environ), 0);
        EXPECT_TRUE(WaitForCondition([this] { return HasEnvironment(); })) << name;
    }
    ~DummyProcess()
    {
        if (pid_ > 0)
        {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    pid_t Pid() const { return pid_; }
    // Waits for the process to end; true when a signal ended it.
    bool WaitEnded()
    {
        int status = 0;
        const bool ended = waitpid(pid_, &status, 0) == pid_ && WIFSIGNALED(status);
        pid_ = 0;
        return ended;
    }

private:
    // posix_spawn returns as soon as the child has left this process's
    // memory, while the kernel is still setting the new program up: until
    // its environment is in place, /proc shows none, and the enumerator
    // takes the child for one of no system root.
    bool HasEnvironment() const
    {
        std::ifstream environment("/proc/" + std::to_string(pid_) + "/environ", std::ios::binary);
        return environment.peek() != std::ifstream::traits_type::eof();
    }

    pid_t pid_ = 0;
};

// The dummies inherit a system root of their own, so tests running side by
// side never see (or end) each other's processes.
class CProcessEnumeratorTest : public ::testing::Test
{
protected:
    CProcessEnumeratorTest() { setenv("VARC_ROOT", folder.Path().c_str(), 1); }
    ~CProcessEnumeratorTest() override { unsetenv("VARC_ROOT"); }

    TestTempDir folder;
};

} // namespace

TEST_F(CProcessEnumeratorTest, TheWholeNameMatchesWithoutRegardToCase)
{
    DummyProcess server(folder, "Nfs_serv");
    DummyProcess lookalike(folder, "XNfs_serv");
    EXPECT_EQ(CProcessEnumerator::FindByName("Nfs_serv.EXE"), std::vector<pid_t>{server.Pid()});
    EXPECT_EQ(CProcessEnumerator::FindByName("nfs_SERV"), std::vector<pid_t>{server.Pid()});
    EXPECT_TRUE(CProcessEnumerator::FindByName("serv").empty());
}

TEST_F(CProcessEnumeratorTest, AFoundServerOffersToEndTheTextEditorAndYesEndsIt)
{
    DummyProcess server(folder, "Nfs_serv");
    DummyProcess editor(folder, "VarcED");
    ScriptedMessageBoxResponder messages{IDYES};
    EXPECT_TRUE(CProcessEnumerator::FindProcess("Nfs_serv.EXE"));
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_EQ(messages.Calls()[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_TRUE(editor.WaitEnded());
}

TEST_F(CProcessEnumeratorTest, NoAnswersNoAndNoEditorAsksNothing)
{
    DummyProcess server(folder, "Nfs_serv");
    ScriptedMessageBoxResponder messages{IDNO};
    EXPECT_TRUE(CProcessEnumerator::FindProcess("Nfs_serv.EXE"));
    EXPECT_TRUE(messages.Calls().empty());
    {
        DummyProcess editor(folder, "VarcED");
        CProcessEnumerator::OfferToEndProcess("VarcED.exe");
        EXPECT_EQ(CProcessEnumerator::FindByName("VarcED.exe"), std::vector<pid_t>{editor.Pid()}) << "No keeps it";
    }
    EXPECT_FALSE(CProcessEnumerator::FindProcess("Missing.exe"));
}

// The editor's end abandons start-up's search for another NFS server: the
// search looks at no further process, and offers to end nothing.
TEST_F(CProcessEnumeratorTest, AnAbandonedSearchLooksNoFurther)
{
    DummyProcess server(folder, "Nfs_serv");
    DummyProcess editor(folder, "VarcED");
    ScriptedMessageBoxResponder messages{IDYES};
    std::stop_source abandon;
    abandon.request_stop();
    EXPECT_TRUE(CProcessEnumerator::FindByName("Nfs_serv.EXE", abandon.get_token()).empty());
    EXPECT_FALSE(CProcessEnumerator::FindProcess("Nfs_serv.EXE", abandon.get_token()));
    EXPECT_TRUE(messages.Calls().empty());
    EXPECT_EQ(CProcessEnumerator::FindByName("Nfs_serv.EXE"), std::vector<pid_t>{server.Pid()});
}
