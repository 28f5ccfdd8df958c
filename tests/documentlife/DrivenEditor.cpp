/*
 * Runs an editor as a child process and drives it over two pipes, one line per message. The
 * constructor spawns it and reads up to its "started" line; each Command then writes one line and
 * reads up to "done". Both go through ReadUntil, which records box lines on the way and sends back
 * what the answerer chose. When a signal was sent or the output stops, control passes to
 * WaitForEnd, which drains the remaining lines and reaps the child. A pid_ of -1 means there is no
 * process left to write to, signal or wait for.
 */
#include "DrivenEditor.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

extern char** environ;

namespace
{

// A start under the sanitizers on a busy machine takes seconds; an editor
// that hangs takes for ever.
constexpr std::chrono::milliseconds kAnswerWait{60000};
constexpr std::chrono::milliseconds kEndWait{10000};

std::string Unescaped(const std::string& text)
{
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at)
    {
        // The pair is consumed in one step, so an escaped backslash followed by n gives a
        // backslash and an n, not a new line. A lone backslash at the end of the text is kept.
        if (text[at] == '\\' && at + 1 < text.size())
        {
            ++at;
            plain += text[at] == 'n' ? '\n' : text[at];
            continue;
        }
        plain += text[at];
    }
    return plain;
}

// How the process ended, once it did; empty when it did not in time.
std::string WaitForExit(pid_t pid, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
            return "";
        // With no descriptors to watch, poll is just a 10 ms sleep between checks.
        poll(nullptr, 0, 10);
    }
    return WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                             : "signal " + std::to_string(WTERMSIG(status));
}

} // namespace

DrivenEditor::DrivenEditor(const std::string& program, const std::string& document, const std::string& root,
                           const Answerer& answerer)
{
    int input[2];
    int output[2];
    // Close-on-exec drops the child's original pipe ends, while the copies made by dup2 stay open.
    // Otherwise the editor would hold a write end of its own input and never see it end.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const std::string rootSetting = "VARC_ROOT=" + root;
    std::vector<std::string> environment{rootSetting};
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!std::string(*entry).starts_with("VARC_ROOT="))
            environment.emplace_back(*entry);
    // The pointers go into the strings, so they are taken only once the vector is complete:
    // growing it could move them.
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> words{program, document};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    // While this process held the write end open, reading would not reach the end of the output
    // after the editor exits.
    close(output[1]);
    toEditor_ = input[1];
    fromEditor_ = output[0];
    output_ = PipeLines(fromEditor_);
    // Without a process, start_ stays kSilent.
    if (pid_ > 0)
        start_ = ReadUntil("started", answerer);
}

DrivenEditor::~DrivenEditor()
{
    Kill();
    close(toEditor_);
    close(fromEditor_);
}

std::vector<DrivenEditor::Box> DrivenEditor::TakeBoxes()
{
    return std::exchange(boxes_, {});
}

DrivenEditor::Outcome DrivenEditor::Command(const std::string& line, const Answerer& answerer)
{
    const std::string sent = line + "\n";
    if (pid_ <= 0 || write(toEditor_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size()))
        return Outcome::kEnded;
    return ReadUntil("done", answerer);
}

void DrivenEditor::Signal(int signal)
{
    signalled_ = std::chrono::steady_clock::now();
    boxesBeforeSignal_ = boxes_.size();
    kill(pid_, signal);
}

bool DrivenEditor::EndBySignal(int signal)
{
    if (pid_ <= 0)
        return false;
    Signal(signal);
    return WaitForEnd();
}

void DrivenEditor::Kill()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    // Makes a later Kill, such as the destructor's, do nothing instead of signalling a pid that
    // was already reaped.
    pid_ = -1;
    howItEnded_ = "killed";
}

std::vector<DrivenEditor::Box> DrivenEditor::ShownDuringStop() const
{
    if (!signalled_)
        return {};
    // TakeBoxes may have emptied the list since the signal: with 2 noted before and 0 left, the
    // minimum is 0 and the range is empty.
    return {boxes_.begin() + static_cast<std::ptrdiff_t>(std::min(boxesBeforeSignal_, boxes_.size())), boxes_.end()};
}

// The time of a stop is taken when the editor says it closed: the
// sanitizers' checks at the process's end are not the editor's.
bool DrivenEditor::WaitForEnd()
{
    if (pid_ <= 0)
        return true;
    // Boxes are recorded here but not answered. The wait applies to each line, and the exit below
    // gets its own.
    for (std::string line; ReadLine(line, kEndWait);)
        if (!NoteBox(line) && line == "closed" && signalled_)
            stopTook_ =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *signalled_);
    howItEnded_ = WaitForExit(pid_, kEndWait);
    // pid_ is kept on a timeout, so Kill can still end and reap the process.
    if (howItEnded_.empty())
        return false;
    pid_ = -1;
    return true;
}

// "started 1" or "started 0", "done ok" or "done fail".
DrivenEditor::Outcome DrivenEditor::ReadUntil(const std::string& word, const Answerer& answerer)
{
    for (std::string line; ReadLine(line, kAnswerWait);)
    {
        if (NoteBox(line))
        {
            const Reply reply = answerer(boxes_.back());
            if (reply.signal != 0)
            {
                // The box on screen is already in boxes_, so ShownDuringStop leaves it out.
                Signal(reply.signal);
                return WaitForEnd() ? Outcome::kEnded : Outcome::kSilent;
            }
            const std::string answer = std::string("answer ") + reply.button + "\n";
            if (write(toEditor_, answer.data(), answer.size()) != static_cast<ssize_t>(answer.size()))
                return WaitForEnd() ? Outcome::kEnded : Outcome::kSilent;
            continue;
        }
        if (line.starts_with("listed "))
            listed_ = line.substr(7);
        // For the word "done", "done ok" gives kDone and "done fail" gives kFailed.
        if (line.starts_with(word + " "))
            return line.ends_with(" ok") || line.ends_with(" 1") ? Outcome::kDone : Outcome::kFailed;
    }
    return WaitForEnd() ? Outcome::kEnded : Outcome::kSilent;
}

// "box <type in hex> <text, new lines and backslashes escaped>"
bool DrivenEditor::NoteBox(const std::string& line)
{
    if (!line.starts_with("box "))
        return false;
    // The search starts after "box ". In "box 34 Sure?" it finds the space at 6, so the type is
    // 0x34 and the text starts at 7.
    const size_t textStart = line.find(' ', 4);
    boxes_.push_back({static_cast<unsigned>(std::strtoul(line.c_str() + 4, nullptr, 16)),
                      textStart == std::string::npos ? std::string() : Unescaped(line.substr(textStart + 1))});
    return true;
}

bool DrivenEditor::ReadLine(std::string& line, std::chrono::milliseconds wait)
{
    // End of output and a timeout both give false; callers tell them apart through WaitForEnd.
    return output_.Next(line, wait) == PipeLines::Result::kLine;
}
