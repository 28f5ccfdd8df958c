#pragma once

#include "DialogService.h"

#include <deque>
#include <initializer_list>
#include <mutex>
#include <vector>

// Test dialog service: returns results from a queue and records every
// request. Installs itself on construction and puts the previous service
// back on destruction. When the queue is empty a dialog is cancelled.
class ScriptedDialogService : public IDialogService
{
public:
    explicit ScriptedDialogService(std::initializer_list<DialogResult> results = {});
    ~ScriptedDialogService() override;
    ScriptedDialogService(const ScriptedDialogService&) = delete;
    ScriptedDialogService& operator=(const ScriptedDialogService&) = delete;

    DialogResult Run(const DialogRequest& request) override;

    void Push(DialogResult result);
    std::vector<DialogRequest> Requests() const;
    size_t PendingResults() const;

private:
    mutable std::mutex mutex_;
    std::deque<DialogResult> results_;
    std::vector<DialogRequest> requests_;
    IDialogService* previous_;
};
