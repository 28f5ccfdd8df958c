#pragma once

#include "MessageBox.h"

#include <deque>
#include <initializer_list>
#include <mutex>
#include <vector>

// Test responder: answers message boxes from a queue and records every
// call. Installs itself on construction and puts the previous responder
// back on destruction. When the queue is empty a box gets its first button,
// or goes on to the responder that unscripted boxes are passed to.
class ScriptedMessageBoxResponder : public IMessageBoxResponder
{
public:
    explicit ScriptedMessageBoxResponder(std::initializer_list<int> answers = {});
    ~ScriptedMessageBoxResponder() override;
    ScriptedMessageBoxResponder(const ScriptedMessageBoxResponder&) = delete;
    ScriptedMessageBoxResponder& operator=(const ScriptedMessageBoxResponder&) = delete;

    // An answer that sends the process a stop signal while the box is up,
    // and then answers as closing the box does (its Cancel, else No).
    static constexpr int kStopSignalArrives = -1;

    int Answer(const MessageBoxCall& call) override;

    void Push(int answer);
    // From now on a box without a queued answer is recorded and answered by
    // the responder (nullptr: its first button again).
    void PassUnscriptedTo(IMessageBoxResponder* responder);
    std::vector<MessageBoxCall> Calls() const;
    std::vector<std::string> Texts() const;
    size_t PendingAnswers() const;

private:
    mutable std::mutex mutex_;
    std::deque<int> answers_;
    std::vector<MessageBoxCall> calls_;
    IMessageBoxResponder* previous_;
    IMessageBoxResponder* unscripted_ = nullptr;
};
