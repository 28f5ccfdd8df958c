#pragma once

#include "PipeLines.h"

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

// One process of the editor under random input (RandomInputEditor), in the
// root that VARC_ROOT names for it: its standard output read line by line,
// its error output kept in a file of the folder it works in.
class EditorUnderInput
{
public:
    EditorUnderInput(const std::string& document, unsigned long long seed, const std::string& startAnswers,
                     const std::string& root, const std::filesystem::path& folder);
    ~EditorUnderInput();
    EditorUnderInput(const EditorUnderInput&) = delete;
    EditorUnderInput& operator=(const EditorUnderInput&) = delete;

    // The next line of its standard output; kClosed once the process has
    // ended or is ending.
    PipeLines::Result NextLine(std::string& line, std::chrono::milliseconds wait);

    void Signal(int signal);
    // Waits until the process has ended; false when it had not within the
    // wait.
    bool WaitForEnd(std::chrono::milliseconds wait);
    // Whether the program could be started at all.
    bool Spawned() const { return spawned_; }
    bool Ended() const { return pid_ <= 0; }
    // Whether it ended by itself with status 0.
    bool EndedWell() const;
    // How it ended: "status N" or "signal N".
    std::string HowItEnded() const;
    // The stacks of all its threads, as the debugger shows them at once.
    std::string Stacks() const;
    // What it wrote on its error output.
    std::string ErrorOutput() const;

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool spawned_ = false;
    int fromEditor_ = -1;
    PipeLines output_;
    std::filesystem::path errorFile_;
};
