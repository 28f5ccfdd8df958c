#include "CDocumentLock.h"
#include "CMainFrame.h"
#include "CSampleInstallation.h"
#include "CVarcDoc.h"
#include "CVarcAppShell.h"
#include "DialogProbe.h"
#include "ConditionWait.h"
#include "EditorJourney.h"
#include "EventPump.h"
#include "Format.h"
#include "MessageBox.h"
#include "PluginProgramFolder.h"
#include "SpawnWithOutput.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include <signal.h>
#include <sys/wait.h>

namespace
{

namespace fs = std::filesystem;

class SecondStartSteps
{
public:
    EditorJourney journey;

    // The editor's program started again on the same installation, as a
    // user does from a terminal; its boxes are written to its output, as an
    // unattended run writes them; with a document when one is named. Its
    // output once it ended; empty when it did not end in time.
    std::string StartAgain(const std::string& document = std::string())
    {
        const std::string output = (journey.Folder().Path() / "second.out").string();
        std::vector<std::string> words{"VarcV4"};
        if (!document.empty())
            words.push_back(document);
        setenv("VARC_MESSAGES_TO_STDERR", "1", 1);
        const pid_t second = SpawnWithOutput(std::string(varc_build::kBinDir) + "/VarcV4", words, output);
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

    // Shows Help > About in the first editor and starts the program again
    // while it is up; the second start's output.
    std::string StartAgainWithABoxUp(const std::string& document = std::string())
    {
        std::string output;
        journey.ShowDialogs();
        DialogProbe::WhenModalShown(
            [&](DialogProbe& about)
            {
                output = StartAgain(document);
                about.Click(IDOK);
            });
        EXPECT_TRUE(journey.Click(CMainFrame::ID_APP_ABOUT));
        return output;
    }
};

class SecondStartJourney : public SecondStartSteps, public ::testing::TestWithParam<bool>
{
};

bool MakeSample(const fs::path& folder)
{
    const std::string text = ReadWholeFile(std::string(varc_build::kSourceDir) + "/data/sample/controller.txt");
    return CSampleInstallation::Make(folder.string(), text);
}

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
    const std::string output = boxShown ? StartAgainWithABoxUp() : StartAgain();

    ASSERT_FALSE(output.empty() && boxShown) << "the second start did not end";
    EXPECT_EQ(Occurrences(output, CVarcAppShell::kAlreadyRunning), boxShown ? 2u : 0u) << output;
    EXPECT_TRUE(journey.Frame().isVisible());
}

INSTANTIATE_TEST_SUITE_P(FirstEditor, SecondStartJourney, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return std::string(info.param ? "ShowsABox" : "IsReady"); });

namespace
{

// Another installation, made before the editor starts: the making uses a
// document of its own, which would stand in for the editor's.
class OtherInstallation
{
public:
    OtherInstallation()
    {
        UsePluginProgramFolder(dir.Path() / "program");
        if (MakeSample(dir.Path() / "other"))
            document = (dir.Path() / "other" / CSampleInstallation::kDocumentName).string();
    }

    TestTempDir dir;
    std::string document;
};

class SecondStartWithADocument : public OtherInstallation,
                                 public SecondStartSteps,
                                 public ::testing::TestWithParam<bool>
{
};

} // namespace

// A second start with a document hands it to the running editor, which
// opens it as File > Open does, asking first about the unsaved change; the
// second start ends silently. When a box waits in the running editor, the
// second start says why it cannot, with the document, and the running
// editor keeps its own.
TEST_P(SecondStartWithADocument, OpensItInTheRunningEditorOrSaysWhyNot)
{
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    const std::string& other = document;
    ASSERT_FALSE(other.empty());
    ASSERT_TRUE(journey.AddPanel("DESK1", "KOR-32")) << journey.MessageTexts();
    const size_t shown = journey.Messages().Texts().size();
    const bool boxShown = GetParam();
    if (!boxShown)
        journey.Messages().Push(IDNO);

    const std::string output = boxShown ? StartAgainWithABoxUp(other) : StartAgain(other);

    ASSERT_FALSE(output.empty() && boxShown) << "the second start did not end";
    EXPECT_EQ(Occurrences(output, Format(CVarcAppShell::kCannotOpenThere, other.c_str())), boxShown ? 2u : 0u)
        << output;
    if (boxShown)
    {
        EXPECT_EQ(journey.Document().GetPathName(), journey.StartedOn());
        EXPECT_TRUE(journey.Document().IsModified());
        return;
    }
    EXPECT_TRUE(journey.Settle([&] { return journey.Document().GetPathName() == other; })) << journey.MessageTexts();
    const std::vector<std::string> texts = journey.Messages().Texts();
    ASSERT_GT(texts.size(), shown);
    EXPECT_EQ(texts[shown], "Save changes to Sample.vrc?");
    EXPECT_TRUE(journey.Frame().isVisible());
}

INSTANTIATE_TEST_SUITE_P(FirstEditor, SecondStartWithADocument, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return std::string(info.param ? "ShowsABox" : "IsReady"); });

namespace
{

class SecondStartOnTheOpenDocument : public SecondStartSteps, public ::testing::Test
{
};

} // namespace

