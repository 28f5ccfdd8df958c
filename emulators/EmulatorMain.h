#pragma once

#include "CConnectionCheck.h"
#include "CSignalCloser.h"

#include <QApplication>

// The whole program: the main dialog runs modally with its settings file
// beside the executable. The command line is read for the check mode only.
template <class Dialog>
int RunEmulator(int argc, char** argv)
{
    QApplication application(argc, argv);
    CSignalCloser closer;
    Dialog dialog(QCoreApplication::applicationDirPath());
    closer.CloseOnSignal(&dialog);
    const std::unique_ptr<CConnectionCheck> check = CConnectionCheck::FromArguments(application.arguments(), dialog);
    dialog.exec();
    return check ? check->Result() : 0;
}
