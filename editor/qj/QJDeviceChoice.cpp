/*
 * Supplies the caption and labels a device picker shows for a kind of device, and decides whether
 * the picked name changes the key and what name it gets.
 */
#include "QJDeviceChoice.h"

QJDeviceChoice::Texts QJDeviceChoice::PickerTexts(int kind)
{
    switch (kind)
    {
    case kSource:
        return {"Select New Source", "Current Source:", "New Source:"};
    case kDestination:
        return {"Select New Destination", "Current Dest.:", "New Dest.:"};
    default:
        return {"Select New Device", "Current Device:", ""};
    }
}

bool QJDeviceChoice::Changes(const std::string& chosen, const std::string& current)
{
    // The comparison is exact, so a difference in case alone counts as a change.
    return !chosen.empty() && chosen != current;
}

std::string QJDeviceChoice::AppliedName(const std::string& chosen, int index)
{
    return index == -1 ? std::string() : chosen;
}
