/*
 * Serves as the installed dialog service for as long as it lives, then puts the previous one back.
 * Run picks the runner registered for the call's type and has it carried out through
 * CallOnGuiThread.
 */
#include "CQtDialogService.h"

#include "GuiThread.h"
#include "MessageBox.h"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

CQtDialogService::CQtDialogService() : previous_(SetDialogService(this)) {}

CQtDialogService::~CQtDialogService()
{
    SetDialogService(previous_);
}

void CQtDialogService::InstallRunner(const std::type_info& type, Runner runner)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // emplace keeps an existing runner, so a second one for the same type throws and changes
    // nothing.
    if (!runners_.emplace(type, std::move(runner)).second)
        throw std::logic_error(std::string("a dialog runner is installed already for ") + type.name());
}

int CQtDialogService::Run(const DialogCall& call)
{
    // A copy, so the mutex is free while the dialog is open and a runner may itself call Run.
    Runner runner = RunnerFor(call.type);
    if (!runner)
        return IDCANCEL;
    if (const std::optional<int> result = CallOnGuiThread([&runner, &call] { return runner(call.args); }))
        return *result;
    std::fprintf(stderr, "A dialog was cancelled unshown: the program is ending.\n");
    return IDCANCEL;
}

CQtDialogService::Runner CQtDialogService::RunnerFor(const std::type_info& type) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = runners_.find(type);
    return found == runners_.end() ? Runner() : found->second;
}
