/*
 * Gathers a group's device names from two places: the list being edited for its own kind, the
 * model for the other kind.
 */
#include "GroupUse.h"

#include "CDeviceListModel.h"
#include "CJR4Editor.h"

std::vector<std::string> GroupUse::DeviceNames(const CDeviceListModel& list, const CJR4Editor& model, int groupId,
                                               bool table8)
{
    std::vector<std::string> names;
    for (const devEntry& entry : list.Entries())
        if (entry.row != -1 && (table8 ? entry.group8 : entry.group4) == groupId)
            names.push_back(table8 ? entry.name8 : entry.name4);
    // Each kind is read once: a source list is completed by the model's destinations, any other
    // list by its sources.
    const CSrcDestDeviceList& others = list.IsSourceList() ? model.Destinations() : model.Sources();
    // Key -1 both starts the walk and ends it.
    for (int key = others.GetNextUsedKey(-1); key != -1; key = others.GetNextUsedKey(key))
    {
        const CSrcDestDeviceDef* device = others.GetDeviceByKey(key);
        if (device != nullptr && (table8 ? device->group : device->shortGroup) == groupId)
            names.push_back(table8 ? device->longName : device->shortName);
    }
    return names;
}
