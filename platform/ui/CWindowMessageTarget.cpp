/*
 * Brings window messages to one handler on the object's own thread: posted ones as queued events
 * without a result, sent ones as a call whose result the sender waits for.
 */
#include "CWindowMessageTarget.h"

#include "CWindowMessageEvent.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

CWindowMessageTarget::CWindowMessageTarget(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler))
{
}

void CWindowMessageTarget::PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    QCoreApplication::postEvent(this, new CWindowMessageEvent(message, wParam, lParam));
}

std::intptr_t CWindowMessageTarget::SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // On the object's own thread the handler is called directly; a blocking queued call to the
    // same thread would deadlock.
    if (QThread::currentThread() == thread())
        return handler_(message, wParam, lParam);
    std::intptr_t result = 0;
    QMetaObject::invokeMethod(
        this, [&] { result = handler_(message, wParam, lParam); }, Qt::BlockingQueuedConnection);
    return result;
}

bool CWindowMessageTarget::event(QEvent* event)
{
    if (event->type() != CWindowMessageEvent::EventType())
        return QObject::event(event);
    const auto* windowMessage = static_cast<CWindowMessageEvent*>(event);
    // A posted message has no one waiting, so the result is dropped.
    handler_(windowMessage->Message(), windowMessage->WParam(), windowMessage->LParam());
    return true;
}
