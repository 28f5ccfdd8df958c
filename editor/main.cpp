#include "CQtDialogService.h"
#include "CQtMessageBoxResponder.h"
#include "CVarcApp.h"
#include "CNetworkPanelLocator.h"
#include "CVarcAppShell.h"
#include "DSMgr.h"
#include "DefinitionDialogRunners.h"
#include "FrameworkDialogRunners.h"
#include "IPanelLocator.h"
#include "KorDialogRunners.h"
#include "ZebDialogRunners.h"
#include "KorEditorRegistry.h"
#include "ModelDialogRunners.h"
#include "ProgrammingDialogRunners.h"
#include "StoreDialogRunners.h"
#include "UiDialogRunners.h"
#include "ZebEditorRegistry.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace
{

int g_signalPipe[2] = {-1, -1};

void OnQuitSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT end the editor through its normal exit.
std::unique_ptr<QSocketNotifier> QuitOnSignals(CVarcAppShell& shell)
{
    if (pipe(g_signalPipe) != 0)
        return nullptr;
    auto notifier = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [&shell] { shell.CloseForExit(); });
    std::signal(SIGTERM, OnQuitSignal);
    std::signal(SIGINT, OnQuitSignal);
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
    InstallStoreDialogRunners(dialogs);
    InstallModelDialogRunners(dialogs);
    InstallUiDialogRunners(dialogs);
    InstallFrameworkDialogRunners(dialogs);
    RegisterKorEditors();
    InstallDefinitionDialogRunners(dialogs);
    InstallKorDialogRunners(dialogs);
    InstallZebDialogRunners(dialogs);
    InstallProgrammingDialogRunners(dialogs);
    ZebEditorRegistry::RegisterAll();
    CVarcApp app;
    const std::unique_ptr<CNetworkPanelLocator> panelLocator = CNetworkPanelLocator::ForApplication(app);
    SetPanelLocator(panelLocator.get());
    DSMgr::SetDescriptionUpdate([&app](const std::string& name, int flag, int reason)
                                { app.UpdateDeviceDescription(name, flag, reason); });
    CVarcAppShell shell(application.arguments());
    const std::unique_ptr<QSocketNotifier> quitNotifier = QuitOnSignals(shell);
    if (!app.InitInstance(shell))
        return shell.HandedOver() ? 0 : 1;
    const int result = application.exec();
    shell.DestroyDocument();
    app.ExitInstance();
    SetPanelLocator(nullptr);
    DSMgr::SetDescriptionUpdate(nullptr);
    return result;
}
