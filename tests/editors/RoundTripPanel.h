#pragma once

#include <string>

class RoundTripChoices;

// One panel of the round-trip test, driven as a user drives it: opened from
// its stored entry in a new editor of its model, filled through the
// editor's own operations with the choices of one seed, stored, and
// described as the user sees it.
class RoundTripPanel
{
public:
    virtual ~RoundTripPanel() = default;
    // Opens the stored entry of the device in a new editor.
    virtual void Open(const std::string& device) = 0;
    // What a user does to the open panel: drops, picks, clicks.
    virtual void Fill(RoundTripChoices& choices) = 0;
    // Stores the open panel; what the store now holds.
    virtual std::string Store() = 0;
    // What Store gave as lines to show where two stores differ: the text
    // itself, or bytes written out as digits.
    virtual std::string Lines(const std::string& stored) const { return stored; }
    // Everything the panel shows the user, as text to compare.
    virtual std::string State() const = 0;
    // Whether the first store of a new panel reads back to the same bytes:
    // not so where it holds ids given when the panel was made, which a read
    // gives up; the stores after it must.
    virtual bool FirstStoreReadsBackAlike() const { return true; }
};
