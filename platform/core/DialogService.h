#pragma once

#include <map>
#include <string>

// A modal dialog reached from non-GUI code: the dialog's id and its input
// values go in, the result code and the output values come back.
struct DialogRequest
{
    int dialogId;
    std::map<std::string, std::string> inputs;
};

struct DialogResult
{
    int code;
    std::map<std::string, std::string> outputs;
};

class IDialogService
{
public:
    virtual ~IDialogService() = default;
    virtual DialogResult Run(const DialogRequest& request) = 0;
};

// Safe to call from any thread. Without a service the dialog counts as
// cancelled (IDCANCEL, no outputs).
DialogResult RunDialog(const DialogRequest& request);

// Installs a service (nullptr removes it) and returns the previous one.
IDialogService* SetDialogService(IDialogService* service);
