/*
 * Plays the user in front of message boxes: each call is logged first, then answered from the
 * queue, by the fallback responder or with the first button. The mutex guards the log, the queue
 * and the fallback pointer, and is released before the fallback is called.
 */
#include "ScriptedMessageBoxResponder.h"

#include <signal.h>
#include <unistd.h>

namespace
{

// Boxes without a Cancel or No button, such as a plain OK box, get their first button.
int ClosingAnswerOf(unsigned type)
{
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    default:
        return FirstButtonOf(type);
    }
}

} // namespace

ScriptedMessageBoxResponder::ScriptedMessageBoxResponder(std::initializer_list<int> answers)
    : answers_(answers), previous_(SetMessageBoxResponder(this))
{
}

ScriptedMessageBoxResponder::~ScriptedMessageBoxResponder()
{
    SetMessageBoxResponder(previous_);
}

int ScriptedMessageBoxResponder::Answer(const MessageBoxCall& call)
{
    // A unique_lock, because the fallback path has to unlock before the function ends.
    std::unique_lock lock(mutex_);
    calls_.push_back(call);
    if (answers_.empty() && unscripted_ != nullptr)
    {
        // The responder may run an event loop in which more boxes come.
        IMessageBoxResponder* responder = unscripted_;
        lock.unlock();
        return responder->Answer(call);
    }
    if (answers_.empty())
        return FirstButtonOf(call.type);
    const int answer = answers_.front();
    answers_.pop_front();
    if (answer != kStopSignalArrives)
        return answer;
    // Sent before the answer is returned, so the caller is still inside its message box call.
    kill(getpid(), SIGTERM);
    return ClosingAnswerOf(call.type);
}

void ScriptedMessageBoxResponder::Push(int answer)
{
    std::lock_guard lock(mutex_);
    answers_.push_back(answer);
}

void ScriptedMessageBoxResponder::PassUnscriptedTo(IMessageBoxResponder* responder)
{
    std::lock_guard lock(mutex_);
    unscripted_ = responder;
}

std::vector<MessageBoxCall> ScriptedMessageBoxResponder::Calls() const
{
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> ScriptedMessageBoxResponder::Texts() const
{
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const MessageBoxCall& call : calls_)
        texts.push_back(call.text);
    return texts;
}

size_t ScriptedMessageBoxResponder::PendingAnswers() const
{
    std::lock_guard lock(mutex_);
    return answers_.size();
}
