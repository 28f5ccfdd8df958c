#pragma once

#include "LinkDeviceFields.h"

#include <string>
#include <vector>

class CDeviceLinkMap;

// The choices of the link device dialog without its window: which device
// is primary and which secondary, the refusals of a choice, clearing and
// exchanging the pair, and the role handed back.
class CLinkDeviceChoice
{
public:
    struct Entry
    {
        std::string text;
        int data;
    };

    explicit CLinkDeviceChoice(LinkDeviceFields& fields);

    const std::string& Primary() const { return fields_.firstName; }
    const std::string& Secondary() const { return fields_.secondName; }
    // "<BLANK>" first, then the eight-character groups.
    std::vector<Entry> Groups() const;
    // "<BLANK>" first, then the devices of the group in slot order.
    std::vector<Entry> DevicesOfGroup(int groupId) const;
    // False (reported) when the device cannot become the secondary.
    bool ChooseDevice(const std::string& name, int index);
    bool Clear();
    bool Swap();
    void Accept();
    void Cancel();

private:
    const CDeviceLinkMap* LinkMap() const;

    LinkDeviceFields& fields_;
    std::string ownName_;
};
