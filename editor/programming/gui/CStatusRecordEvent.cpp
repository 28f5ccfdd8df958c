/*
 * Carries a type-erased record to the GUI thread under one Qt event type, registered on first use.
 */
#include "CStatusRecordEvent.h"

CStatusRecordEvent::CStatusRecordEvent(unsigned message, std::shared_ptr<void> record)
    : QEvent(EventType()), message_(message), record_(std::move(record))
{
}

QEvent::Type CStatusRecordEvent::EventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}
