#include "RandomInputRun.h"

#include "CSampleInstallation.h"
#include "EditorUnderInput.h"
#include "PluginProgramFolder.h"
#include "ProgramFolder.h"
#include "TestFiles.h"
#include "VarcBuildPaths.h"

#include <signal.h>

#include <array>
#include <cstdlib>
#include <filesystem>

namespace
{

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr size_t kStepsShown = 50;
// A start under the sanitizers on a busy machine takes seconds, the leak
// check at a process's exit a few more; a main loop that runs gives a step
// at least every 120 ms.
constexpr milliseconds kStartWait{120000};
constexpr milliseconds kStallWait{10000};
constexpr milliseconds kStopWait{3000};
constexpr milliseconds kExitWait{20000};
// Answers to the start's questions may end a start; the installation's
// state must not end every start.
constexpr int kFailedStartsInARow = 5;
constexpr int kShortestLifeS = 10;
constexpr int kLongestLifeS = 60;

// What the sanitizers, Qt and the C library write when something broke.
constexpr std::array<const char*, 8> kBrokenMarkers{"ERROR: AddressSanitizer",
                                                    "ERROR: LeakSanitizer",
                                                    "runtime error:",
                                                    "ThreadSanitizer",
                                                    "ASSERT:",
                                                    "ASSERT failure",
                                                    "Assertion",
                                                    "terminate called"};

// The part of the error output from the first sign of breakage on; empty
// when there is none.
std::string BrokenPart(const std::string& errors)
{
    size_t first = std::string::npos;
    for (const char* marker : kBrokenMarkers)
        first = std::min(first, errors.find(marker));
    if (first == std::string::npos)
        return std::string();
    const size_t lineStart = errors.rfind('\n', first);
    return errors.substr(lineStart == std::string::npos ? 0 : lineStart + 1, 12000);
}

// The folders, files and links under `from`; the editors' sockets (a copy
// of which fails) are passed over.
void CopyFilesAndFolders(const fs::path& from, const fs::path& to, std::error_code& error)
{
    fs::create_directories(to, error);
    for (auto entry = fs::recursive_directory_iterator(from, error); !error && entry != fs::end(entry);
         entry.increment(error))
    {
        const fs::path target = to / entry->path().lexically_relative(from);
        if (entry->is_symlink(error))
            fs::copy_symlink(entry->path(), target, error);
        else if (entry->is_directory(error))
            fs::create_directories(target, error);
        else if (entry->is_regular_file(error))
            fs::copy_file(entry->path(), target, error);
    }
}

// The editor writes a failure on one line, each line break as a backslash
// and "n".
std::string LineBreaksOf(const std::string& line)
{
    std::string text;
    for (size_t at = 0; at < line.size(); ++at)
    {
        const bool lineBreak = line[at] == '\\' && at + 1 < line.size() && line[at + 1] == 'n';
        text += lineBreak ? '\n' : line[at];
        at += lineBreak ? 1 : 0;
    }
    return text;
}

std::string LastLines(const std::string& text, int count)
{
    size_t at = text.size();
    for (int line = 0; line <= count && at != std::string::npos && at > 0; ++line)
        at = text.rfind('\n', at - 1);
    return at == std::string::npos ? text : text.substr(at + 1);
}

} // namespace

RandomInputRun::RandomInputRun(unsigned long long seed, seconds length)
    : seed_(seed), length_(length), random_(seed),
      afterLife_(dir_.Path() / "installation", dir_.Path() / "root", dir_.Path() / "scratch")
{
    const fs::path root = dir_.Path() / "root";
    const fs::path installation = dir_.Path() / "installation";
    fs::create_directories(root);
    fs::create_directories(dir_.Path() / "tmp");
    // The editors' own temporary folders go with the run's.
    setenv("TMPDIR", (dir_.Path() / "tmp").c_str(), 1);
    setenv("VARC_ROOT", root.c_str(), 1);
    UsePluginProgramFolder(dir_.Path() / "program");
    desktop_.Install("xdg-open");
    const std::string text = ReadWholeFile(std::string(varc_build::kSourceDir) + "/data/sample/controller.txt");
    if (CSampleInstallation::Make(installation.string(), text))
        document_ = (installation / CSampleInstallation::kDocumentName).string();
    ProgramFolder::Override("");
    // The installation was made here, not by an editor that holds it.
    fs::remove(installation / "varc.lock");
}

std::string RandomInputRun::Run()
{
    if (document_.empty())
        return "the sample installation could not be made";
    end_ = std::chrono::steady_clock::now() + length_;
    while (std::chrono::steady_clock::now() < end_)
    {
        const std::string failure = Life();
        if (!failure.empty())
            return failure + KeepFiles();
    }
    return std::string();
}

// The installation, the root and the editors' folders as the failure left
// them, copied where VARC_RANDOM_KEEP names (the long form's log folder):
// a document the run broke can be looked at after the run.
std::string RandomInputRun::KeepFiles() const
{
    const char* keep = std::getenv("VARC_RANDOM_KEEP");
    if (keep == nullptr)
        return std::string();
    std::error_code error;
    fs::remove_all(keep, error);
    CopyFilesAndFolders(dir_.Path(), keep, error);
    return error ? "\nthe run's files could not be kept in " + std::string(keep) + ": " + error.message()
                 : "\nthe run's files are kept in " + std::string(keep);
}

