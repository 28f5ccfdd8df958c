/*
 * Passes device-manager messages to one registered callback under a lock, so a Set from another
 * thread waits until a running callback has returned.
 */
#include "DevMgrCallbackSlot.h"

#include "DevMgrCBMsgGeneralStatus.h"

void DevMgrCallbackSlot::Set(Callback callback, void* userData)
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    callback_ = callback;
    userData_ = userData;
}

void DevMgrCallbackSlot::Report(std::unique_ptr<DevMgrCBMsg> message)
{
    // The mutex is recursive, so the callback may itself report on this thread.
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (callback_ != nullptr)
        callback_(userData_, std::move(message));
}

void DevMgrCallbackSlot::ReportGeneral(const char* source, const std::string& text)
{
    auto message = std::make_unique<DevMgrCBMsgGeneralStatus>();
    message->SetFirstText(source);
    message->SetText(text.c_str());
    Report(std::move(message));
}
