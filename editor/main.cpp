#include "CQtDialogService.h"
#include "CQtMessageBoxResponder.h"
#include "CStopSignalWatcher.h"
#include "CVarcAppShell.h"
#include "CVarcProgram.h"
#include "GuiThread.h"

#include <QApplication>

#include <memory>

namespace
{

// Message boxes go to stderr with their first button as the answer when
// VARC_MESSAGES_TO_STDERR is set (unattended runs); else the user answers.
std::unique_ptr<CQtMessageBoxResponder> MessageBoxes()
{
    return qEnvironmentVariableIsEmpty("VARC_MESSAGES_TO_STDERR") ? std::make_unique<CQtMessageBoxResponder>()
                                                                  : nullptr;
}

// The start, and the main loop when the start leaves the editor running;
// the program's exit status.
int Run(CVarcProgram& program, CStopSignalWatcher& stopSignals)
{
    CVarcAppShell& shell = program.Shell();
    shell.SetStopCheck([&stopSignals] { return stopSignals.StopRequested(); });
    if (!program.Start())
        return shell.HandedOver() || stopSignals.StopRequested() ? 0 : 1;
    if (stopSignals.StopRequested())
    {
        shell.CloseForExit();
        return 0;
    }
    stopSignals.EnterMainLoop(shell);
    return QApplication::exec();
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
    CStopSignalWatcher stopSignals;
    CVarcProgram program(application.arguments());
    const int status = Run(program, stopSignals);
    // The program's end waits for its threads: one that asks the user
    // something now must not wait for a loop that has ended.
    EndGuiThreadCalls();
    return status;
}
