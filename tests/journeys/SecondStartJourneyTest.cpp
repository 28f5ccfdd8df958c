#include "CMainFrame.h"
#include "CVarcAppShell.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "EventPump.h"
#include "MessageBox.h"
#include "SpawnWithOutput.h"
#include "TestFiles.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <signal.h>
#include <sys/wait.h>

namespace
{

class SecondStartJourney : public ::testing::TestWithParam<bool>
{
public:
    EditorJourney journey;

    // The editor's program started again on the same installation, as a
    // user does from a terminal; its boxes are written to its output, as an
    // unattended run writes them. Its output once it ended; empty when it
    // did not end in time.
    std::string StartAgain()
    {
        const std::string output = (journey.Folder().Path() / "second.out").string();
        setenv("VARC_MESSAGES_TO_STDERR", "1", 1);
        const pid_t second = SpawnWithOutput(std::string(varc_build::kBinDir) + "/VarcV4", {"VarcV4"}, output);
        unsetenv("VARC_MESSAGES_TO_STDERR");
        int status = -1;
        if (second < 0 || !PumpUntil([&] { return waitpid(second, &status, WNOHANG) == second; }, 20000))
        {
            kill(second, SIGKILL);
            waitpid(second, nullptr, 0);
            return std::string();
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        return ReadWholeFile(output);
    }
};

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

} // namespace

// A second start hands over to the running editor. When that editor's
// window comes to the front ready for use, the second start ends silently;
// when a box waits in front of it, the second start says on its terminal
// and in a box (here both in its output) that the editor is already
// running.
TEST_P(SecondStartJourney, SaysTheEditorIsAlreadyRunningWhenABoxWaitsInTheFirst)
{
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    const bool boxShown = GetParam();
    std::string output;
    if (boxShown)
    {
        journey.ShowDialogs();
        DialogProbe::WhenModalShown(
            [&](DialogProbe& about)
            {
                output = StartAgain();
                about.Click(IDOK);
            });
        ASSERT_TRUE(journey.Click(CMainFrame::ID_APP_ABOUT));
    }
    else
    {
        output = StartAgain();
    }

    ASSERT_FALSE(output.empty() && boxShown) << "the second start did not end";
    EXPECT_EQ(Occurrences(output, CVarcAppShell::kAlreadyRunning), boxShown ? 2u : 0u) << output;
    EXPECT_TRUE(journey.Frame().isVisible());
}

INSTANTIATE_TEST_SUITE_P(FirstEditor, SecondStartJourney, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return std::string(info.param ? "ShowsABox" : "IsReady"); });
