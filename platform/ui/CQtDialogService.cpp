#include "CQtDialogService.h"

#include "GuiThread.h"

CQtDialogService::CQtDialogService() : previous_(SetDialogService(this)) {}

CQtDialogService::~CQtDialogService()
{
    SetDialogService(previous_);
}

void CQtDialogService::Register(int dialogId, Runner runner)
{
    std::lock_guard<std::mutex> lock(mutex_);
    runners_[dialogId] = std::move(runner);
}

DialogResult CQtDialogService::Run(const DialogRequest& request)
{
    Runner runner = RunnerFor(request.dialogId);
    if (!runner)
        return DialogResult{-1, {}};
    return CallOnGuiThread([&runner, &request] { return runner(request); });
}

CQtDialogService::Runner CQtDialogService::RunnerFor(int dialogId) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = runners_.find(dialogId);
    return found == runners_.end() ? Runner() : found->second;
}
