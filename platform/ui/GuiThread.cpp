#include "GuiThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace
{

// Where a call from another thread is; a dropped call's work never runs,
// since its caller, and what the work refers to, have gone.
enum class CallState
{
    kQueued,
    kRunning,
    kDone,
    kDropped,
};

std::mutex g_lock;
std::condition_variable g_changed;
bool g_ended = false;

void RunQueued(CallState& state, const std::function<void()>& work)
{
    {
        const std::lock_guard<std::mutex> guard(g_lock);
        if (state == CallState::kDropped)
            return;
        state = CallState::kRunning;
    }
    work();
    {
        const std::lock_guard<std::mutex> guard(g_lock);
        state = CallState::kDone;
    }
    g_changed.notify_all();
}

} // namespace

bool RunOnGuiThread(const std::function<void()>& work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() == app->thread())
    {
        work();
        return true;
    }
    auto state = std::make_shared<CallState>(CallState::kQueued);
    {
        const std::lock_guard<std::mutex> guard(g_lock);
        if (g_ended)
            return false;
    }
    QMetaObject::invokeMethod(
        app, [state, &work] { RunQueued(*state, work); }, Qt::QueuedConnection);
    std::unique_lock<std::mutex> guard(g_lock);
    // Work the GUI thread runs already is waited for: it runs in a loop of
    // its own, a box's, which ends.
    g_changed.wait(guard, [&state] { return *state == CallState::kDone || (g_ended && *state == CallState::kQueued); });
    if (*state == CallState::kDone)
        return true;
    *state = CallState::kDropped;
    return false;
}

void EndGuiThreadCalls()
{
    {
        const std::lock_guard<std::mutex> guard(g_lock);
        g_ended = true;
    }
    g_changed.notify_all();
}

void ResumeGuiThreadCalls()
{
    const std::lock_guard<std::mutex> guard(g_lock);
    g_ended = false;
}
