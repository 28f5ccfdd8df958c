#pragma once

#include "DialogService.h"

#include <functional>
#include <map>
#include <mutex>

// Runs the dialogs that non-GUI code asks for, on the GUI thread. Each
// dialog id is bound to a function that builds the dialog from the request's
// inputs, runs it modally and collects its outputs. Safe from any thread: a
// worker waits until the dialog has ended. The GUI program installs one.
class CQtDialogService : public IDialogService
{
public:
    using Runner = std::function<DialogResult(const DialogRequest& request)>;

    CQtDialogService();
    ~CQtDialogService() override;
    CQtDialogService(const CQtDialogService&) = delete;
    CQtDialogService& operator=(const CQtDialogService&) = delete;

    void Register(int dialogId, Runner runner);
    // A dialog id that nothing registered gives the result of a dialog that
    // could not be created: -1.
    DialogResult Run(const DialogRequest& request) override;

private:
    Runner RunnerFor(int dialogId) const;

    mutable std::mutex mutex_;
    std::map<int, Runner> runners_;
    IDialogService* previous_;
};
