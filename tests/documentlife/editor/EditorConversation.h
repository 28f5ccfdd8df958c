#pragma once

#include "CQtMessageBoxResponder.h"
#include "MessageBox.h"

#include <QSocketNotifier>
#include <QTimer>

#include <functional>
#include <string>

// The editor's side of the document-life test's conversation on its
// standard input and output. Every message box is written out when it
// comes up ("box <type in hex> <text, new lines escaped>") and then shown
// as the program shows it, a real box that only the test's answer or a
// stop closes: an "answer L" line clicks its button (Y, N, C, O, R, A, I,
// or D for its default one) with the mouse. Every other line is a command,
// handed to the handler from the event loop, so that a command's box can
// be answered while the command waits for it.
class EditorConversation : public IMessageBoxResponder
{
public:
    explicit EditorConversation(std::function<void(const std::string&)> command);
    ~EditorConversation() override;
    EditorConversation(const EditorConversation&) = delete;
    EditorConversation& operator=(const EditorConversation&) = delete;

    int Answer(const MessageBoxCall& call) override;
    static void Write(const std::string& line);

private:
    void Read();
    void ClickWhenShown(char button);

    CQtMessageBoxResponder realBoxes_;
    IMessageBoxResponder* previous_;
    std::function<void(const std::string&)> command_;
    QSocketNotifier input_;
    std::string pending_;
};
