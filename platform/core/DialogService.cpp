#include "DialogService.h"

#include "MessageBox.h"

#include <atomic>

namespace
{

std::atomic<IDialogService*> g_service{nullptr};

} // namespace

DialogResult RunDialog(const DialogRequest& request)
{
    IDialogService* service = g_service.load();
    if (service != nullptr)
        return service->Run(request);
    return DialogResult{IDCANCEL, {}};
}

IDialogService* SetDialogService(IDialogService* service)
{
    return g_service.exchange(service);
}
