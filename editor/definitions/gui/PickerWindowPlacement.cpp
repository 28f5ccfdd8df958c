/*
 * Keeps window geometry under a single settings key, so the last Store decides what the next
 * Restore applies.
 */
#include "PickerWindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace
{
const char* const kKey = "Settings/WindowPos";
} // namespace

namespace PickerWindowPlacement
{
void Restore(QWidget& window)
{
    const QByteArray stored = QSettings().value(kKey).toByteArray();
    if (stored.isEmpty())
        return;
    const QRect before = window.geometry();
    window.restoreGeometry(stored);
    // A centre on no screen, as after a monitor was unplugged, brings the earlier geometry back.
    if (!QGuiApplication::screenAt(window.geometry().center()))
        window.setGeometry(before);
}

void Store(const QWidget& window)
{
    QSettings().setValue(kKey, window.saveGeometry());
}
} // namespace PickerWindowPlacement
