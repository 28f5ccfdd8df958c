#pragma once

#include <iterator>
#include <memory>
#include <signal.h>

class CVarcAppShell;
class QSocketNotifier;
class QTimer;

// SIGTERM, SIGINT and SIGHUP (the terminal that started the editor closed,
// a logout) end the editor without a question, also while a message box or
// a popup menu is open: the boxes are answered as closing them does (their
// Cancel, else No), the menus close as Escape does, the command that showed
// them ends, and only then, back in the main
// loop, the work is kept and the editor closes. The handler only writes a
// byte into a pipe; the request itself is handled in the Qt event loop. One
// watcher at a time; the signals' earlier handlers come back when it goes,
// so that the program keeps it until its very end (a closed terminal may
// send its signal twice).
class CStopSignalWatcher
{
public:
    CStopSignalWatcher();
    ~CStopSignalWatcher();
    CStopSignalWatcher(const CStopSignalWatcher&) = delete;
    CStopSignalWatcher& operator=(const CStopSignalWatcher&) = delete;

    // From now on a request ends the editor through the shell, from the
    // event loop that the caller runs next. Before, during start-up, the
    // boxes that start-up shows are closed as they come, start-up ends at
    // its next step and the caller ends the editor once it returns.
    void EnterMainLoop(CVarcAppShell& shell);
    // True from the signal on, also while no event loop runs (start-up
    // asks between its steps).
    bool StopRequested() const;

private:
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

    void OnRequest();
    void CloseBoxesAsTheyCome();
    void CloseFromMainLoop();

    CVarcAppShell* shell_ = nullptr;
    // The depth of event loops at which the main loop runs.
    int mainLoopLevel_ = 1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QTimer> boxCloser_;
    std::unique_ptr<QTimer> mainLoopWaiter_;
    struct sigaction previous_[std::size(kSignals)] = {};
    bool stopRequested_ = false;
};
