#pragma once

#include "CSignalCloser.h"

#include <QApplication>

// The whole program: the main dialog runs modally with its settings file
// beside the executable; the command line is not read.
template <class Dialog>
int RunEmulator(int argc, char** argv)
{
    QApplication application(argc, argv);
    CSignalCloser closer;
    Dialog dialog(QCoreApplication::applicationDirPath());
    closer.CloseOnSignal(&dialog);
    dialog.exec();
    return 0;
}
