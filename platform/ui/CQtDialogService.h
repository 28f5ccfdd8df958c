#pragma once

#include "DialogService.h"

#include <functional>
#include <map>
#include <mutex>
#include <typeindex>

// Runs the dialogs that non-GUI code asks for, on the GUI thread. Each
// argument record type is bound to one runner that builds the dialog from
// the record, runs it modally and writes its outputs back. Safe from any
// thread: a worker waits until the dialog has ended, or, once the
// program's main loop has ended, gets Cancel at once. The GUI program
// installs one and lets each gui folder install its runners.
class CQtDialogService : public IDialogService
{
public:
    CQtDialogService();
    ~CQtDialogService() override;
    CQtDialogService(const CQtDialogService&) = delete;
    CQtDialogService& operator=(const CQtDialogService&) = delete;

    // A second runner for the same record type is a programming error:
    // std::logic_error.
    template <class Args>
    void Install(std::function<int(Args& args)> runner)
    {
        InstallRunner(typeid(Args),
                      [runner = std::move(runner)](void* args) { return runner(*static_cast<Args*>(args)); });
    }

    // A record type without a runner is cancelled (IDCANCEL).
    int Run(const DialogCall& call) override;

private:
    using Runner = std::function<int(void* args)>;

    void InstallRunner(const std::type_info& type, Runner runner);
    Runner RunnerFor(const std::type_info& type) const;

    mutable std::mutex mutex_;
    std::map<std::type_index, Runner> runners_;
    IDialogService* previous_;
};
