/*
 * Drives a dialog from a test by finding widgets under the names CDialog gives to control ids and
 * acting on them through Qt's widget calls. Text passes through the Win1252 conversions on its way
 * in and out. A missing control is recorded as a test failure, but the ASSERT macros return only
 * from the helper, so the calling test goes on. For a dialog whose modal loop blocks the caller,
 * WhenModalShown has to be called before the dialog opens.
 */
#include "DialogProbe.h"

#include "CDialog.h"
#include "EventPump.h"
#include "Win1252.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

DialogProbe::DialogProbe(QWidget& dialog) : dialog_(dialog) {}

void DialogProbe::WhenModalShown(std::function<void(DialogProbe& modal)> action)
{
    // The modal dialog's own event loop fires this timer, which is how the action runs while the
    // opener is blocked. With qApp as parent, it is freed with the application if no modal ever
    // appears.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, action = std::move(action)]
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (modal == nullptr || !modal->isVisible())
                             return;
                         // Stopped before the action, which may open another dialog whose event
                         // loop would otherwise fire the timer again. deleteLater is needed
                         // because the timer's connection owns the lambda that is running now.
                         timer->stop();
                         timer->deleteLater();
                         DialogProbe probe(*modal);
                         action(probe);
                     });
    timer->start(5);
}

void DialogProbe::ClickWhenShown(int id)
{
    WhenModalShown([id](DialogProbe& modal) { modal.Click(id); });
}

void DialogProbe::Edit(int id, const std::string& text) const
{
    auto* edit = qobject_cast<QLineEdit*>(Control(id));
    ASSERT_NE(edit, nullptr) << "control " << id << " is not an edit field";
    edit->setText(FromWin1252(text));
}

std::string DialogProbe::Text(int id) const
{
    QWidget* control = Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return ToWin1252(edit->text());
    if (auto* label = qobject_cast<QLabel*>(control))
        return ToWin1252(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return ToWin1252(button->text());
    ADD_FAILURE() << "control " << id << " has no text";
    return {};
}

void DialogProbe::Choose(int id, const std::string& text) const
{
    QWidget* control = Control(id);
    const QString entry = FromWin1252(text);
    if (auto* combo = qobject_cast<QComboBox*>(control))
    {
        // findText returns -1 for an entry that is not there, and setting that index would
        // silently clear the selection.
        ASSERT_GE(combo->findText(entry), 0) << "control " << id << " has no entry " << text;
        combo->setCurrentIndex(combo->findText(entry));
        return;
    }
    auto* list = qobject_cast<QListWidget*>(control);
    ASSERT_NE(list, nullptr) << "control " << id << " is not a list";
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << "control " << id << " has no entry " << text;
    list->setCurrentItem(found.front());
}

void DialogProbe::Click(int id) const
{
    auto* button = qobject_cast<QAbstractButton*>(Control(id));
    ASSERT_NE(button, nullptr) << "control " << id << " is not a button";
    // click() does nothing on a disabled button and no failure is recorded; IsEnabled tells the
    // two cases apart.
    button->click();
}

void DialogProbe::Check(int id, bool checked) const
{
    auto* button = qobject_cast<QAbstractButton*>(Control(id));
    ASSERT_NE(button, nullptr) << "control " << id << " is not a check box";
    // A click sends the clicked signal as a user's would, which setChecked does not. It toggles,
    // so a box already in the wanted state is left alone.
    if (button->isChecked() != checked)
        button->click();
}

bool DialogProbe::IsChecked(int id) const
{
    auto* button = qobject_cast<QAbstractButton*>(Control(id));
    // False also stands for a control that is missing or not a button; only the missing one
    // records a failure, in Control.
    return button != nullptr && button->isChecked();
}

bool DialogProbe::IsEnabled(int id) const
{
    QWidget* control = Control(id);
    return control != nullptr && control->isEnabled();
}

QString DialogProbe::Name(int id)
{
    return CDialog::ControlName(id);
}

QWidget* DialogProbe::Control(int id) const
{
    // findChild searches all descendants, so controls inside nested containers are found too.
    // ADD_FAILURE does not stop the test, so callers must handle the null.
    auto* control = dialog_.findChild<QWidget*>(Name(id));
    if (control == nullptr)
        ADD_FAILURE() << "no control " << id << " in " << dialog_.windowTitle().toStdString();
    return control;
}
