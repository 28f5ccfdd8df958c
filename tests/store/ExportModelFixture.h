/*
 * Builds a router model in memory and saves it under a device of the document's data store, so
 * that a test can export it and compare the result with stored files. StoreController runs the
 * steps in order: levels, then groups and devices, then the tables that refer to those devices by
 * key. The model itself is a local, so what a test sees afterwards comes from the store.
 */
#pragma once

#include "CJR4Editor.h"
#include "DocumentFixture.h"

// A document whose data store holds the controller "Router" with a small
// model: two levels, groups, a link, a category of 25 sources, bins, a
// colour, three sources (one at index 7) and two destinations, custom status.
class ExportModelFixture : public DocumentFixture
{
protected:
    static CSrcDestDeviceDef Device(int key, const std::string& name8, const std::string& name4, int group, int group4,
                                    std::initializer_list<int> levels)
    {
        CSrcDestDeviceDef device;
        device.key = key;
        device.longName = name8;
        device.shortName = name4;
        device.group = group;
        device.shortGroup = group4;
        // Levels the list does not name stay at -1: {6, 7} sets the first two, and {} leaves the
        // device without a level value. The list must not be longer than the array, as std::copy
        // does not check.
        device.levels.fill(-1);
        std::copy(levels.begin(), levels.end(), device.levels.begin());
        device.inUse = 1;
        return device;
    }

    static void AddLevels(CJR4Editor& model)
    {
        RouterConfigData router{0, "MAIN", "HD Video", "Quorvale 400", 1, 0, 0, -1};
        model.AddRouter(router);
        model.AddLevel(LevelConfigData{1, "VIDEO", "HD Video", 1, "0", "", 4095});
        model.AddLevel(LevelConfigData{2, "AUDIO", "Digital Audio", 2, "0", "", 12});
    }

    static void AddGroupsAndDevices(CJR4Editor& model)
    {
        // The groups go in before the devices, because the devices take cam.id, cm.id and vtr.id
        // as they stand after the Add calls.
        GroupName cam{-1, "CAM", 1};
        model.AddGroup(cam);
        GroupName vtr{-1, "VTR", 2};
        model.AddGroup(vtr);
        GroupName cm{-1, "CM", 1};
        model.AddGroup4(cm);
        model.Sources().AddDevice(Device(7, "CAM    1", "CM 1", cam.id, cm.id, {5, -1}));
        CSrcDestDeviceDef vtrDevice = Device(12, "VTR   12", "VT12", vtr.id, -1, {6, 7});
        vtrDevice.description = "Edit 2";
        vtrDevice.extraText = "Tape";
        model.Sources().AddDevice(vtrDevice);
        model.Sources().AddDevice(Device(12345, "BARS", "BARS", -1, -1, {}));
        model.Destinations().AddDevice(Device(3, "MON    3", "MN 3", -1, -1, {1, 2}));
        model.Destinations().AddDevice(Device(4, "MON    4", "MN 4", -1, -1, {-1, 3}));
    }

    // Needs sources 7 and 12 in the model already, since the results of GetDeviceByKey are used
    // without a null check.
    static void AddSideTables(CJR4Editor& model)
    {
        // The link is stored as two mirrored records with names and keys swapped. Each source also
        // carries it: linkA holds the partner's key, linkB the tag of the record that names this
        // source second, so source 7 gets 12 and kTagP.
        model.SetSourceLink(DeviceLinkRecord{"VTR   12", "CAM    1", DeviceLinkRecord::kTagP, 12, 7});
        model.SetSourceLink(DeviceLinkRecord{"CAM    1", "VTR   12", DeviceLinkRecord::kTagS, 7, 12});
        model.Sources().GetDeviceByKey(7)->linkA = 12;
        model.Sources().GetDeviceByKey(7)->linkB = DeviceLinkRecord::kTagP;
        model.Sources().GetDeviceByKey(12)->linkA = 7;
        model.Sources().GetDeviceByKey(12)->linkB = DeviceLinkRecord::kTagS;
        CategoryName category{-1, "STUDIO", 0, 1};
        model.AddCategory(category);
        // Keys 100 to 124 make the 25 members; none of them is the key of a source added above.
        for (int key = 100; key < 125; ++key)
            model.SourceCategoryMembers().AddMember(0, key);
        model.DestCategoryMembers().AddMember(1, 3);
        BinSrcName bin{-1, "NEWS", 2};
        model.AddSourceBin(bin);
        model.SourceBinMembers().AddMember(2, 7);
        model.SetDefaultColour(CCfgColorAttrb(1, "ALARM", 3, 4));
        CustomStatus status;
        status.deviceIndex = 7;
        status.texts8[0] = "ON AIR";
        status.texts4[0] = "AIR";
        status.slotFlags[0] = 1;
        model.AddCustomStatus(status, CJR4Editor::kCustomStatusSources);
        CustomStatus destination;
        destination.deviceIndex = 3;
        destination.texts8[0] = "LOCKED";
        destination.texts4[0] = "LCK";
        model.AddCustomStatus(destination, CJR4Editor::kCustomStatusDestinations);
    }

    // A failed ASSERT leaves only this method; the calling test runs on unless it checks for a
    // fatal failure.
    void StoreController()
    {
        ASSERT_EQ(document->dataStore.AddDeviceByFields("Router", 1, 1, "JR4-REV-02"), 1);
        CJR4Editor model;
        AddLevels(model);
        AddGroupsAndDevices(model);
        AddSideTables(model);
        ASSERT_EQ(model.SaveToStore("Router"), 1);
    }

    // Lies below the folder that SetUp names in VARC_ROOT; the call also creates it.
    std::string ExportFolder() { return Folder("root/c/qvl/temp/varcdatastore/Export"); }

    std::string Fixture(const std::string& name)
    {
        return ReadWholeFile(std::string(varc_build::kFixturesDir) + "/store/export/" + name);
    }
};
