/*
 * Lets a test drive the editor over its standard streams. Read gathers the lines arriving on
 * standard input and turns each one either into a click on a message box or into a queued command.
 * While the object lives it is installed as the message box responder, so a box asked for through
 * that responder is announced by Write and then run by realBoxes_.
 */
#include "EditorConversation.h"

#include "DialogProbe.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

#include <cstdio>

namespace
{

// Keeps a text on one output line. Backslashes are doubled so that a real new line, written as \n,
// differs from a backslash followed by n, written as \\n.
std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (const char c : text)
        escaped += c == '\n' ? std::string("\\n") : c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
}

QAbstractButton* ButtonOf(QMessageBox& box, char letter)
{
    switch (letter)
    {
    case 'Y':
        return box.button(QMessageBox::Yes);
    case 'N':
        return box.button(QMessageBox::No);
    case 'C':
        return box.button(QMessageBox::Cancel);
    case 'O':
        return box.button(QMessageBox::Ok);
    case 'R':
        return box.button(QMessageBox::Retry);
    case 'A':
        return box.button(QMessageBox::Abort);
    case 'I':
        return box.button(QMessageBox::Ignore);
    default:
        return box.defaultButton();
    }
}

} // namespace

EditorConversation::EditorConversation(std::function<void(const std::string&)> command)
    : previous_(SetMessageBoxResponder(this)), command_(std::move(command)), input_(STDIN_FILENO, QSocketNotifier::Read)
{
    QObject::connect(&input_, &QSocketNotifier::activated, [this] { Read(); });
}

EditorConversation::~EditorConversation()
{
    SetMessageBoxResponder(previous_);
}

int EditorConversation::Answer(const MessageBoxCall& call)
{
    char type[16];
    std::snprintf(type, sizeof type, "%x", call.type);
    Write("box " + std::string(type) + " " + Escaped(call.text));
    return realBoxes_.Answer(call);
}

void EditorConversation::Write(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    // Without the flush, output to a pipe could stay in the buffer while the test waits for it.
    std::fflush(stdout);
}

void EditorConversation::Read()
{
    char buffer[1024];
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0)
    {
        // At the end of input the descriptor stays readable, so an enabled notifier would keep
        // firing.
        input_.setEnabled(false);
        return;
    }
    // One read may bring part of a line or several lines; an unfinished tail waits here for the
    // next read.
    pending_.append(buffer, static_cast<size_t>(got));
    for (size_t end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n'))
    {
        const std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        if (line.starts_with("answer ") && line.size() > 7)
            ClickWhenShown(line[7]);
        else
            QTimer::singleShot(0, [this, line] { command_(line); });
    }
}

// The answer may come before the box is drawn: the box's line is written
// before it is shown.
void EditorConversation::ClickWhenShown(char button)
{
    DialogProbe::WhenModalShown(
        [button](DialogProbe& modal)
        {
            auto* box = qobject_cast<QMessageBox*>(&modal.Dialog());
            if (box == nullptr)
                return;
            QAbstractButton* clicked = ButtonOf(*box, button);
            // The box may lack the requested button; its first one is clicked instead, so that the
            // box does not stay open.
            if (clicked == nullptr)
                clicked = box->buttons().front();
            QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, clicked->rect().center());
        });
}
