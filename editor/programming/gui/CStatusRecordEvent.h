#pragma once

#include <QEvent>

#include <memory>

// A report from a worker thread to the programming status panel. The event
// owns its record: whether the panel handles it or the event is dropped
// undelivered (the panel went away first), deleting the event frees it.
class CStatusRecordEvent : public QEvent
{
public:
    // The window messages the reports stand for.
    static constexpr unsigned kDeviceManagerReport = 0x2001;
    static constexpr unsigned kImportProgress = 0x2002;

    CStatusRecordEvent(unsigned message, std::shared_ptr<void> record);
    static QEvent::Type EventType();

    unsigned Message() const { return message_; }
    bool HasRecord() const { return record_ != nullptr; }
    template <class Record>
    const Record& Get() const
    {
        return *static_cast<const Record*>(record_.get());
    }

private:
    unsigned message_;
    std::shared_ptr<void> record_;
};
