#pragma once

#include "CVarcApp.h"
#include "CVarcAppShell.h"

#include <QStringList>

#include <memory>

class CNetworkPanelLocator;
class CQtDialogService;

// The editor's parts from start to end as the program puts them together:
// the panel editors registered, the application with its panel locator and
// description updates, the shell with the command line; the end undoes them
// in reverse order. The dialog service and the message boxes are the
// caller's, so that the same start serves the program and its journeys.
class CVarcProgram
{
public:
    explicit CVarcProgram(QStringList arguments);
    ~CVarcProgram();
    CVarcProgram(const CVarcProgram&) = delete;
    CVarcProgram& operator=(const CVarcProgram&) = delete;

    // The application's start-up: false when it handed over to a running
    // editor or could not open its window.
    bool Start();
    CVarcApp& App() { return app_; }
    CVarcAppShell& Shell() { return shell_; }
    // Binds every dialog that non-GUI code asks for to the program's own
    // window for it.
    static void InstallDialogRunners(CQtDialogService& service);

private:
    CVarcApp app_;
    std::unique_ptr<CNetworkPanelLocator> panelLocator_;
    CVarcAppShell shell_;
    bool started_ = false;
};
