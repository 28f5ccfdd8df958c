#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <utility>

// Runs work on the GUI thread and returns its result. From the GUI thread
// itself the work runs at once; from any other thread the caller waits
// while the GUI thread's event loop runs it.
template <typename Work>
auto CallOnGuiThread(Work work) -> decltype(work())
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() == app->thread())
        return work();
    using Result = decltype(work());
    Result result{};
    QMetaObject::invokeMethod(
        app, [&result, &work] { result = work(); }, Qt::BlockingQueuedConnection);
    return result;
}
