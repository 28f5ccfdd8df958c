/*
 * Builds and parses the type string of a device's object; Read accepts the form that Of writes for
 * a model without a plug-in.
 */
#include "DeviceObjectType.h"

#include "CQnsData.h"
#include "CVarcEditor.h"

#include <charconv>

std::string DeviceObjectType::Of(const CQnsData& record)
{
    const std::string model = record.GetModel();
    const std::string plugin = CVarcEditor::ModelToPluginName(model);
    // An empty model without a plug-in gives an empty type, as Read would reject a "#" form with
    // no model.
    if (!plugin.empty() || model.empty())
        return plugin;
    return "#" + std::to_string(record.GetFamily()) + ":" + std::to_string(record.GetType()) + ":" + model;
}

bool DeviceObjectType::Read(const std::string& objectType, Described& device)
{
    if (!objectType.starts_with('#'))
        return false;
    const char* const end = objectType.data() + objectType.size();
    const auto family = std::from_chars(objectType.data() + 1, end, device.family);
    if (family.ec != std::errc() || family.ptr == end || *family.ptr != ':')
        return false;
    const auto type = std::from_chars(family.ptr + 1, end, device.type);
    if (type.ec != std::errc() || type.ptr == end || *type.ptr != ':' || type.ptr + 1 == end)
        return false;
    // Only the first two colons separate fields: "#3:12:X:9" gives family 3, type 12 and model
    // "X:9".
    device.model.assign(type.ptr + 1, end);
    return true;
}

std::string DeviceObjectType::RowModel(const std::string& objectType)
{
    Described device;
    return Read(objectType, device) ? device.model : objectType;
}
