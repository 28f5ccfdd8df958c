#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <string>

// Drives a dialog through its controls, found by control id ("id1037"), as
// a user would: typing into edits, clicking buttons, checking boxes. A
// missing control fails the test that asked for it.
class DialogProbe
{
public:
    explicit DialogProbe(QWidget& dialog);

    // Acts on the next modal window as soon as it is shown, while the test's
    // modal run is still blocking.
    static void WhenModalShown(std::function<void(DialogProbe& modal)> action);
    // Clicks the control with the id in the next modal window.
    static void ClickWhenShown(int id);

    QWidget& Dialog() const { return dialog_; }

    template <class Control>
    Control* Find(int id) const
    {
        return dialog_.findChild<Control*>(Name(id));
    }

    // Replaces the text of an edit field (Windows-1252 bytes).
    void Edit(int id, const std::string& text) const;
    // The text of an edit field, static text or button (Windows-1252 bytes).
    std::string Text(int id) const;
    void Click(int id) const;
    void Check(int id, bool checked = true) const;
    // Makes the entry with the text the current one of a list or combo box.
    void Choose(int id, const std::string& text) const;
    bool IsChecked(int id) const;
    bool IsEnabled(int id) const;

    static QString Name(int id);

private:
    QWidget* Control(int id) const;

    QWidget& dialog_;
};
