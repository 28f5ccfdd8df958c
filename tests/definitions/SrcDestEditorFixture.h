/*
 * Prepares a source and destination editor for tests that need a stored controller behind it. A
 * test first fills the model through the Add helpers, then calls Open, which saves the model to
 * the fake store and lets the editor load it. After that the test works on the editor and can
 * compare the store with the text remembered at opening. The model must be complete before Open,
 * because that is the moment it is saved.
 */
#pragma once

#include "CJR4Editor.h"
#include "CQvlDataStore.h"
#include "CSrcDestEditor.h"
#include "FakeEditorStore.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// A controller "JR4" in a fake store, built from a model the test fills,
// and a source/destination editor opened on it.
class SrcDestEditorFixture : public testing::Test
{
protected:
    struct Source
    {
        int index;
        std::string name8;
        std::string name4;
        // The first entry belongs to level 1. Levels beyond the end of the list keep -1.
        std::vector<int> levels; // by level number - 1
        int group8 = 0;
        int group4 = 0;
    };

    SrcDestEditorFixture()
    {
        // The group numbers run in parallel for long and short names: 0 is CAM and C, 1 is VTR and
        // V. A source therefore normally passes the same number for group8 and group4, as the VTR
        // sources below do.
        for (GroupName group : {GroupName{0, "CAM", 2}, GroupName{1, "VTR", 2}})
            model.AddGroup(group);
        for (GroupName group : {GroupName{0, "C", 2}, GroupName{1, "V", 2}})
            model.AddGroup4(group);
    }

    // The level names follow from the numbers, so level 3 is called LVL3. The router text applies
    // to the whole call; levels on different routers need separate calls.
    void AddLevels(std::initializer_list<int> numbers, const std::string& router = "0")
    {
        for (int number : numbers)
            model.AddLevel({number, "LVL" + std::to_string(number), "AES Audio", 1, router, "", -1});
    }

    void AddDevice(CSrcDestDeviceList& list, const Source& source)
    {
        CSrcDestDeviceDef device;
        device.inUse = 1;
        // The index doubles as the key, which is how SetPartner finds the device later.
        device.key = source.index;
        device.longName = source.name8;
        device.shortName = source.name4;
        device.group = source.group8;
        device.shortGroup = source.group4;
        // The fill has to come before the copy, which overwrites the front only. The copy does not
        // check the length, so a source must not list more levels than the device has.
        device.levels.fill(-1);
        std::copy(source.levels.begin(), source.levels.end(), device.levels.begin());
        list.AddDevice(device);
    }

    // CAM 01 (index 1) linked as primary to VTR 01 (3); CAM 02 (2) and VTR 02
    // (4) without links; level 1.
    void AddLinkedSources()
    {
        AddLevels({1});
        AddDevice(model.Sources(), {1, "CAM   01", "C 01", {1}});
        AddDevice(model.Sources(), {2, "CAM   02", "C 02", {2}});
        AddDevice(model.Sources(), {3, "VTR   01", "V 01", {3}, 1, 1});
        AddDevice(model.Sources(), {4, "VTR   02", "V 02", {4}, 1, 1});
        // A link is written in four places: on both devices, and in the link list once for either
        // direction. A test that changes one of them by hand has to keep the others in step. The
        // devices must be in the list before this point.
        SetPartner(1, 3, 1, "VTR   01");
        SetPartner(3, 1, 0, "CAM   01");
        model.SetSourceLink({"VTR   01", "CAM   01", 1, 3, 1});
        model.SetSourceLink({"CAM   01", "VTR   01", 0, 1, 3});
    }

    void SetPartner(int key, int partner, int role, const std::string& name)
    {
        SrcDestDeviceEdit device = model.Sources().GetDeviceByKey(key);
        device->linkA = partner;
        device->linkB = role;
        device->linkText = name;
    }

    // Stores the model as the installation's controller and opens the editor.
    void Open(int editorId)
    {
        store.Put("JR4", "", "jr4");
        model.SaveToStore("JR4");
        // The text is taken after saving and before the editor opens. It is a copy, so a later
        // save by the editor does not alter it and a test can tell whether the store changed.
        storedText = store.Text("JR4");
        editor.OpenDevice(editorId);
    }

    std::vector<std::string> Column(int column)
    {
        // The texts follow the present row order of the list, so the result shows sorting as well
        // as content.
        std::vector<std::string> texts;
        for (int row = 0; row < editor.List().RowCount(); ++row)
            texts.push_back(editor.List().RowText(row, column));
        return texts;
    }

    int RowOf(const std::string& name8) { return editor.List().FindRowByName(name8); }

    // Declared before the editor, so the store is constructed earlier and destroyed later than the
    // editor that a test opens on it.
    FakeEditorStore store;
    CQvlDataStore dataStore;
    CJR4Editor model;
    CSrcDestEditor editor;
    std::string storedText;
};
