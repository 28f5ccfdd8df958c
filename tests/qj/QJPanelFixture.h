#pragma once

#include "CCfgLayoutEditor.h"
#include "CCfgQJ32Editor.h"
#include "CJR4Editor.h"
#include "CQvlDataStore.h"
#include "ProgramFolder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

// A data store in a temporary folder, an installation with two sources and
// one destination, the layout catalogue, and panel models that use them.
class QJPanelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramFolder::Override(varc_build::kBinDir);
        ASSERT_GE(store.OpenStore(folder.Path().string() + "/", "varcdatastore", 0), 0);
        catalogue.BuildCatalogue();
        AddDevice(installation.Sources(), 1, "CAM1", "C1", {5, 0, -1});
        AddDevice(installation.Sources(), 7, "VTR7", "V7", {0, -1, -1, 2});
        AddDevice(installation.Destinations(), 3, "MON3", "M3", {1, 1});
        installation.SetDefaultColour(CCfgColorAttrb(4, "ON AIR", 2, 5));
        CCfgQJ32Editor::SetInstallationProvider([this] { return &installation; });
        CCfgQJ32Editor::SetCatalogueProvider([this] { return &catalogue; });
    }
    void TearDown() override
    {
        CCfgQJ32Editor::SetInstallationProvider(nullptr);
        CCfgQJ32Editor::SetCatalogueProvider(nullptr);
    }

    static void AddDevice(CSrcDestDeviceList& list, int key, const std::string& name8, const std::string& name4,
                          std::initializer_list<int> levels)
    {
        CSrcDestDeviceDef device;
        device.key = key;
        device.inUse = 1;
        device.longName = name8;
        device.shortName = name4;
        device.levels.fill(-1);
        std::copy(levels.begin(), levels.end(), device.levels.begin());
        list.AddDevice(device);
        list.SetChangeCounter(list.GetChangeCounter() + 1);
    }

    void Attach(CCfgQJ32Editor& model)
    {
        model.SetStore(&store);
        model.SetLayoutCatalogue(&catalogue);
    }

    // Creates a panel in the store and returns the model that created it.
    void CreatePanel(const std::string& name, const std::string& modelText)
    {
        CCfgQJ32Editor model(modelText);
        Attach(model);
        model.SetName(name);
        model.AddPanel(name);
        ASSERT_EQ(model.SaveNewPanel(name, modelText), 1);
    }

    // A ZEB-QJ32 panel "QJFIX" with two user menus: "MAIN" (layout 1) with a
    // source key and a destination key, and "EXIST" (layout 4, the existing
    // map) with a key of a function the text has no form for and a blank
    // key. The installation gets a level, a group and a source bin.
    void CreateFixturePanel()
    {
        LevelConfigData level;
        level.number = 1;
        level.name = "VIDEO";
        level.signalType = 2;
        installation.AddLevel(level);
        GroupName group{5, "CAM   ", 3};
        installation.AddGroup(group);
        BinSrcName bin{0, "cameras", 3};
        installation.AddSourceBin(bin);
        installation.SourceBinMembers().AddMember(3, 1);
        installation.SourceBinMembers().AddMember(3, 7);

        CCfgQJ32Editor model;
        Attach(model);
        model.SetName("QJFIX");
        model.AddPanel("QJFIX");
        CCfgPanelQJ32& panel = *model.GetFirstPanel();
        CCfgMenu& main = *panel.Menu(0);
        SetMenu(main, 2100, "MAIN", 1);
        main.topLabel = "TOP";
        main.bottomLabel = "BOT";
        CCfgControls& source = *main.Partition(0)->Control(0);
        source.function = 5;
        source.deviceKey = 7;
        source.attributes.primaryText = " CAM7 ";
        source.attributes.alternateValue = 0;
        CCfgControls& destination = *main.Partition(0)->Control(1);
        destination.function = 6;
        destination.deviceKey = 3;
        destination.attributes.partitionChoice = 0x1A;
        CCfgMenu& existing = *panel.Menu(1);
        SetMenu(existing, 2110, "EXIST", 4);
        existing.Partition(0)->Control(0)->function = 9;
        existing.Partition(0)->Control(1)->function = 0;
        ASSERT_EQ(model.SaveNewPanel("QJFIX", "ZEB-QJ32"), 1);
    }

    static void SetMenu(CCfgMenu& menu, int id, const std::string& name, int layout)
    {
        menu.uniqueId = id;
        menu.entry0Menu = id + 1;
        menu.name = name;
        menu.used = true;
        menu.layout = layout;
        menu.Partition(0)->uniqueId = id + 2;
        menu.Partition(0)->inUse = 1;
    }

    TestTempDir folder;
    ScriptedMessageBoxResponder messages;
    CQvlDataStore store;
    CCfgLayoutEditor catalogue;
    CJR4Editor installation;
};
