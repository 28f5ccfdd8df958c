#pragma once

#include "InstallationAfterLife.h"
#include "StandInDesktop.h"
#include "TestTempDir.h"

#include <chrono>
#include <deque>
#include <random>
#include <string>

class EditorUnderInput;

// The editor under random user input from a seed for a given time, on a
// fresh sample installation: one editor process after another on it, each
// given its own seed's input (see RandomUser), ended by a stop signal after
// a random while or by its own File > Exit, and started again. It fails on
// a crash, a sanitizer report or an assertion, a main loop that gave no
// input step for 10 s, a window off the screen, a stop signal after which
// the editor had not closed all it had open within 3 s, a document that
// says nothing is unsaved while its store is not the saved generation, a
// change made by a file a command must refuse (see RandomUser), and a
// folder that breaks the rule of a document's life after an editor's life
// (see InstallationAfterLife).
class RandomInputRun
{
public:
    RandomInputRun(unsigned long long seed, std::chrono::seconds length);

    // Runs until the time is up or the first failure; the failure with the
    // seed and the last 50 steps, empty when the editor held.
    std::string Run();
    // What the run did, for the log.
    std::string Summary() const;

private:
    std::string Life();
    std::string AwaitStart(EditorUnderInput& editor, bool& started);
    std::string RunUntilStop(EditorUnderInput& editor);
    std::string StopBySignal(EditorUnderInput& editor);
    std::string AwaitClosed(EditorUnderInput& editor);
    std::string CloseTime(EditorUnderInput& editor, std::chrono::steady_clock::time_point signalled,
                          std::chrono::steady_clock::duration held);
    std::string AwaitEnd(EditorUnderInput& editor, std::chrono::milliseconds wait, const std::string& what);
    // The line's failure, else an empty text.
    std::string Take(const std::string& line, EditorUnderInput& editor);
    std::string CheckEnd(const EditorUnderInput& editor) const;
    std::string CheckFolder(const EditorUnderInput& editor, bool started) const;
    std::string Failure(const std::string& what, const EditorUnderInput& editor, const std::string& stacks) const;
    std::string KeepFiles() const;
    void Note(const std::string& step);

    unsigned long long seed_;
    std::chrono::seconds length_;
    std::chrono::steady_clock::time_point end_;
    std::mt19937_64 random_;
    TestTempDir dir_;
    InstallationAfterLife afterLife_;
    // File > Text Editor starts the desktop's opener: one that opens nothing.
    StandInDesktop desktop_{dir_.Path() / "desktop", StandInDesktop::OtherPrograms::foundAfter};
    std::string document_;
    // How the editor last told its document, and whether its life ended by
    // a stop signal.
    std::string told_;
    // The step after which the editor last told its document changed, to
    // find the command that changed it when a check finds no change.
    std::string changedAfter_;
    std::string lastStep_;
    bool stopped_ = false;
    std::deque<std::string> lastSteps_;
    int lives_ = 0;
    int stops_ = 0;
    int failedStarts_ = 0;
    long long steps_ = 0;
    // The longest a stop signal took to close the editor, to see how near
    // the held stops came to the limit.
    std::chrono::milliseconds slowestStop_{0};
};
