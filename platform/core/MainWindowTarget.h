#pragma once

#include "IMessageTarget.h"

// The main window's message target, registered by the GUI while the main
// window exists. The window removes itself (nullptr) before it goes away.
IMessageTarget* SetMainWindowTarget(IMessageTarget* target);
IMessageTarget* MainWindowTarget();

// Posts to the main window; false (nothing sent) when there is none.
bool PostToMainWindow(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

// Sends to the main window and waits for the result; 0 when there is none.
std::intptr_t SendToMainWindow(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