std::string RandomInputRun::Summary() const
{
    return "seed " + std::to_string(seed_) + ": " + std::to_string(lives_) + " editor starts, " +
           std::to_string(stops_) + " stop signals, " + std::to_string(steps_) + " steps in " +
           std::to_string(length_.count()) + " s, the slowest stop " + std::to_string(slowestStop_.count()) + " ms";
}

std::string RandomInputRun::Life()
{
    ++lives_;
    const fs::path folder = dir_.Path() / ("life" + std::to_string(lives_));
    fs::create_directories(folder);
    const unsigned long long seed = random_();
    std::string answers;
    for (int box = 0; box < 3; ++box)
        answers += "YNC"[random_() % 3];
    Note("start " + std::to_string(lives_) + " with seed " + std::to_string(seed) + ", answers " + answers +
         " to the start's boxes");
    told_.clear();
    changedAfter_.clear();
    lastStep_ = "the start";
    stopped_ = false;
    afterLife_.Begin();
    EditorUnderInput editor(document_, seed, answers, (dir_.Path() / "root").string(), folder);
    if (!editor.Spawned())
        return "the editor's program " + std::string(varc_build::kTestBinDir) +
               "/RandomInputEditor could not be started";
    bool started = false;
    std::string failure = AwaitStart(editor, started);
    if (failure.empty() && started)
        failure = RunUntilStop(editor);
    if (failure.empty() && !editor.Ended())
        failure = AwaitEnd(editor, kExitWait, "the editor did not end after its main loop had ended");
    if (failure.empty())
        failure = CheckEnd(editor);
    if (failure.empty())
        failure = CheckFolder(editor, started);
    if (failure.empty())
        fs::remove_all(folder);
    return failure;
}

std::string RandomInputRun::AwaitStart(EditorUnderInput& editor, bool& started)
{
    std::string line;
    for (;;)
    {
        const PipeLines::Result output = editor.NextLine(line, kStartWait);
        if (output == PipeLines::Result::kQuiet)
            return Failure("the start did not end within 120 s", editor, editor.Stacks());
        if (output == PipeLines::Result::kClosed)
            return AwaitEnd(editor, kExitWait, "the editor did not end after its output had closed");
        if (line.starts_with("started "))
        {
            started = line == "started 1";
            failedStarts_ = started ? 0 : failedStarts_ + 1;
            if (failedStarts_ == kFailedStartsInARow)
                return Failure("the editor did not start " + std::to_string(kFailedStartsInARow) + " times in a row",
                               editor, std::string());
            if (!started)
                Note("the start ended without the main window");
            return std::string();
        }
        const std::string failure = Take(line, editor);
        if (!failure.empty())
            return failure;
    }
}

// Steps until the editor ends itself or its random while is over, then a
// stop signal.
std::string RandomInputRun::RunUntilStop(EditorUnderInput& editor)
{
    const auto stopAt =
        std::min(end_, std::chrono::steady_clock::now() +
                           seconds(kShortestLifeS + static_cast<int>(random_() % (kLongestLifeS - kShortestLifeS))));
    std::string line;
    for (;;)
    {
        const auto now = std::chrono::steady_clock::now();
        if (now >= stopAt)
            return StopBySignal(editor);
        const milliseconds wait = std::min(kStallWait, std::chrono::duration_cast<milliseconds>(stopAt - now));
        const PipeLines::Result output = editor.NextLine(line, wait);
        if (output == PipeLines::Result::kClosed)
            return AwaitEnd(editor, kExitWait, "the editor did not end after its output had closed");
        if (output == PipeLines::Result::kQuiet && wait == kStallWait)
            return Failure("no input step for 10 s: the event loop stalled", editor, editor.Stacks());
        if (output == PipeLines::Result::kLine)
        {
            const std::string failure = Take(line, editor);
            if (!failure.empty() || line == "ended")
                return failure.empty() ? AwaitClosed(editor) : failure;
        }
    }
}

// The main loop ended by the editor's own File > Exit.
std::string RandomInputRun::AwaitClosed(EditorUnderInput& editor)
{
    std::string line;
    for (;;)
    {
        const PipeLines::Result output = editor.NextLine(line, kExitWait);
        if (output == PipeLines::Result::kQuiet)
            return Failure("the editor did not close within 20 s of the end of its main loop", editor, editor.Stacks());
        if (output == PipeLines::Result::kClosed || line == "closed")
            return AwaitEnd(editor, kExitWait, "the process did not end after the editor had closed");
        const std::string failure = Take(line, editor);
        if (!failure.empty())
            return failure;
    }
}

