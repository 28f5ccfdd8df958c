#pragma once

#include "PipeLines.h"

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

// An editor process (the program's own start, in a test program of its
// own) driven through lines on its standard input: each command is
// answered with the message boxes it showed and "done ok" or "done fail".
// The process ends as the editor ends: by Exit, by a signal or killed.
class DrivenEditor
{
public:
    // A message box the editor showed.
    struct Box
    {
        unsigned type = 0;
        std::string text;
    };

    // Starts the editor on the document in the root; the answers (letters
    // Y, N, C and S for a stop signal while the box is up) go to the boxes
    // of its start.
    DrivenEditor(const std::string& program, const std::string& document, const std::string& root,
                 const std::string& startAnswers);
    ~DrivenEditor();
    DrivenEditor(const DrivenEditor&) = delete;
    DrivenEditor& operator=(const DrivenEditor&) = delete;

    // Whether the start ended with the editor running.
    bool Started() const { return started_; }
    // The boxes shown since the last look.
    std::vector<Box> TakeBoxes();
    // Sends the command and waits for its answer; false when the command
    // failed or the editor did not answer.
    bool Command(const std::string& line);
    // Sends the signal and waits until the process ends; false when it did
    // not end in time.
    bool EndBySignal(int signal);
    // Kills the process as kill -9 does, and waits until it is gone.
    void Kill();
    // Waits until the process ends by itself; false when it did not.
    bool WaitForEnd();
    bool Ended() const { return pid_ <= 0; }

private:
    // The next line of the editor's output; false at its end or when none
    // came in time.
    bool ReadLine(std::string& line, std::chrono::milliseconds wait);
    // False when the line is not a box's.
    bool NoteBox(const std::string& line);
    // Reads boxes up to the line that starts with the word.
    bool ReadUntil(const std::string& word, std::string& rest);

    pid_t pid_ = -1;
    int toEditor_ = -1;
    int fromEditor_ = -1;
    PipeLines output_;
    std::vector<Box> boxes_;
    bool started_ = false;
};
