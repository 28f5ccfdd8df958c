#pragma once

#include <cstdint>

// Windows window messages, delivered to a window of ours
// without the window system: the GUI registers a target, non-GUI code posts
// (message, wParam, lParam) to it.
constexpr unsigned WM_USER = 0x0400;
// A menu or tool-bar command; wParam's low word is the command id.
constexpr unsigned WM_COMMAND = 0x0111;

class IMessageTarget
{
public:
    virtual ~IMessageTarget() = default;
    // Queues the message and returns at once.
    virtual void PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
    // Returns the handler's result; from another thread it waits until the
    // target's own thread has handled the message.
    virtual std::intptr_t SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
};
