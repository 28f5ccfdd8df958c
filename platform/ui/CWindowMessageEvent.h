#pragma once

#include <QEvent>

#include <cstdint>

// A window message (message, wParam, lParam) travelling through Qt's event
// queue to the window that handles it.
class CWindowMessageEvent : public QEvent
{
public:
    CWindowMessageEvent(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

    static QEvent::Type EventType();

    unsigned Message() const { return message_; }
    std::uintptr_t WParam() const { return wParam_; }
    std::intptr_t LParam() const { return lParam_; }

private:
    unsigned message_;
    std::uintptr_t wParam_;
    std::intptr_t lParam_;
};
