/*
 * Fills a controller model with made-up entries whose values follow from their index, so that each
 * build gives the same model. BuildMaximalModel adds routers, levels and groups, then has
 * AddDevices fill sources and destinations alike. It clears nothing first, so pass a new editor.
 */
#pragma once

// The largest installation a controller text describes: 16 routers, 16
// levels, 3072 sources and 3072 destinations in 64 groups of each kind.
#include "CJR4Editor.h"
#include "Format.h"

namespace bench_model
{

constexpr int kDevices = 3072;
constexpr int kGroups = 64;
constexpr int kRouters = 16;

inline std::string GroupName8(int group)
{
    return Format("G%02d", group);
}
inline std::string GroupName4(int group)
{
    // Two letters counted in base 26: group 0 is AA, 27 is BB and 63 is CL.
    return Format("%c%c", 'A' + group / 26, 'A' + group % 26);
}

inline void AddDevices(CSrcDestDeviceList& list)
{
    for (int key = 0; key < kDevices; ++key)
    {
        // Devices go round the groups in turn, 48 to each. Key 130 falls in group 2, with long
        // name "G02  130" and short name AC30; short names repeat every 1600 keys.
        const int group = key % kGroups;
        CSrcDestDeviceDef device;
        device.key = key;
        device.longName = Format("%s%5d", GroupName8(group).c_str(), key);
        device.shortName = Format("%s%02d", GroupName4(group).c_str(), key % 100);
        device.group = group;
        device.shortGroup = group;
        for (int slot = 0; slot < CJR4Editor::kLevelSlots; ++slot)
        {
            device.levels[static_cast<size_t>(slot)] = (key + slot) % 4096;
        }
        device.inUse = 1;
        list.AddDevice(device);
    }
}

inline void BuildMaximalModel(CJR4Editor& model)
{
    for (int index = 0; index < kRouters; ++index)
    {
        model.AddRouter({index, Format("ROUTER %d", index), "HD Video", "Quorvale 400", index + 1, 0, 1, -1});
        model.AddLevel({index + 1, Format("LEVEL %d", index + 1), "AES Audio", 1, std::to_string(index), "", -1});
    }
    for (int group = 0; group < kGroups; ++group)
    {
        GroupName name8{group, GroupName8(group), 5};
        GroupName name4{group, GroupName4(group), 2};
        model.AddGroup(name8);
        model.AddGroup4(name4);
    }
    AddDevices(model.Sources());
    AddDevices(model.Destinations());
}

} // namespace bench_model
