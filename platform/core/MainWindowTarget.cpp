/*
 * Keeps one process-wide pointer to the main window's target, which is borrowed and never deleted
 * here; posting and sending both go through it.
 */
#include "MainWindowTarget.h"

#include <atomic>

namespace
{

std::atomic<IMessageTarget*> g_mainWindow{nullptr};

} // namespace

IMessageTarget* SetMainWindowTarget(IMessageTarget* target)
{
    return g_mainWindow.exchange(target);
}

IMessageTarget* MainWindowTarget()
{
    return g_mainWindow.load();
}

bool PostToMainWindow(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // Loaded once for both the check and the call, so a SetMainWindowTarget(nullptr) in between
    // cannot turn it into null.
    IMessageTarget* target = g_mainWindow.load();
    if (target == nullptr)
        return false;
    target->PostMessage(message, wParam, lParam);
    return true;
}

std::intptr_t SendToMainWindow(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    IMessageTarget* target = g_mainWindow.load();
    return target == nullptr ? 0 : target->SendMessage(message, wParam, lParam);
}
