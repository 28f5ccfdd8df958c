#include "CQtMessageBoxResponder.h"

#include "GuiThread.h"
#include "Win1252.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace
{

using ButtonList = std::vector<std::pair<QMessageBox::StandardButton, int>>;

ButtonList ButtonsOf(unsigned type)
{
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
        return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon IconOf(unsigned type)
{
    switch (type & 0xF0)
    {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A box closed without a button (a stop closes every box) answers as a
// Windows box does, Cancel when the box has one, otherwise its only or
// last button; but a Yes/No box whose Yes keeps the user's work answers
// Yes, so that closing it loses nothing.
int ClosedAnswer(const ButtonList& buttons, unsigned type)
{
    for (const auto& button : buttons)
    {
        if (button.second == IDCANCEL)
            return IDCANCEL;
    }
    if ((type & MB_TYPEMASK) == MB_YESNO && (type & MB_YESKEEPSWORK) != 0)
        return IDYES;
    return buttons.back().second;
}

int ShowOnGuiThread(const MessageBoxCall& call)
{
    QString caption = call.caption.empty() ? QApplication::applicationDisplayName() : FromWin1252(call.caption);
    const QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(IconOf(call.type), caption, FromWin1252(call.text), QMessageBox::NoButton, owner);
    const ButtonList buttons = ButtonsOf(call.type);
    for (const auto& button : buttons)
        box.addButton(button.first);
    for (const auto& button : buttons)
    {
        if (button.second == DefaultButtonOf(call.type))
            box.setDefaultButton(button.first);
    }
    box.exec();
    // Typing goes on where it was before the box: without a window manager
    // nothing hands the keyboard back to the window the box came from.
    if (owner && owner->isVisible())
        owner->activateWindow();
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const auto& button : buttons)
    {
        if (button.first == clicked)
            return button.second;
    }
    return ClosedAnswer(buttons, call.type);
}

} // namespace

CQtMessageBoxResponder::CQtMessageBoxResponder() : previous_(SetMessageBoxResponder(this)) {}

CQtMessageBoxResponder::~CQtMessageBoxResponder()
{
    SetMessageBoxResponder(previous_);
}

// A box that no one can see any more, since the program is ending, is
// closed unanswered; its text still reaches the terminal.
int CQtMessageBoxResponder::Answer(const MessageBoxCall& call)
{
    if (const std::optional<int> answer = CallOnGuiThread([&call] { return ShowOnGuiThread(call); }))
        return *answer;
    std::fprintf(stderr, "%s\n(closed unanswered: the program is ending)\n", call.text.c_str());
    return ClosedAnswer(ButtonsOf(call.type), call.type);
}
