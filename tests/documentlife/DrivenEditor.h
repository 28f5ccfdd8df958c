#pragma once

#include "PipeLines.h"

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// An editor process (the program's own start, in a test program of its
// own) driven through lines on its standard input. Each message box it
// shows is a real one, written out as it comes up: the test answers it
// with a button, or sends a signal while it is up. Each command ends with
// its answer, or with the end of the process (an Exit, a signal, a kill).
class DrivenEditor
{
public:
    // A message box the editor showed.
    struct Box
    {
        unsigned type = 0;
        std::string text;
    };

    // What the test does with a box that came up: clicks the button of that
    // letter (Y, N, C, O, R, A, I; D for the default button), or sends the
    // signal while the box is up.
    struct Reply
    {
        char button = 'D';
        int signal = 0;
    };
    using Answerer = std::function<Reply(const Box&)>;

    enum class Outcome
    {
        // The command, or the start, ended with the editor running.
        kDone,
        kFailed,
        // The process ended before the command answered.
        kEnded,
        // No answer in time.
        kSilent
    };

    // Starts the editor on the document in the root; the boxes of the start
    // go to the answerer.
    DrivenEditor(const std::string& program, const std::string& document, const std::string& root,
                 const Answerer& answerer);
    ~DrivenEditor();
    DrivenEditor(const DrivenEditor&) = delete;
    DrivenEditor& operator=(const DrivenEditor&) = delete;

    Outcome StartOutcome() const { return start_; }
    pid_t Pid() const { return pid_; }
    // What the last command said its file dialog listed ("listed" line).
    const std::string& Listed() const { return listed_; }
    // The boxes shown since the last look.
    std::vector<Box> TakeBoxes();
    // Sends the command and waits for its answer; its boxes go to the
    // answerer.
    Outcome Command(const std::string& line, const Answerer& answerer);
    // Sends the signal and waits until the process ends; false when it did
    // not end in time.
    bool EndBySignal(int signal);
    // How long the editor took to close after a signal; 0 when it ended
    // without one.
    std::chrono::milliseconds StopTook() const { return stopTook_; }
    // Kills the process as kill -9 does, and waits until it is gone.
    void Kill();
    // Waits until the process ends by itself; false when it did not.
    bool WaitForEnd();
    bool Ended() const { return pid_ <= 0; }
    // How the process ended: "exit code N" or "signal N" (empty while it
    // runs).
    const std::string& HowItEnded() const { return howItEnded_; }
    // The boxes that came up after the last signal, while the editor
    // stopped.
    std::vector<Box> ShownDuringStop() const;

private:
    // The next line of the editor's output; false at its end or when none
    // came in time.
    bool ReadLine(std::string& line, std::chrono::milliseconds wait);
    // False when the line is not a box's.
    bool NoteBox(const std::string& line);
    // Answers boxes up to the line that starts with the word.
    Outcome ReadUntil(const std::string& word, const Answerer& answerer);
    void Signal(int signal);

    pid_t pid_ = -1;
    int toEditor_ = -1;
    int fromEditor_ = -1;
    PipeLines output_;
    std::vector<Box> boxes_;
    std::string listed_;
    Outcome start_ = Outcome::kSilent;
    std::optional<std::chrono::steady_clock::time_point> signalled_;
    // The boxes noted before the last signal.
    size_t boxesBeforeSignal_ = 0;
    std::string howItEnded_;
    std::chrono::milliseconds stopTook_{0};
};
