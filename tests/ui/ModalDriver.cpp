/*
 * Lets a test operate a modal dialog although the call that opened it has not returned. A
 * repeating timer keeps firing inside the dialog's own event loop, finds the window and runs the
 * action once. It must therefore be armed before the dialog is opened, and a QApplication must
 * exist.
 */
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

void WhenModalShown(std::function<void(QWidget* modal)> action)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, action = std::move(action)]
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         // Returning without stopping the timer means another look at the next
                         // tick, 5 ms later.
                         if (modal == nullptr || !modal->isVisible())
                             return;
                         // The timer stops first because the action may run an event loop in which
                         // it would fire again. It is deleted later since it owns the lambda that
                         // is still running.
                         timer->stop();
                         timer->deleteLater();
                         action(modal);
                     });
    timer->start(5);
}

void ClickWhenShown(const QString& buttonName)
{
    WhenModalShown(
        [buttonName](QWidget* modal)
        {
            for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
            {
                // Removing the ampersand drops the shortcut marker, so "&Close" matches "Close".
                if (button->objectName() == buttonName || button->text().remove('&') == buttonName)
                {
                    button->click();
                    return;
                }
            }
            // Closing the window ends the blocking modal run, so a wrong name fails the test
            // instead of hanging it.
            ADD_FAILURE() << "no button " << buttonName.toStdString();
            modal->close();
        });
}

bool PumpEventsUntil(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition())
    {
        // The limit is tested only while the condition is false, so a condition that already holds
        // returns true without processing events.
        if (clock.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::yield();
    }
    return true;
}
