#pragma once

#include "IMessageTarget.h"

#include <mutex>
#include <vector>

struct RecordedMessage
{
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    bool sent; // SendMessage rather than PostMessage

    bool operator==(const RecordedMessage&) const = default;
};

// Test stand-in for the main window: records every message it gets and
// answers sends with 0. Registers itself as the main window's target on
// construction and puts the previous target back on destruction.
class RecordingMessageTarget : public IMessageTarget
{
public:
    RecordingMessageTarget();
    ~RecordingMessageTarget() override;
    RecordingMessageTarget(const RecordingMessageTarget&) = delete;
    RecordingMessageTarget& operator=(const RecordingMessageTarget&) = delete;

    void PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;
    std::intptr_t SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

    std::vector<RecordedMessage> Messages() const;

private:
    mutable std::mutex mutex_;
    std::vector<RecordedMessage> messages_;
    IMessageTarget* previous_;
};
