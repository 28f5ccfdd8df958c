/*
 * Sorts a window's widgets by walking up their parents and reading their class, so that a check
 * over all children can skip the inner parts of composite controls and plain containers.
 */
#include "ShownControls.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ShownControls
{

bool InsideAControl(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* parent = widget.parentWidget(); parent != nullptr && parent != &window;
         parent = parent->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(parent) != nullptr ||
            qobject_cast<const QComboBox*>(parent) != nullptr ||
            qobject_cast<const QAbstractSpinBox*>(parent) != nullptr ||
            qobject_cast<const QTextEdit*>(parent) != nullptr || qobject_cast<const QPlainTextEdit*>(parent) != nullptr)
            return true;
    return false;
}

bool HoldsOthers(const QWidget& widget)
{
    // The exact class name is compared, so a QLabel, which derives from QFrame, is not taken for a
    // holder; dialogs count with their subclasses.
    const QString kind = widget.metaObject()->className();
    return kind == "QWidget" || kind == "QFrame" || kind == "QStackedWidget" || kind == "QGroupBox" ||
           kind == "QDockWidget" || kind == "QToolBar" || kind == "QStatusBar" ||
           qobject_cast<const QDialog*>(&widget) != nullptr;
}

} // namespace ShownControls
