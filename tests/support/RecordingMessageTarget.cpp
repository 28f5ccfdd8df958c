/*
 * Records posted and sent messages in one list in order of arrival, with a mutex that lets other
 * threads deliver while a test reads.
 */
#include "RecordingMessageTarget.h"

#include "MainWindowTarget.h"

// previous_ is declared last, so the mutex and the list exist before messages can arrive.
RecordingMessageTarget::RecordingMessageTarget() : previous_(SetMainWindowTarget(this)) {}

RecordingMessageTarget::~RecordingMessageTarget()
{
    SetMainWindowTarget(previous_);
}

void RecordingMessageTarget::PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    std::lock_guard<std::mutex> lock(mutex_);
    messages_.push_back(RecordedMessage{message, wParam, lParam, false});
}

std::intptr_t RecordingMessageTarget::SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    std::lock_guard<std::mutex> lock(mutex_);
    messages_.push_back(RecordedMessage{message, wParam, lParam, true});
    return 0;
}

// Returns a copy made under the lock, which later messages do not change.
std::vector<RecordedMessage> RecordingMessageTarget::Messages() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
}
