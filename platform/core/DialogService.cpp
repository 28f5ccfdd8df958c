/*
 * Hands each dialog call to the one installed service, kept in an atomic pointer so that threads
 * can read and exchange it.
 */
#include "DialogService.h"

#include "MessageBox.h"

#include <atomic>

namespace
{

std::atomic<IDialogService*> g_service{nullptr};

} // namespace

int RunDialogCall(const DialogCall& call)
{
    IDialogService* service = g_service.load();
    if (service != nullptr)
        return service->Run(call);
    return IDCANCEL;
}

IDialogService* SetDialogService(IDialogService* service)
{
    return g_service.exchange(service);
}
