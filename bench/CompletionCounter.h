#pragma once

#include "DevMgrCBMsgDownloadUpdate.h"

#include <condition_variable>
#include <memory>
#include <mutex>

// Counts the transfers the controller reports complete (100 %).
class CompletionCounter
{
public:
    // For the device manager's callback.
    static void Callback(void* self, std::unique_ptr<DevMgrCBMsg> message)
    {
        static_cast<CompletionCounter*>(self)->Report(*message);
    }
    void Report(const DevMgrCBMsg& message)
    {
        if (message.GetKind() != DevMgrCBMsg::kDownloadUpdate ||
            static_cast<const DevMgrCBMsgDownloadUpdate&>(message).GetStatus().percent != 100)
            return;
        std::lock_guard<std::mutex> guard(lock_);
        ++completed_;
        changed_.notify_all();
    }
    // Waits for count completions and starts counting again.
    void WaitFor(int count)
    {
        std::unique_lock<std::mutex> guard(lock_);
        changed_.wait(guard, [&] { return completed_ >= count; });
        completed_ = 0;
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    int completed_ = 0;
};
