#pragma once

#include "DialogService.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

// Test dialog service: answers each call from the answers queued for its
// record type and records a copy of every record as it was passed in.
// Installs itself on construction and puts the previous service back on
// destruction. A call without a queued answer is cancelled (IDCANCEL).
class ScriptedDialogResponder : public IDialogService
{
public:
    ScriptedDialogResponder();
    ~ScriptedDialogResponder() override;
    ScriptedDialogResponder(const ScriptedDialogResponder&) = delete;
    ScriptedDialogResponder& operator=(const ScriptedDialogResponder&) = delete;

    // The next call with this record type gets the answer: it may fill the
    // record's outputs and returns the result code.
    template <class Args>
    void Answer(std::function<int(Args& args)> answer)
    {
        Queue(typeid(Args), [answer = std::move(answer)](void* args) { return answer(*static_cast<Args*>(args)); });
    }
    template <class Args>
    void Answer(int code)
    {
        Answer<Args>([code](Args&) { return code; });
    }

    // The records of this type in call order, as the callers passed them.
    template <class Args>
    std::vector<Args> Calls() const
    {
        std::vector<Args> calls;
        for (const auto& [type, args] : Recorded())
            if (type == typeid(Args))
                calls.push_back(*static_cast<const Args*>(args.get()));
        return calls;
    }
    size_t CallCount() const;
    size_t PendingAnswers() const;

    int Run(const DialogCall& call) override;

private:
    using Answerer = std::function<int(void* args)>;
    using Record = std::pair<std::type_index, std::shared_ptr<const void>>;

    void Queue(const std::type_info& type, Answerer answer);
    std::vector<Record> Recorded() const;

    mutable std::mutex mutex_;
    std::map<std::type_index, std::deque<Answerer>> answers_;
    std::vector<Record> calls_;
    IDialogService* previous_;
};
