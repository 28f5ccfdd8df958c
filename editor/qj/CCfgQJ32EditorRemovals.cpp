// Emptying the keys of stored QJ panels whose source or destination was
// removed from the installation.
#include "CCfgQJ32Editor.h"

#include "CArchive.h"
#include "CCfgLayout.h"
#include "CCfgPartition.h"
#include "Format.h"
#include "QJKeyRules.h"

namespace
{

// A negative key means no device, so keys emptied to -1 never match again, even if the set holds
// -1.
bool Holds(const std::set<int>& removed, int deviceKey)
{
    return deviceKey >= 0 && removed.count(deviceKey) != 0;
}

// "menu MAIN, Partition 1 (16x2), Button 3", as the dialog's menu grid,
// partition box and buttons grid show the key.
std::string KeyPlace(const CCfgMenu& menu, const CCfgLayout* layout, int partition, int slot)
{
    std::string partitionName = layout != nullptr ? layout->GetPartitionName(partition) : std::string();
    // Shown numbers start at 1, so index 0 without a layout name becomes "Partition 1".
    if (partitionName.empty())
        partitionName = Format("Partition %d", partition + 1);
    return Format("menu %s, %s, Button %d", menu.name.c_str(), partitionName.c_str(), slot + 1);
}

} // namespace

// Loads the stored object into this editor in place of its current model, empties matching keys in
// the used menus and writes back only when something changed. An empty result can mean that
// nothing matched, that the object could not be read or loaded, or that the write failed.
std::vector<CCfgQJ32Editor::EmptiedKey> CCfgQJ32Editor::EmptyKeysOfRemoved(const std::string& deviceName,
                                                                           const std::string& objectName,
                                                                           const RemovedDevices& removed)
{
    std::vector<EmptiedKey> emptied;
    ResetModel();
    SetName(deviceName);
    std::string data;
    if (!ReadObjectData(objectName, data) || !LoadStoredData(data))
        return emptied;
    const CCfgPanelQJ32* panel = GetFirstPanel();
    for (int slot = 0; panel != nullptr && slot < panel->MenuSlotCount(); ++slot)
        if (const CCfgMenu& menu = *panel->Menu(slot); menu.used)
            EmptyKeysOfRemoved(menu, removed, emptied);
    if (!emptied.empty())
    {
        try
        {
            WriteDataToObject(objectName, StoredForm());
        }
        catch (const CArchiveException&)
        {
            // The write did not complete, so no key is reported, though the model in memory keeps
            // its emptied keys.
            emptied.clear();
        }
    }
    return emptied;
}

void CCfgQJ32Editor::EmptyKeysOfRemoved(const CCfgMenu& menu, const RemovedDevices& removed,
                                        std::vector<EmptiedKey>& emptied)
{
    int headerId = -1;
    const CCfgLayout* layout = FindLayout(menu.layout, headerId);
    for (int index = 0; index < menu.SlotCount(); ++index)
    {
        const CCfgPartition* partition = menu.Partition(index);
        // Partitions of another kind are read out as lists whose controls get deviceKey -1, so
        // they are passed over here.
        if (partition == nullptr || !partition->inUse || partition->kind != 0)
            continue;
        // A panel just read holds each key at the slot of its position.
        for (CCfgControls* used : partition->UsedControls())
        {
            CCfgControls& key = *used;
            const int slot = key.position;
            // Sources and destinations are checked against separate sets, so removing destination
            // 7 leaves a source key for 7 alone.
            const bool source = key.function == QJKeyRules::kSource || CCfgPartition::IsSourceSelectOfDevice(key);
            const bool destination =
                key.function == QJKeyRules::kDestination || key.function == QJKeyRules::kPresetDestination ||
                key.function == QJKeyRules::kCombo || CCfgPartition::IsDestinationSelectOfDevice(key);
            if ((source && Holds(removed.sources, key.deviceKey)) ||
                (destination && Holds(removed.destinations, key.deviceKey)))
            {
                emptied.push_back({key.deviceKey, source, KeyPlace(menu, layout, index, slot)});
                key.deviceKey = -1;
                key.deviceName.clear();
            }
            // A combo key has a destination in deviceKey and a source in secondDeviceKey, and can
            // lose both: with destination 7 and source 4 removed, a combo of 7 and 4 adds two
            // entries for the same button.
            if (key.function == QJKeyRules::kCombo && Holds(removed.sources, key.attributes.secondDeviceKey))
            {
                emptied.push_back({key.attributes.secondDeviceKey, true, KeyPlace(menu, layout, index, slot)});
                key.attributes.secondDeviceKey = -1;
                key.secondDeviceName.clear();
            }
        }
    }
}
