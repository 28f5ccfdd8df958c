/*
 * Starts the editor as a child process, reads its output through a pipe and collects its exit
 * status. The methods share pid_: it is positive while the process has not been collected and -1
 * afterwards, and signals are sent only while it is positive. WaitForEnd fills status_, so how the
 * process ended can be asked only after it has returned true.
 */
#include "EditorUnderInput.h"

#include "TestFiles.h"
#include "VarcBuildPaths.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <vector>

extern char** environ;

namespace
{

std::vector<std::string> EnvironmentWithRoot(const std::string& root)
{
    // The root comes first and an inherited VARC_ROOT is left out, so the editor finds exactly one
    // value.
    std::vector<std::string> environment{"VARC_ROOT=" + root};
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!std::string(*entry).starts_with("VARC_ROOT="))
            environment.emplace_back(*entry);
    return environment;
}

// The pointers lead into the strings, so words must stay alive and unchanged while they are used.
// The closing null marks the end for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

EditorUnderInput::EditorUnderInput(const std::string& document, unsigned long long seed,
                                   const std::string& startAnswers, const std::string& root,
                                   const std::filesystem::path& folder)
    : errorFile_(folder / "stderr.txt")
{
    int output[2];
    // Both ends close when the editor starts; only the copy made on its standard output stays
    // open.
    if (pipe2(output, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The actions run in the order they were added, so the error file's path is resolved before
    // the folder changes.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const std::string program = std::string(varc_build::kTestBinDir) + "/RandomInputEditor";
    std::vector<std::string> words{program, document, std::to_string(seed), startAnswers.empty() ? "-" : startAnswers};
    std::vector<std::string> environment = EnvironmentWithRoot(root);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, Pointers(words).data(), Pointers(environment).data()) !=
        0)
        pid_ = -1;
    spawned_ = pid_ > 0;
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end, the reader would see no end of output after the
    // editor had gone.
    close(output[1]);
    fromEditor_ = output[0];
    output_ = PipeLines(fromEditor_);
}

EditorUnderInput::~EditorUnderInput()
{
    if (pid_ > 0)
    {
        // SIGKILL cannot be ignored, so the wait that collects the process comes to an end.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(fromEditor_);
}

PipeLines::Result EditorUnderInput::NextLine(std::string& line, std::chrono::milliseconds wait)
{
    return output_.Next(line, wait);
}

void EditorUnderInput::Signal(int signal)
{
    if (pid_ > 0)
        kill(pid_, signal);
}

bool EditorUnderInput::WaitForEnd(std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (pid_ > 0)
    {
        const pid_t ended = waitpid(pid_, &status_, WNOHANG);
        if (ended == pid_)
        {
            // A collected process id may be given to another process, so it is forgotten at once.
            pid_ = -1;
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // With no descriptors to watch, poll is just a pause of 10 ms between two checks.
        poll(nullptr, 0, 10);
    }
    return true;
}

bool EditorUnderInput::EndedWell() const
{
    return pid_ <= 0 && WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
}

std::string EditorUnderInput::HowItEnded() const
{
    if (pid_ > 0)
        return "still running";
    if (WIFSIGNALED(status_))
        return "signal " + std::to_string(WTERMSIG(status_));
    return "status " + std::to_string(WEXITSTATUS(status_));
}

std::string EditorUnderInput::Stacks() const
{
    if (pid_ <= 0)
        return std::string();
    // Held where it is: the debugger takes seconds to attach, in which a
    // slow process would go on.
    kill(pid_, SIGSTOP);
    // At most 30 frames are taken for each thread, and grep keeps only thread headings and frames.
    const std::string command = "gdb -p " + std::to_string(pid_) +
                                " -batch -nx -ex 'thread apply all bt 30' 2>/dev/null | grep -E '^(Thread|#)'";
    std::string stacks;
    if (FILE* gdb = popen(command.c_str(), "r"))
    {
        std::array<char, 4096> buffer;
        for (size_t got; (got = fread(buffer.data(), 1, buffer.size(), gdb)) > 0;)
            stacks.append(buffer.data(), got);
        pclose(gdb);
    }
    // Sent even when the debugger could not be started, or the process would stay stopped.
    kill(pid_, SIGCONT);
    return stacks;
}

std::string EditorUnderInput::ErrorOutput() const
{
    return ReadWholeFile(errorFile_.string());
}
