#pragma once

#include <memory>
#include <typeinfo>

// A modal dialog that non-GUI code (the document, the model, a worker) asks
// for is reached through its argument record: a plain struct whose members
// are the dialog's inputs and, after the call, its outputs.
//
//     ChassisTableArgs args{table, viewOnly};
//     if (RunDialog(args) == IDOK)
//         table = args.table;
//
// The record's type selects the dialog. Dialogs opened from GUI code are
// constructed directly instead.
struct DialogCall
{
    const std::type_info& type;
    void* args;
    // A copy of the record as it was passed in, for recorders.
    std::shared_ptr<const void> (*copyArgs)(const void* args);
};

class IDialogService
{
public:
    virtual ~IDialogService() = default;
    // Runs the dialog of the call's record type and answers its result code.
    virtual int Run(const DialogCall& call) = 0;
};

// Safe to call from any thread. Without a service the dialog counts as
// cancelled (IDCANCEL) and the record is left as it was.
int RunDialogCall(const DialogCall& call);

template <class Args>
int RunDialog(Args& args)
{
    auto copy = [](const void* given) -> std::shared_ptr<const void>
    {
        return std::make_shared<const Args>(*static_cast<const Args*>(given));
    };
    return RunDialogCall(DialogCall{typeid(Args), &args, copy});
}

// Installs a service (nullptr removes it) and returns the previous one.
IDialogService* SetDialogService(IDialogService* service);
