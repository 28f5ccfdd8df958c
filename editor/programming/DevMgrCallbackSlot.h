#pragma once

#include "DevMgrCBMsg.h"

#include <memory>
#include <mutex>

// The application's callback for device-manager reports and the lock that
// guards it. The callback runs with the lock held and owns each message.
class DevMgrCallbackSlot
{
public:
    using Callback = void (*)(void* userData, std::unique_ptr<DevMgrCBMsg> message);

    void Set(Callback callback, void* userData);
    // Hands the message to the callback; without one it is dropped.
    void Report(std::unique_ptr<DevMgrCBMsg> message);
    // A general status line: no first text when source is null.
    void ReportGeneral(const char* source, const std::string& text);

private:
    std::recursive_mutex lock_;
    Callback callback_ = nullptr;
    void* userData_ = nullptr;
};
