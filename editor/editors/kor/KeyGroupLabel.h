#pragma once

#include <string>

class CJR4Editor;

// The group label a device puts on a key that carries groups (a keypad or
// number key, a keypad button row of a DYM list): the text the group table
// gives for the device's group, or the name the device was picked by when
// the table gives none. The panel texts name a key's group only by the
// group name of some device, so a label that is not its device's group
// name (that of a device without a group: its name with the number) would
// be gone when the panel is opened again; the editors refuse it where it
// is made.
class KeyGroupLabel
{
public:
    // kind: 1 source, 2 destination; deviceKey: the device's key in that
    // list (a key of no device gives the label the lookup gives alone).
    KeyGroupLabel(CJR4Editor& model, int kind, int deviceKey, const std::string& name);

    const std::string& Text() const { return text_; }
    // Whether a text names the label again as its device's group.
    bool IsGroupName() const { return !known_ || text_ == groupName_; }
    // Why the device's group may not go on such a key ("keypad key",
    // "number key"): a text ending in a line feed.
    std::string Refusal(const char* key) const;

private:
    std::string text_;
    std::string groupName_;
    std::string deviceName_;
    bool known_ = false;
};
