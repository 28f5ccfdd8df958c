#pragma once

#include "IMessageTarget.h"

#include <QObject>

#include <functional>

// The message target of a window: messages posted from any thread arrive as
// events on the thread this object lives on (the GUI thread) and are handed
// to the window's handler there.
class CWindowMessageTarget : public QObject, public IMessageTarget
{
public:
    using Handler = std::function<std::intptr_t(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)>;

    explicit CWindowMessageTarget(Handler handler, QObject* parent = nullptr);

    void PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
    std::intptr_t SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

protected:
    bool event(QEvent* event) override;

private:
    Handler handler_;
};
