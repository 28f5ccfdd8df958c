/*
 * Plays queued dialog results in order, one for each request, with one mutex guarding both the
 * queue and the record of requests.
 */
#include "ScriptedDialogService.h"

#include "MessageBox.h"

ScriptedDialogService::ScriptedDialogService(std::initializer_list<DialogResult> results)
    : results_(results), previous_(SetDialogService(this))
{
}

ScriptedDialogService::~ScriptedDialogService()
{
    // Nested services must end in reverse order, or a destroyed one is installed again.
    SetDialogService(previous_);
}

DialogResult ScriptedDialogService::Run(const DialogRequest& request)
{
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    if (results_.empty())
        return DialogResult{IDCANCEL, {}};
    DialogResult result = std::move(results_.front());
    results_.pop_front();
    return result;
}

void ScriptedDialogService::Push(DialogResult result)
{
    std::lock_guard lock(mutex_);
    results_.push_back(std::move(result));
}

std::vector<DialogRequest> ScriptedDialogService::Requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t ScriptedDialogService::PendingResults() const
{
    std::lock_guard lock(mutex_);
    return results_.size();
}
