#pragma once

#include <functional>
#include <optional>

// Runs work on the GUI thread. From the GUI thread itself the work runs at
// once; from any other thread the caller waits while the GUI thread's event
// loop runs it. False, without the work, once the GUI thread serves other
// threads no more (see EndGuiThreadCalls), also for a caller that was
// waiting then.
bool RunOnGuiThread(const std::function<void()>& work);

// Its result; none when the GUI thread serves other threads no more.
template <typename Work>
auto CallOnGuiThread(Work work) -> std::optional<decltype(work())>
{
    std::optional<decltype(work())> result;
    RunOnGuiThread([&result, &work] { result = work(); });
    return result;
}

// The program's main loop has ended: no event loop will run the work of
// other threads again, so their calls end at once without it instead of
// waiting for ever.
void EndGuiThreadCalls();
// A new main loop serves other threads again (a test's next program).
void ResumeGuiThreadCalls();
