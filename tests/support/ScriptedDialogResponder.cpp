/*
 * Puts itself in as the dialog service and serves each Run from a queue kept per record type,
 * first in, first out. Run stores a copy of the record before an answer can write outputs into it.
 * The mutex guards both queues and log.
 */
#include "ScriptedDialogResponder.h"

#include "MessageBox.h"

ScriptedDialogResponder::ScriptedDialogResponder() : previous_(SetDialogService(this)) {}

ScriptedDialogResponder::~ScriptedDialogResponder()
{
    SetDialogService(previous_);
}

int ScriptedDialogResponder::Run(const DialogCall& call)
{
    // Moved out under the lock but called after it, so an answer may itself open a dialog or queue
    // further answers without a deadlock.
    Answerer answer;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.emplace_back(call.type, call.copyArgs(call.args));
        auto queued = answers_.find(call.type);
        if (queued == answers_.end() || queued->second.empty())
            return IDCANCEL;
        answer = std::move(queued->second.front());
        queued->second.pop_front();
    }
    return answer(call.args);
}

size_t ScriptedDialogResponder::CallCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_.size();
}

size_t ScriptedDialogResponder::PendingAnswers() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    size_t pending = 0;
    for (const auto& [type, queue] : answers_)
        pending += queue.size();
    return pending;
}

void ScriptedDialogResponder::Queue(const std::type_info& type, Answerer answer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[type].push_back(std::move(answer));
}

std::vector<ScriptedDialogResponder::Record> ScriptedDialogResponder::Recorded() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}
