#pragma once

#include "CKorSD16.h"
#include "CKorXYEditor.h"
#include "FakeEditorStore.h"
#include "PanelTextTestSupport.h"
#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

// A KOR-SD16 or KOR-XY/16 over a small system: cameras and a tape machine as sources,
// monitors as destinations, each on level 1 only; devices without a group,
// so their group is their name without the number.
template <class Editor>
class KorPanelFixture : public ::testing::Test
{
protected:
    KorPanelFixture()
    {
        CKorEditor::SetDateClock(&PanelTextTest::FixedDay);
        AddDevice(panel.Model().Sources(), 1, "CAM   01", "C01");
        AddDevice(panel.Model().Sources(), 2, "CAM   02", "C02");
        AddDevice(panel.Model().Sources(), 3, "VTR   01", "V01");
        AddDevice(panel.Model().Sources(), 4, "SAT   01", "S01");
        AddDevice(panel.Model().Destinations(), 1, "MON   01", "M01");
        AddDevice(panel.Model().Destinations(), 2, "MON   02", "M02");
        store.Put("SD1", "", "korsd16");
        panel.BuildKeyLayout();
        panel.SetEditedDevice(panel.EditorId(), "SD1");
    }
    ~KorPanelFixture() override { CKorEditor::SetDateClock(nullptr); }

    static void AddDevice(CSrcDestDeviceList& list, int key, const std::string& name8, const std::string& name4)
    {
        CSrcDestDeviceDef device;
        device.key = key;
        device.longName = name8;
        device.shortName = name4;
        device.inUse = 1;
        device.levels.fill(-1);
        device.levels[0] = key - 1;
        list.AddDevice(device);
    }

    // Keypad "1" carries CAM and MON, "Src 1" CAM 01, "Dest 1" MON 01.
    void Populate()
    {
        panel.keyList.SetButtonText(10, 2, "CAM");
        panel.keyList.SetButtonText(10, 3, "MON");
        panel.keyList.SetExtraText(34, 1, "CAM   01");
        panel.keyList.SetAssignmentKind(34, 1);
        panel.keyList.SetExtraText(16, 1, "MON   01");
    }

    std::string Text()
    {
        return PanelTextTest::Written([&](TextFileWriter& f) { panel.WriteConfigText(f, "SD1"); });
    }

    FakeEditorStore store;
    ScriptedMessageBoxResponder boxes;
    Editor panel;
};