// The stop ends when the editor has closed all it had open; the process's
// exit after it runs the sanitizers' leak check, which takes its own time.
std::string RandomInputRun::StopBySignal(EditorUnderInput& editor)
{
    static constexpr std::array<int, 3> kStops{SIGTERM, SIGHUP, SIGINT};
    const int signal = kStops[random_() % kStops.size()];
    ++stops_;
    stopped_ = true;
    Note("stop signal " + std::to_string(signal));
    editor.Signal(signal);
    const auto signalled = std::chrono::steady_clock::now();
    const auto deadline = signalled + kStopWait;
    std::string line;
    for (;;)
    {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        const PipeLines::Result output = editor.NextLine(line, std::max(milliseconds(0), left));
        if (output == PipeLines::Result::kQuiet)
        {
            const auto held = std::chrono::steady_clock::now();
            const std::string stacks = editor.Stacks();
            return Failure("the editor did not end within 3 s of the stop signal" +
                               CloseTime(editor, signalled, std::chrono::steady_clock::now() - held),
                           editor, stacks);
        }
        if (output == PipeLines::Result::kClosed || line == "closed")
        {
            slowestStop_ = std::max(
                slowestStop_, std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - signalled));
            return AwaitEnd(editor, kExitWait, "the process did not end after the editor had closed");
        }
        const std::string failure = Take(line, editor);
        if (!failure.empty())
            return failure;
    }
}

// How long the editor took to close after all, for a failure report: a slow
// stop and one that never ends are different faults. The time it was held
// still while its stacks were taken does not count.
std::string RandomInputRun::CloseTime(EditorUnderInput& editor, std::chrono::steady_clock::time_point signalled,
                                      std::chrono::steady_clock::duration held)
{
    std::string line;
    while (editor.NextLine(line, kExitWait) == PipeLines::Result::kLine)
        if (line == "closed")
            return " (it closed " +
                   std::to_string(
                       std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - signalled - held)
                           .count()) +
                   " ms after the signal, not counting the " +
                   std::to_string(std::chrono::duration_cast<milliseconds>(held).count()) +
                   " ms it was held for its stacks)";
    return " (it had not closed 20 s later)";
}

std::string RandomInputRun::AwaitEnd(EditorUnderInput& editor, milliseconds wait, const std::string& what)
{
    if (editor.WaitForEnd(wait))
        return std::string();
    return Failure(what, editor, editor.Stacks());
}

std::string RandomInputRun::Take(const std::string& line, EditorUnderInput& editor)
{
    if (line.starts_with("fail "))
        return Failure(LineBreaksOf(line.substr(5)), editor, std::string());
    if (line.starts_with("document "))
    {
        const bool wasChanged = InstallationAfterLife::Told::Of(told_).changed;
        told_ = line.substr(9);
        Note("the document: " + told_);
        if (!wasChanged && InstallationAfterLife::Told::Of(told_).changed)
            changedAfter_ = lastStep_;
    }
    if (line.starts_with("step "))
    {
        ++steps_;
        lastStep_ = line.substr(5);
        Note(lastStep_);
    }
    else if (line.starts_with("box "))
    {
        Note("the start asked: " + line.substr(4));
    }
    else if (line == "ended" || line == "closed")
    {
        Note(line == "ended" ? "the main loop ended" : "the editor closed");
    }
    return std::string();
}

std::string RandomInputRun::CheckEnd(const EditorUnderInput& editor) const
{
    const std::string broken = BrokenPart(editor.ErrorOutput());
    if (!broken.empty())
        return Failure("the editor reported on its error output:\n" + broken, editor, std::string());
    if (!editor.EndedWell())
        return Failure("the editor ended with " + editor.HowItEnded() + "; its last error output:\n" +
                           LastLines(editor.ErrorOutput(), 40),
                       editor, std::string());
    return std::string();
}

std::string RandomInputRun::CheckFolder(const EditorUnderInput& editor, bool started) const
{
    using Ending = InstallationAfterLife::Ending;
    const Ending ending = !started ? Ending::kNoStart : stopped_ ? Ending::kStopped : Ending::kClosed;
    const std::string broken = afterLife_.Broken(ending, InstallationAfterLife::Told::Of(told_));
    return broken.empty() ? std::string() : Failure(broken, editor, std::string());
}

std::string RandomInputRun::Failure(const std::string& what, const EditorUnderInput& editor,
                                    const std::string& stacks) const
{
    std::string report = "random input, seed " + std::to_string(seed_) + ", editor start " + std::to_string(lives_) +
                         ": " + what + "\nthe last steps:\n";
    for (const std::string& step : lastSteps_)
        report += "  " + step + "\n";
    if (!changedAfter_.empty())
        report += "the document was last told changed after step " + changedAfter_ + "\n";
    if (!stacks.empty())
        report += "the editor's threads:\n" + stacks;
    const std::string broken = BrokenPart(editor.ErrorOutput());
    if (what.find("error output") == std::string::npos)
        report += "its error output:\n" + (broken.empty() ? LastLines(editor.ErrorOutput(), 30) : broken);
    return report;
}

void RandomInputRun::Note(const std::string& step)
{
    lastSteps_.push_back(step);
    if (lastSteps_.size() > kStepsShown)
        lastSteps_.pop_front();
}
