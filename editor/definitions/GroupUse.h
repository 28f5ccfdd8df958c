#pragma once

#include <string>
#include <vector>

class CDeviceListModel;
class CJR4Editor;

// Which devices carry a group: the used rows of the editor's device list
// and the devices of the model's list of the other kind.
namespace GroupUse
{
// The 8-character names (4-character names for the 4-character table) of
// the devices in the group.
std::vector<std::string> DeviceNames(const CDeviceListModel& list, const CJR4Editor& model, int groupId, bool table8);
} // namespace GroupUse
