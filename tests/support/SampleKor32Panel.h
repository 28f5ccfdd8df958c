#pragma once

#include "CButtonList.h"
#include "CSrcDestDeviceList.h"
#include "LabelPanel.h"

// A KOR-32 panel for label tests: six numbered keys showing sources by
// their alias, then the model-name key, a blank key, "TAKE" and a key with
// two label lines ("PRESET" over "BUS"); the other keys are plain and empty.
struct SampleKor32Panel
{
    SampleKor32Panel()
    {
        const char* names[] = {"CAM   01", "CAM   02", "VTR   A", "SAT   01", "GFX   1", "STUDIO 4"};
        for (int index = 0; index < 6; ++index)
        {
            CSrcDestDeviceDef device;
            device.key = index + 1;
            device.longName = names[index];
            device.inUse = 1;
            sources.AddDevice(device);
        }
        for (int key = 0; key < 39; ++key)
        {
            keys.SetButtonUsed(key, 1);
            keys.SetKeyNumber(key, key < 6 ? key + 1 : -1);
            if (key < 6)
                keys.SetExtraText(key, 1, names[key]);
        }
        keys.SetButtonLabel1(6, "KOR-32");
        keys.SetButtonLabel1(8, "TAKE");
        keys.SetButtonLabel1(9, "PRESET");
        keys.SetButtonLabel2(9, "BUS");
        panel.model = "KOR-32";
        panel.deviceName = "Studio A desk";
        panel.keys = &keys;
        panel.sources = &sources;
    }
    SampleKor32Panel(const SampleKor32Panel&) = delete;
    SampleKor32Panel& operator=(const SampleKor32Panel&) = delete;

    CButtonList keys;
    CSrcDestDeviceList sources;
    LabelPanel panel;
};
