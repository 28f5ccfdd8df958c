#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QFileInfo;
class QListWidget;
class QTableWidget;
class QWidget;

// A user's hands on a dialog: the mouse clicks at the control's place and
// the keys are typed into it, so that the dialog gets the events the user
// gives it. Controls are found by id ("id1037"); a missing control fails
// the test that asked for it.
class DialogHands
{
public:
    // Acts on the modal window with that caption once it shows, while the
    // test's own modal run blocks. The opener is passed over: a window may
    // open another of the same caption.
    static void WhenShown(const QString& caption, std::function<void(QWidget&)> action,
                          const QWidget* opener = nullptr);

    static QWidget& Control(QWidget& dialog, int id);
    template <class Kind>
    static Kind& Control(QWidget& dialog, int id)
    {
        return dynamic_cast<Kind&>(Control(dialog, id));
    }

    // A click in the middle of the control.
    static void Click(QWidget& dialog, int id);
    // A click on the mark of a check box or radio button.
    static void ClickMark(QWidget& dialog, int id);
    // Clicks into the field and types the text over what it holds.
    static void Type(QWidget& dialog, int id, const QString& text);
    static QString Text(QWidget& dialog, int id);
    static void ClickCell(QTableWidget& list, int row, int column);
    // Clicks the item of a check list and ticks or unticks it with the space
    // bar; false when the list has no such item.
    static bool Toggle(QListWidget& list, const QString& item);
    // Whether the file dialog's listing holds the file: until it does, the
    // dialog may still be reading the file's folder.
    static bool FileListed(const QFileDialog& chooser, const QFileInfo& file);
    // Runs the action once the file dialog lists the file.
    static void WhenListed(QFileDialog& chooser, const QFileInfo& file, std::function<void()> action);
    // Clicks into the file dialog's name field, types the name (or a whole
    // path) over what it holds and clicks the dialog's Open or Save.
    static void TypeFileName(QFileDialog& chooser, const QString& name);
};
