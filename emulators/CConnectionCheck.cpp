/*
 * Watches the dialog from a timer and ends it with one of three results. Poll looks for an ended
 * connection first, then for settled key texts, then for the time limit, and hands the outcome to
 * Finish, which prints it and closes the window. The dialog is held by reference and must outlive
 * the check; the outcome stays readable through Result.
 */
#include "CConnectionCheck.h"

#include "CImageBtn.h"
#include "CPanelEmulatorDlg.h"
#include "Win1252.h"

#include <cstdio>

std::unique_ptr<CConnectionCheck> CConnectionCheck::FromArguments(const QStringList& arguments,
                                                                  CPanelEmulatorDlg& dialog)
{
    const qsizetype at = arguments.indexOf(kOption);
    if (at < 0)
        return nullptr;
    bool isNumber = false;
    // Without a following positive number the default applies: "--check 5" gives 5 seconds, while
    // "--check", "--check abc" and "--check 0" give 30.
    const int seconds = at + 1 < arguments.size() ? arguments[at + 1].toInt(&isNumber) : 0;
    return std::make_unique<CConnectionCheck>(dialog, isNumber && seconds > 0 ? seconds : kDefaultSeconds);
}

CConnectionCheck::CConnectionCheck(CPanelEmulatorDlg& dialog, int timeoutSeconds)
    : dialog_(dialog), timeoutSeconds_(timeoutSeconds)
{
    running_.start();
    sinceLastText_.start();
    connect(&poll_, &QTimer::timeout, this, &CConnectionCheck::Poll);
    poll_.start(kPollMs);
}

void CConnectionCheck::Poll()
{
    const QString panel = dialog_.Variant().caption;
    if (dialog_.ConnectionEnded())
        Finish(kConnectionEnded,
               QString("%1: the connection to %2 was refused or has ended").arg(panel, dialog_.ServerText()));
    else if (KeysHaveSettled())
        Finish(kShowsNames,
               QString("%1: connected to %2; the keys show:\n%3").arg(panel, dialog_.ServerText(), KeyReport()));
    else if (running_.hasExpired(qint64(timeoutSeconds_) * 1000))
        Finish(kTimedOut, QString(dialog_.IsConnected() ? "%1: connected to %2, but no key names arrived within %3 s"
                                                        : "%1: not connected to %2 within %3 s")
                              .arg(panel, dialog_.ServerText())
                              .arg(timeoutSeconds_));
}

// Connected, and the last key text came a quiet while ago.
bool CConnectionCheck::KeysHaveSettled()
{
    // A changed count restarts the quiet period, so texts that keep arriving less than a second
    // apart postpone the success.
    if (dialog_.KeyTextsApplied() != textsSeen_)
    {
        textsSeen_ = dialog_.KeyTextsApplied();
        sinceLastText_.restart();
        return false;
    }
    // The count must be above zero because the clock has run since construction and would
    // otherwise expire without a single text.
    return textsSeen_ > 0 && dialog_.IsConnected() && dialog_.ShowsConnected() && sinceLastText_.hasExpired(kQuietMs);
}

void CConnectionCheck::Finish(ExitCode code, const QString& message)
{
    // Stopping the timer first keeps a later tick from reporting a second outcome.
    poll_.stop();
    result_ = code;
    const QString text = code == kShowsNames ? message + "\n" : message + "\nIts log:\n" + LogText() + "\n";
    std::FILE* stream = code == kShowsNames ? stdout : stderr;
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    dialog_.done(0);
}

// One line per key that shows text: its firmware number and its three
// lines as the key draws them.
QString CConnectionCheck::KeyReport() const
{
    QString report;
    for (size_t i = 0; i < dialog_.KeyCount(); ++i)
    {
        // The same index selects the key and its firmware number, so both must stand in the same
        // order.
        const CImageBtn& key = *dialog_.Key(i);
        QStringList lines;
        for (int line = 0; line < 3; ++line)
            lines << key.Line(line).normalText;
        if (lines.join("").trimmed().isEmpty())
            continue;
        report += QString("key %1: %2\n").arg(dialog_.Variant().keys[i].firmwareKey).arg(lines.join(" | "));
    }
    return report;
}

QString CConnectionCheck::LogText() const
{
    return dialog_.LogViewText() + FromWin1252(dialog_.Log().Take());
}
