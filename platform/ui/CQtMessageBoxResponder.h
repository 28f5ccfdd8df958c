#pragma once

#include "MessageBox.h"

// Shows message boxes as Qt message boxes on the GUI thread, with the
// Windows buttons and results. Safe from any thread: a worker waits until
// the user has answered, or, once the program's main loop has ended, gets
// the answer of a closed box at once. The GUI program installs one for its
// lifetime.
class CQtMessageBoxResponder : public IMessageBoxResponder
{
public:
    CQtMessageBoxResponder();
    ~CQtMessageBoxResponder() override;
    CQtMessageBoxResponder(const CQtMessageBoxResponder&) = delete;
    CQtMessageBoxResponder& operator=(const CQtMessageBoxResponder&) = delete;

    int Answer(const MessageBoxCall& call) override;

private:
    IMessageBoxResponder* previous_;
};
