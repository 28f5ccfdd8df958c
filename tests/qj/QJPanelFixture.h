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
    }
    void TearDown() override { CCfgQJ32Editor::SetInstallationProvider(nullptr); }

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

    TestTempDir folder;
    ScriptedMessageBoxResponder messages;
    CQvlDataStore store;
    CCfgLayoutEditor catalogue;
    CJR4Editor installation;
};
