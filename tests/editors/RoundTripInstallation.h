#pragma once

#include "CJR4Editor.h"
#include "MaximalControllerModel.h"

#include <string>
#include <vector>

// The largest installation, built once for the test program, with the
// names of its sources and destinations as the trees offer them. About one
// device in 101 is in a group the group tables lack, and as many are in no
// group, as happens when groups are deleted or never given.
class RoundTripInstallation
{
public:
    static RoundTripInstallation& Instance()
    {
        static RoundTripInstallation installation;
        return installation;
    }

    CJR4Editor model;
    std::vector<std::string> sourceNames;
    std::vector<std::string> destinationNames;
    // The names of the devices in no group of the group table, which keys
    // that carry groups keep or refuse.
    std::vector<std::string> sourceNamesOutOfTable;
    std::vector<std::string> destinationNamesOutOfTable;

private:
    RoundTripInstallation()
    {
        bench_model::BuildMaximalModel(model);
        LeaveSomeOutOfTheGroupTables(model.Sources());
        LeaveSomeOutOfTheGroupTables(model.Destinations());
        sourceNames = NamesOf(model.Sources());
        destinationNames = NamesOf(model.Destinations());
        sourceNamesOutOfTable = NamesOutOfTable(model.Sources());
        destinationNamesOutOfTable = NamesOutOfTable(model.Destinations());
    }

    static void LeaveSomeOutOfTheGroupTables(CSrcDestDeviceList& devices)
    {
        constexpr int kEvery = 101;
        constexpr int kGroupMissing = 37;
        constexpr int kNoGroup = 74;
        // Group numbers past the tables' last group.
        constexpr int kMissingGroups = 3;
        for (int key = devices.GetNextUsedKey(-1); key != -1; key = devices.GetNextUsedKey(key))
        {
            const int place = key % kEvery;
            if (place != kGroupMissing && place != kNoGroup)
                continue;
            const int group = place == kNoGroup ? -1 : bench_model::kGroups + key % kMissingGroups;
            SrcDestDeviceEdit device = devices.GetDeviceByKey(key);
            device->group = group;
            device->shortGroup = group;
        }
    }

    std::vector<std::string> NamesOutOfTable(const CSrcDestDeviceList& devices) const
    {
        std::vector<std::string> names;
        GroupName named;
        devices.ForEachDeviceOfKeyWalk(
            [&](const CSrcDestDeviceDef& device)
            {
                if (model.GetGroupName(device.group, named, CJR4GroupTables::kGroupTable) == 0)
                    names.push_back(devices.GetName8ByKey(device.key));
                return true;
            });
        return names;
    }

    static std::vector<std::string> NamesOf(const CSrcDestDeviceList& devices)
    {
        std::vector<std::string> names;
        for (int key = devices.GetNextUsedKey(-1); key != -1; key = devices.GetNextUsedKey(key))
            names.push_back(devices.GetName8ByKey(key));
        return names;
    }
};
