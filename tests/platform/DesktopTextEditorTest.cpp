#include "DesktopTextEditor.h"
#include "StandInDesktop.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>
#include <vector>

namespace
{

// A file name that a shell would take apart, run commands from and expand.
const std::string kAwkwardName = "notes; touch pwned $(id) `id` 'q\" *.txt";

class DesktopTextEditorTest : public ::testing::Test
{
protected:
    std::string Path() const { return dir.File(kAwkwardName); }

    // Must stay above desktop, whose initializer uses it: members are initialised in the order of
    // declaration.
    TestTempDir dir;
    StandInDesktop desktop{dir.Path() / "bin"};
};

// The desktop's opener first, else the user's editor in a terminal, each
// given the file as one argument; without either, the reason.
TEST_F(DesktopTextEditorTest, ChoosesTheOpenerElseTheUsersEditorInATerminalElseSaysWhy)
{
    struct Case
    {
        std::vector<std::string> installed;
        std::vector<std::pair<const char*, std::string>> settings;
        // Empty when there is no way to open the file; why then holds the reason, and is empty
        // otherwise.
        std::vector<std::string> command;
        const char* why;
    };
    const std::string path = Path();
    // A setting may carry arguments, so "vi -n" becomes two words of the command. A VISUAL of
    // blanks counts as not set and EDITOR is used instead. TERMINAL can name a terminal other than
    // x-terminal-emulator.
    const Case cases[] = {
        {{"xdg-open", "vi", "x-terminal-emulator"}, {{"VISUAL", "vi"}}, {"xdg-open", path}, ""},
        {{"vi", "x-terminal-emulator"}, {{"VISUAL", "vi -n"}}, {"x-terminal-emulator", "-e", "vi", "-n", path}, ""},
        {{"nano", "vi", "x-terminal-emulator"},
         {{"VISUAL", " "}, {"EDITOR", "nano"}},
         {"x-terminal-emulator", "-e", "nano", path},
         ""},
        {{"vi", "myterm"}, {{"EDITOR", "vi"}, {"TERMINAL", "myterm"}}, {"myterm", "-e", "vi", path}, ""},
        {{"x-terminal-emulator"},
         {},
         {},
         "xdg-open is not installed, and neither VISUAL nor EDITOR names a text editor"},
        {{"x-terminal-emulator"},
         {{"EDITOR", "nano"}},
         {},
         "xdg-open is not installed, and the editor that EDITOR names (\"nano\") was not found"},
        {{"vi"},
         {{"VISUAL", "vi"}},
         {},
         "xdg-open is not installed, and no terminal emulator (x-terminal-emulator) was found to run VISUAL's "
         "editor \"vi\" in"},
    };
    for (const Case& test : cases)
    {
        TestTempDir own;
        // Each case gets a desktop of its own, so that programs and settings of an earlier case do
        // not count in it.
        StandInDesktop variant(own.Path());
        for (const std::string& program : test.installed)
            variant.Install(program);
        for (const auto& [variable, value] : test.settings)
            variant.Set(variable, value);
        std::string why;
        EXPECT_EQ(DesktopTextEditor::Command(path, why), test.command) << test.why;
        EXPECT_EQ(why, test.why);
        if (test.command.empty())
        {
            // Open is called just for the cases without a command: it has nothing to start and
            // passes the reason on, while in the others it would leave a child to reap.
            const DesktopTextEditor::Started started = DesktopTextEditor::Open(path);
            EXPECT_EQ(started.pid, -1);
            EXPECT_EQ(started.failure, test.why);
        }
    }
}

// No shell comes between: the opener gets the name exactly, and nothing in
// it is run.
TEST_F(DesktopTextEditorTest, TheOpenerGetsTheFileNameAsItIs)
{
    desktop.Install("xdg-open");
    const DesktopTextEditor::Started started = DesktopTextEditor::Open(Path());
    ASSERT_GT(started.pid, 0) << started.failure;
    EXPECT_EQ(started.program, "xdg-open");
    int status = -1;
    // The child must have ended before its recorded arguments are complete and before the absence
    // of pwned means anything.
    ASSERT_EQ(waitpid(started.pid, &status, 0), started.pid);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(desktop.ArgumentsOf("xdg-open"), std::vector<std::string>{Path()});
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pwned"));
    // The touch in the name gives a relative path, so a shell would create the file in its working
    // directory; that may be this process's own.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(DesktopTextEditorTest, ATerminalEditorIsNamedByTheEditor)
{
    desktop.Install("vi");
    desktop.Install("x-terminal-emulator");
    desktop.Set("VISUAL", "vi");
    const DesktopTextEditor::Started started = DesktopTextEditor::Open(Path());
    ASSERT_GT(started.pid, 0) << started.failure;
    // The name reported is that of the editor, although the program started is the terminal that
    // runs it.
    EXPECT_EQ(started.program, "vi");
    ASSERT_EQ(waitpid(started.pid, nullptr, 0), started.pid);
    EXPECT_EQ(desktop.ArgumentsOf("x-terminal-emulator"), (std::vector<std::string>{"-e", "vi", Path()}));
}

} // namespace
