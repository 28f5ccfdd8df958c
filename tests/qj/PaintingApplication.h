#pragma once

#include <QGuiApplication>

// Drawing text needs a GUI application; one offscreen one serves every test
// of the run.
inline void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "qj_tests";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication application(argc, argv);
    }
}
