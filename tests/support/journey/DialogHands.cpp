/*
 * Plays the user at a dialog: polling timers wait for a window or for a listed file, and mouse and
 * key events are then sent to widgets looked up by control id. WhenShown has to be called before
 * the blocking modal run, because its timer fires inside that run's event loop. The other helpers
 * work on a dialog that is already there.
 */
#include "DialogHands.h"

#include "CDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

void DialogHands::WhenShown(const QString& caption, std::function<void(QWidget&)> action, const QWidget* opener)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, caption, opener, action = std::move(action)]
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (modal == nullptr || !modal->isVisible() || modal->windowTitle() != caption ||
                             modal == opener)
                             return;
                         // Stopped before the action, which may run an event loop of its own:
                         // another tick there would start it a second time. deleteLater() keeps
                         // the timer and the captured values alive until the action has returned.
                         timer->stop();
                         timer->deleteLater();
                         action(*modal);
                     });
    timer->start(5);
}

QWidget& DialogHands::Control(QWidget& dialog, int id)
{
    auto* control = dialog.findChild<QWidget*>(CDialog::ControlName(id));
    if (control == nullptr)
    {
        ADD_FAILURE() << "no control " << id << " in " << dialog.windowTitle().toStdString();
        // The dialog stands in for the missing control, so the reference is valid and the test can
        // go on after the recorded failure.
        return dialog;
    }
    return *control;
}

void DialogHands::Click(QWidget& dialog, int id)
{
    QWidget& control = Control(dialog, id);
    QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, control.rect().center());
}

void DialogHands::ClickMark(QWidget& dialog, int id)
{
    constexpr int kMarkMiddle = 6;
    QWidget& control = Control(dialog, id);
    // The middle of a wide check box can lie beyond its caption, where a click changes nothing;
    // the left end holds the mark.
    QTest::mouseClick(&control, Qt::LeftButton, Qt::NoModifier, QPoint(kMarkMiddle, control.height() / 2));
}

void DialogHands::Type(QWidget& dialog, int id, const QString& text)
{
    QWidget& field = Control(dialog, id);
    QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, field.rect().center());
    // The first key typed replaces the selected text. With an empty text nothing is typed and the
    // old one stays, selected.
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&field, text);
}

QString DialogHands::Text(QWidget& dialog, int id)
{
    auto* field = qobject_cast<QLineEdit*>(&Control(dialog, id));
    return field == nullptr ? QString() : field->text();
}

void DialogHands::ClickCell(QTableWidget& list, int row, int column)
{
    // The scroll comes first, so that the cell's rectangle lies inside the viewport that gets the
    // click.
    list.scrollTo(list.model()->index(row, column));
    const QPoint centre = list.visualRect(list.model()->index(row, column)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

bool DialogHands::Toggle(QListWidget& list, const QString& item)
{
    const QList<QListWidgetItem*> found = list.findItems(item, Qt::MatchExactly);
    // Two items with the same text count as no match, since either could be meant.
    if (found.size() != 1)
        return false;
    // The click makes the item current, which is where the space bar then acts.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(found.front()).center());
    QTest::keyClick(&list, Qt::Key_Space);
    return true;
}

bool DialogHands::FileListed(const QFileDialog& chooser, const QFileInfo& file)
{
    const auto* files = chooser.findChild<QFileSystemModel*>();
    if (files == nullptr)
        return false;
    const QModelIndex folder = files->index(file.absolutePath());
    for (int row = 0; row < files->rowCount(folder); ++row)
        if (files->fileName(files->index(row, 0, folder)) == file.fileName())
            return true;
    return false;
}

void DialogHands::WhenListed(QFileDialog& chooser, const QFileInfo& file, std::function<void()> action)
{
    // As a child of the chooser the timer dies with it, so the captured reference is not used
    // after the dialog is gone.
    auto* watch = new QTimer(&chooser);
    QObject::connect(watch, &QTimer::timeout, watch,
                     [watch, &chooser, file, action = std::move(action)]
                     {
                         if (!FileListed(chooser, file))
                             return;
                         watch->stop();
                         action();
                     });
    watch->start(5);
}

void DialogHands::TypeFileName(QFileDialog& chooser, const QString& name)
{
    auto* field = chooser.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(field, nullptr) << "the file dialog has a name field";
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, name);
    // An open completion popup would take the click meant for the button.
    if (field->completer() != nullptr)
        field->completer()->popup()->hide();
    for (QPushButton* button : chooser.findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}
