#pragma once

#include "IMessageTarget.h"

// The main window's message target, registered by the GUI while the main
// window exists. The window removes itself (nullptr) before it goes away.
IMessageTarget* SetMainWindowTarget(IMessageTarget* target);
IMessageTarget* MainWindowTarget();

// Posts to the main window; false (nothing sent) when there is none.
bool PostToMainWindow(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

// Posted to the main window by whoever has work for its refresh tick: the
// tick sleeps while it has nothing to do.
constexpr unsigned kRefreshTickWanted = WM_USER + 401;

// Sends to the main window and waits for the result; 0 when there is none.
std::intptr_t SendToMainWindow(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
