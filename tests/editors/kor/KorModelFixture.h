#pragma once

#include "CJR4Editor.h"
#include "GroupName.h"

#include <initializer_list>
#include <string>
#include <utility>

// A small installation for the panel editors' tests: cameras and a tape
// machine in groups, a satellite feed without a group; monitors and a
// recorder. A device's number is its key; its level slots hold the router
// ports of the levels it is on.
struct KorModelFixture
{
    KorModelFixture()
    {
        const int cam = AddGroup("CAM", "C");
        const int vtr = AddGroup("VTR", "V");
        const int mon = AddGroup("MON", "M");
        const int rec = AddGroup("REC", "R");
        AddDevice(model.Sources(), 1, "CAM   01", "C 01", cam, {{0, 101}, {1, 201}});
        AddDevice(model.Sources(), 2, "CAM   02", "C 02", cam, {{0, 102}});
        AddDevice(model.Sources(), 3, "VTR   01", "V 01", vtr, {{0, 103}, {2, 303}});
        AddDevice(model.Sources(), 4, "SAT    1", "S  1", -1, {{0, 104}});
        AddDevice(model.Destinations(), 1, "MON   01", "M 01", mon, {{0, 1}});
        AddDevice(model.Destinations(), 2, "MON   02", "M 02", mon, {{0, 2}});
        AddDevice(model.Destinations(), 3, "REC   01", "R 01", rec, {{0, 3}, {1, 3}});
    }

    // A source in a group the tables do not name, a source without a group
    // or number (its own group) and a destination without a group.
    void AddDevicesOutsideTheGroupTables()
    {
        constexpr int kUnnamedGroup = 9;
        AddDevice(model.Sources(), 5, "ODD   01", "O 01", kUnnamedGroup, {{0, 105}});
        AddDevice(model.Sources(), 6, "TALKBACK", "TB", -1, {{0, 106}});
        AddDevice(model.Destinations(), 4, "SPARE  1", "SP 1", -1, {{0, 4}});
    }

    int AddGroup(const std::string& name8, const std::string& name4)
    {
        GroupName group8{-1, name8, -1};
        const int id = model.AddGroup(group8);
        GroupName group4{-1, name4, -1};
        group4Ids.emplace_back(id, model.AddGroup4(group4));
        return id;
    }

    void AddDevice(CSrcDestDeviceList& list, int key, const std::string& name8, const std::string& name4, int group,
                   std::initializer_list<std::pair<int, int>> levels)
    {
        CSrcDestDeviceDef device;
        device.key = key;
        device.inUse = 1;
        device.longName = name8;
        device.shortName = name4;
        device.group = group;
        device.shortGroup = ShortGroupOf(group);
        device.levels.fill(-1);
        for (const auto& [level, port] : levels)
            device.levels[static_cast<size_t>(level)] = port;
        list.AddDevice(device);
    }

    int ShortGroupOf(int group) const
    {
        for (const auto& [id8, id4] : group4Ids)
            if (id8 == group)
                return id4;
        return -1;
    }

    CJR4Editor model;
    std::vector<std::pair<int, int>> group4Ids;
};
