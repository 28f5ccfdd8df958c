#include "CQtDialogService.h"
#include "CQtMessageBoxResponder.h"
#include "CVarcAppShell.h"
#include "CVarcProgram.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace
{

int g_signalPipe[2] = {-1, -1};
bool g_inMainLoop = false;
bool g_quitRequested = false;

void OnQuitSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_signalPipe[1], &byte, 1);
}

// Ends every modal box and dialog as if closed by the user, so that the
// event loops they run return.
void RejectModalWindows()
{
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

// One stop request: the signal bytes are read, so that the notifier rests,
// and open boxes are closed. Inside the main loop the editor then leaves
// through its normal exit; during start-up the boxes that start-up still
// shows are closed as they come and main() leaves once it returns.
void OnQuitRequest(CVarcAppShell& shell, QApplication& application)
{
    char bytes[16];
    while (read(g_signalPipe[0], bytes, sizeof bytes) > 0)
    {
    }
    if (g_quitRequested)
        return;
    g_quitRequested = true;
    RejectModalWindows();
    if (g_inMainLoop)
    {
        shell.CloseForExit();
        return;
    }
    auto* closer = new QTimer(&application);
    QObject::connect(closer, &QTimer::timeout, &RejectModalWindows);
    closer->start(100);
}

// SIGTERM, SIGINT and SIGHUP (the terminal that started the editor closed)
// end the editor through its normal exit, also while a message box is open:
// the lock goes, the store returns to its last saved state and the file
// server children end.
std::unique_ptr<QSocketNotifier> QuitOnSignals(CVarcAppShell& shell, QApplication& application)
{
    if (pipe2(g_signalPipe, O_NONBLOCK | O_CLOEXEC) != 0)
        return nullptr;
    auto notifier = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated,
                     [&shell, &application] { OnQuitRequest(shell, application); });
    std::signal(SIGTERM, OnQuitSignal);
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGHUP, OnQuitSignal);
    return notifier;
}

// Message boxes go to stderr with their first button as the answer when
// VARC_MESSAGES_TO_STDERR is set (unattended runs); else the user answers.
std::unique_ptr<CQtMessageBoxResponder> MessageBoxes()
{
    return qEnvironmentVariableIsEmpty("VARC_MESSAGES_TO_STDERR") ? std::make_unique<CQtMessageBoxResponder>()
                                                                  : nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName("Quorvale");
    QCoreApplication::setApplicationName(CVarcApp::kTitle);
    const std::unique_ptr<CQtMessageBoxResponder> messages = MessageBoxes();
    CQtDialogService dialogs;
    CVarcProgram::InstallDialogRunners(dialogs);
    CVarcProgram program(application.arguments());
    CVarcAppShell& shell = program.Shell();
    const std::unique_ptr<QSocketNotifier> quitNotifier = QuitOnSignals(shell, application);
    if (!program.Start())
        return shell.HandedOver() || g_quitRequested ? 0 : 1;
    int result = 0;
    if (g_quitRequested)
        shell.CloseForExit();
    else
    {
        g_inMainLoop = true;
        result = application.exec();
    }
    return result;
}
