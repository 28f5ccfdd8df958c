// What the document's import of an edited list reads of the table.
#include "CSrcDestEditor.h"

#include "DeviceLevelText.h"

#include <algorithm>

CSrcDestDeviceDef CSrcDestEditor::DeviceOfRow(int row) const
{
    const DeviceDefinition definition = DefinitionOfRow(row);
    // DefinitionOfRow does not fill in levels, so they are read separately. Category and link are
    // not passed on to the device.
    const std::vector<int> levels = LevelValuesOfRow(row);
    CSrcDestDeviceDef device;
    device.key = DeviceLevelText::LeadingNumber(definition.fields.indexText);
    device.longName = definition.fields.name8;
    device.shortName = definition.fields.name4;
    device.group = definition.fields.group8;
    device.shortGroup = definition.fields.group4;
    device.description = definition.fields.description;
    device.extraText = definition.fields.alias;
    // Copies as many levels as both sides can hold, so neither array is overrun.
    std::copy_n(levels.begin(), std::min<size_t>(levels.size(), device.levels.size()), device.levels.begin());
    device.inUse = 1;
    return device;
}

std::vector<CSrcDestDeviceDef> CSrcDestEditor::TableDevices() const
{
    std::vector<CSrcDestDeviceDef> devices;
    for (int row = 0; row < list_->RowCount(); ++row)
        devices.push_back(DeviceOfRow(row));
    // The sort is stable, so devices with equal keys keep the order of the table.
    std::stable_sort(devices.begin(), devices.end(),
                     [](const CSrcDestDeviceDef& a, const CSrcDestDeviceDef& b) { return a.key < b.key; });
    return devices;
}

bool CSrcDestEditor::FindDeviceByKey(int key, CSrcDestDeviceDef& device) const
{
    const devEntry* entry = list_->FindEntryByIndex(key);
    const int row = entry != nullptr ? list_->FindRowByName(entry->name8) : -1;
    // On failure the caller's device is left untouched. A row is required, not just an entry,
    // because the device is read from the cells.
    if (row < 0)
        return false;
    device = DeviceOfRow(row);
    return true;
}

int CSrcDestEditor::FindKeyByName(const std::string& name8) const
{
    const devEntry* entry = list_->FindEntryByName(name8);
    // The result -1 means that no entry has this name.
    return entry != nullptr ? entry->index : -1;
}
