#include "CStopSignalWatcher.h"

#include "CVarcAppShell.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

namespace
{

// Plain values, so that the handler touches nothing but them and write().
int g_stopPipe[2] = {-1, -1};
volatile sig_atomic_t g_stopSignalled = 0;

void OnStopSignal(int)
{
    g_stopSignalled = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_stopPipe[1], &byte, 1);
}

// Closes the popup menus as Escape does, innermost first: a menu run by
// exec is no modal window, yet its own event loop holds up the main loop
// as a box does.
void ClosePopupMenus()
{
    QWidget* closed = nullptr;
    while (QWidget* popup = QApplication::activePopupWidget())
    {
        if (popup == closed)
            return;
        popup->close();
        closed = popup;
    }
}

// Ends every popup menu, then every modal box and dialog, as if closed by
// the user, so that the event loops they run return.
void CloseWaitingWindows()
{
    ClosePopupMenus();
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (!widget->isVisible() || !widget->isModal())
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(widget))
            dialog->reject();
        else
            widget->close();
    }
}

} // namespace

CStopSignalWatcher::CStopSignalWatcher()
{
    g_stopSignalled = 0;
    if (pipe2(g_stopPipe, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(g_stopPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { OnRequest(); });
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t index = 0; index < std::size(kSignals); ++index)
        sigaction(kSignals[index], &action, &previous_[index]);
}

CStopSignalWatcher::~CStopSignalWatcher()
{
    if (!notifier_)
        return;
    for (std::size_t index = 0; index < std::size(kSignals); ++index)
        sigaction(kSignals[index], &previous_[index], nullptr);
    notifier_.reset();
    for (int& end : g_stopPipe)
    {
        close(end);
        end = -1;
    }
}

bool CStopSignalWatcher::StopRequested() const
{
    return stopRequested_ || g_stopSignalled != 0;
}

void CStopSignalWatcher::EnterMainLoop(CVarcAppShell& shell)
{
    shell_ = &shell;
    mainLoopLevel_ = QThread::currentThread()->loopLevel() + 1;
}

// One stop request: the signal bytes are read, so that the notifier rests,
// and open boxes are closed, as are those that come later (a list refused
// while the close saves it), so that the end waits for no answer; once the
// commands that showed them have ended the editor ends.
void CStopSignalWatcher::OnRequest()
{
    char bytes[16];
    while (read(g_stopPipe[0], bytes, sizeof bytes) > 0)
    {
    }
    if (stopRequested_)
        return;
    stopRequested_ = true;
    if (shell_ != nullptr)
        shell_->NoteStopRequest();
    CloseWaitingWindows();
    CloseBoxesAsTheyCome();
    if (shell_ != nullptr)
        CloseFromMainLoop();
}

// A box's own event loop runs inside the command that showed it: closed
// there, the document would be gone under the command when the box
// returns. The close waits until every such loop has returned.
void CStopSignalWatcher::CloseFromMainLoop()
{
    constexpr int kIntervalMs = 10;
    mainLoopWaiter_ = std::make_unique<QTimer>();
    QObject::connect(mainLoopWaiter_.get(), &QTimer::timeout,
                     [this]
                     {
                         if (QThread::currentThread()->loopLevel() > mainLoopLevel_)
                             return;
                         mainLoopWaiter_->stop();
                         shell_->CloseForExit();
                     });
    mainLoopWaiter_->start(kIntervalMs);
}

void CStopSignalWatcher::CloseBoxesAsTheyCome()
{
    constexpr int kIntervalMs = 100;
    boxCloser_ = std::make_unique<QTimer>();
    QObject::connect(boxCloser_.get(), &QTimer::timeout, &CloseWaitingWindows);
    boxCloser_->start(kIntervalMs);
}
