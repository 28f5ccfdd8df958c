/*
 * Wires a label panel to one key list and two device lists that the fixture owns, so what a test
 * adds to those lists reaches the panel through its pointers.
 */
#pragma once

#include "CButtonList.h"
#include "CLabelSheet.h"
#include "CSrcDestDeviceList.h"
#include "LabelPanel.h"

#include <gtest/gtest.h>

#include <string>

// A panel whose keys are all in use and whose sources and destinations the
// test names one by one.
class LabelSheetFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel.keys = &keys;
        panel.sources = &sources;
        panel.destinations = &destinations;
        for (int slot = 0; slot < keys.GetSlotCount(); ++slot)
            keys.SetButtonUsed(slot, 1);
    }

    static void AddDevice(CSrcDestDeviceList& list, int key, const std::string& longName,
                          const std::string& shortName = "")
    {
        CSrcDestDeviceDef device;
        device.key = key;
        device.longName = longName;
        device.shortName = shortName;
        device.inUse = 1;
        // The ASSERT macros need a void function; a failure here ends this helper only, and the
        // calling test goes on.
        ASSERT_GE(list.AddDevice(device), 0);
    }

    CButtonList keys;
    CSrcDestDeviceList sources;
    CSrcDestDeviceList destinations;
    LabelPanel panel;
    CLabelSheet sheet;
};
