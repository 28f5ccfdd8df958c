#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

class CPanelEmulatorDlg;

// The emulator's check mode ("--check [seconds]"), for scripts and tests
// that start a panel simulation: the window runs as always, and ends itself
// once it is connected and its keys show the names it received (nothing new
// for a second), printing what each key shows; exit code 0. A refused or
// ended connection (2) or the time running out (1) ends it with a message
// that says which, followed by the window's log.
class CConnectionCheck : public QObject
{
public:
    static constexpr const char* kOption = "--check";
    static constexpr int kDefaultSeconds = 30;
    static constexpr int kQuietMs = 1000;
    static constexpr int kPollMs = 100;
    enum ExitCode
    {
        kShowsNames = 0,
        kTimedOut = 1,
        kConnectionEnded = 2
    };

    // The check the command line asks for; null without the option.
    static std::unique_ptr<CConnectionCheck> FromArguments(const QStringList& arguments, CPanelEmulatorDlg& dialog);

    CConnectionCheck(CPanelEmulatorDlg& dialog, int timeoutSeconds);

    int Result() const { return result_; }

private:
    void Poll();
    bool KeysHaveSettled();
    void Finish(ExitCode code, const QString& message);
    QString KeyReport() const;
    QString LogText() const;

    CPanelEmulatorDlg& dialog_;
    const int timeoutSeconds_;
    QTimer poll_;
    QElapsedTimer running_;
    QElapsedTimer sinceLastText_;
    unsigned textsSeen_ = 0;
    int result_ = kTimedOut;
};
