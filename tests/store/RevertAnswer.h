#pragma once

#include "CVarcDoc.h"
#include "MessageBox.h"

#include <string>

// Answers the revert question as told, every other box with its first
// button, and remembers the boxes, while it lives.
class RevertAnswer : public IMessageBoxResponder
{
public:
    // The start of the box that tells of a damaged store.
    static constexpr const char* kDamageNotice = "The installation ";

    explicit RevertAnswer(int revert) : revert_(revert), previous_(SetMessageBoxResponder(this)) {}
    ~RevertAnswer() override { SetMessageBoxResponder(previous_); }
    RevertAnswer(const RevertAnswer&) = delete;
    RevertAnswer& operator=(const RevertAnswer&) = delete;

    int Answer(const MessageBoxCall& call) override
    {
        boxes += call.text.substr(0, 70) + " | ";
        damageTold = damageTold || call.text.starts_with(kDamageNotice);
        if (!call.text.starts_with(CVarcDoc::kRevertQuestion))
            return FirstButtonOf(call.type);
        revertAsked = true;
        return revert_;
    }

    std::string boxes;
    bool revertAsked = false;
    bool damageTold = false;

private:
    int revert_;
    IMessageBoxResponder* previous_;
};