// A second start naming the document the running editor has open only
// brings that editor to the front: nothing is asked, and its unsaved work
// stays as it was.
TEST_F(SecondStartOnTheOpenDocument, RaisesTheRunningEditorAndChangesNothing)
{
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    ASSERT_TRUE(journey.AddPanel("DESK1", "KOR-32")) << journey.MessageTexts();
    const size_t shown = journey.Messages().Texts().size();

    const std::string output = StartAgain(journey.StartedOn());
    journey.Settle();

    EXPECT_EQ(output.find("VarcV4 is already running"), std::string::npos) << output;
    EXPECT_EQ(journey.Messages().Texts().size(), shown) << journey.MessageTexts();
    EXPECT_EQ(journey.Document().GetPathName(), journey.StartedOn());
    EXPECT_TRUE(journey.Document().IsModified());
    EXPECT_TRUE(journey.OverviewShows("DESK1"));
    EXPECT_TRUE(journey.Frame().isVisible());
}

namespace
{

// The sample installation in a root of the test's own, with work the last
// editor on it kept when it was stopped: the next start on it asks whether
// to revert before its window shows.
class StopAfterASecondStart : public ::testing::Test
{
public:
    StopAfterASecondStart()
    {
        setenv("VARC_ROOT", (dir.Path() / "root").c_str(), 1);
        UsePluginProgramFolder(dir.Path() / "program");
        if (MakeSample(installation))
            document = (installation / CSampleInstallation::kDocumentName).string();
    }

    ~StopAfterASecondStart() override
    {
        for (const pid_t editor : editors)
        {
            kill(editor, SIGKILL);
            waitpid(editor, nullptr, 0);
        }
        RestoreHome();
    }

    void KeepWork()
    {
        EditorJourney journey(document, {});
        ASSERT_EQ(journey.StartedOn(), document) << journey.MessageTexts();
        ASSERT_TRUE(journey.AddPanel("DESK1", "KOR-32")) << journey.MessageTexts();
        ASSERT_TRUE(journey.EndBySignal(SIGTERM));
    }

    // The program's own start as a user's desktop makes it, with the
    // test's home; its boxes are shown and answered on screen, or written
    // to its output as an unattended run does.
    pid_t Start(const std::vector<std::string>& words, const std::string& output, bool boxesToOutput)
    {
        UseTheTestsHome();
        if (boxesToOutput)
            setenv("VARC_MESSAGES_TO_STDERR", "1", 1);
        const pid_t editor =
            SpawnWithOutput(std::string(varc_build::kBinDir) + "/VarcV4", words, (dir.Path() / output).string());
        unsetenv("VARC_MESSAGES_TO_STDERR");
        if (editor > 0)
            editors.push_back(editor);
        return editor;
    }

    // Waits for the editor's end; false when it had not ended in time.
    bool Ended(pid_t editor, std::chrono::milliseconds limit)
    {
        const bool ended = WaitForCondition([editor] { return waitpid(editor, nullptr, WNOHANG) == editor; },
                                            static_cast<int>(limit.count()));
        if (ended)
            std::erase(editors, editor);
        return ended;
    }

    std::string Output(const std::string& name) const { return ReadWholeFile((dir.Path() / name).string()); }

    TestTempDir dir;
    fs::path installation = dir.Path() / "sample";
    std::string document;
    std::vector<pid_t> editors;

private:
    void UseTheTestsHome()
    {
        if (!savedHome_)
            savedHome_ = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
        setenv("HOME", (dir.Path() / "home").c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }

    void RestoreHome()
    {
        if (savedHome_)
            setenv("HOME", savedHome_->c_str(), 1);
    }

    std::optional<std::string> savedHome_;
};

} // namespace

// A second start while the first editor waits in its start's revert
// question hands over and ends, touching nothing of the first one's files;
// a stop then ends the first editor at once.
TEST_F(StopAfterASecondStart, EndsTheFirstEditorWithinThreeSeconds)
{
    constexpr std::chrono::milliseconds kPromptEnd{3000};
    constexpr std::chrono::milliseconds kStartLimit{60000};
    ASSERT_FALSE(document.empty());
    ASSERT_NO_FATAL_FAILURE(KeepWork());
    const pid_t first = Start({"VarcV4", document}, "first.out", false);
    ASSERT_GT(first, 0);
    // The document's lock is taken just before the revert question.
    ASSERT_TRUE(WaitForCondition([&] { return fs::exists(installation / CDocumentLock::kFileName); },
                                 static_cast<int>(kStartLimit.count())));

    const pid_t second = Start({"VarcV4"}, "second.out", true);
    ASSERT_GT(second, 0);
    ASSERT_TRUE(Ended(second, kStartLimit));
    EXPECT_EQ(Occurrences(Output("second.out"), CVarcAppShell::kAlreadyRunning), 2u) << Output("second.out");

    const auto signalled = std::chrono::steady_clock::now();
    kill(first, SIGTERM);
    EXPECT_TRUE(Ended(first, kPromptEnd + std::chrono::milliseconds(7000))) << Output("first.out");
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, kPromptEnd) << Output("first.out");
    EXPECT_EQ(Output("first.out").find("ReadNamedPipe"), std::string::npos) << Output("first.out");
}
