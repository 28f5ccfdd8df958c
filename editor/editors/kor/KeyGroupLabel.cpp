/*
 * Looks up a device's label and its group name once, in the constructor, and keeps both as text
 * for the later comparison and refusal message.
 */
#include "KeyGroupLabel.h"

#include "CJR4Editor.h"
#include "Format.h"

KeyGroupLabel::KeyGroupLabel(CJR4Editor& model, int kind, int deviceKey, const std::string& name) : text_(name)
{
    std::string number = name;
    model.GetDeviceGroupLabel(deviceKey, text_, number, CJR4GroupTables::kGroupTable, kind);
    const CJR4Editor& read = model;
    const CSrcDestDeviceList& devices = kind == CJR4Editor::kDeviceKindSources ? read.Sources() : read.Destinations();
    const CSrcDestDeviceDef* device = devices.GetDeviceByKey(deviceKey);
    // With known_ left false, IsGroupName answers true, so a key of no device is not refused.
    if (device == nullptr)
        return;
    known_ = true;
    deviceName_ = device->longName;
    // The device's name stands in until the table lookup below replaces it.
    groupName_ = device->longName;
    model.Groups().GetGroupNameText(device->group, groupName_, CJR4GroupTables::kGroupTable);
}

std::string KeyGroupLabel::Refusal(const char* key) const
{
    return Format("%s is in no group of the group table, and a %s carries only such a group.\n", deviceName_.c_str(),
                  key);
}
