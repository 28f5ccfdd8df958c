#pragma once

#include <iterator>
#include <memory>
#include <signal.h>

class CVarcAppShell;
class QSocketNotifier;
class QTimer;

// SIGTERM, SIGINT and SIGHUP (the terminal that started the editor closed,
// a logout) end the editor without a question, also while a message box is
// open. The handler only writes a byte into a pipe; the request itself is
// handled in the Qt event loop. One watcher at a time; the signals' earlier
// handlers come back when it goes, so that the program keeps it until its
// very end (a closed terminal may send its signal twice).
class CStopSignalWatcher
{
public:
    CStopSignalWatcher();
    ~CStopSignalWatcher();
    CStopSignalWatcher(const CStopSignalWatcher&) = delete;
    CStopSignalWatcher& operator=(const CStopSignalWatcher&) = delete;

    // From now on a request ends the editor through the shell at once.
    // Before, during start-up, the boxes that start-up shows are closed as
    // they come and the caller ends the editor once start-up returns.
    void EnterMainLoop(CVarcAppShell& shell) { shell_ = &shell; }
    bool StopRequested() const { return stopRequested_; }

private:
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

    void OnRequest();
    void CloseBoxesAsTheyCome();

    CVarcAppShell* shell_ = nullptr;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QTimer> boxCloser_;
    struct sigaction previous_[std::size(kSignals)] = {};
    bool stopRequested_ = false;
};
