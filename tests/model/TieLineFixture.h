#pragma once

#include "CJR4Editor.h"
#include "CTieLineEditor.h"
#include "IndexedRows.h"
#include "JR4ListRows.h"

#include <gtest/gtest.h>

#include <string>

// A controller with routers MAIN (1) and AUX (3), levels 1 VIDEO and 2 KEY
// on MAIN and 3 AUDIO on AUX, a source on input 8 of VIDEO and a
// destination on output 2 of KEY; the level list as the controller dialog
// shows it.
class TieLineFixture : public testing::Test
{
protected:
    static constexpr int kVideo = 1 << 0;
    static constexpr int kKey = 1 << 1;
    static constexpr int kAudio = 1 << 2;

    TieLineFixture()
    {
        model.AddRouter({1, "MAIN", "HD Video", "Quorvale 400", 0, 0, 1, -1});
        model.AddRouter({3, "AUX", "Analog Audio", "Quorvale 300", 1, 0, 1, -1});
        AddLevel(1, "VIDEO", "MAIN", "1");
        AddLevel(2, "KEY", "MAIN", "1");
        AddLevel(3, "AUDIO", "AUX", "3");
        AddDevice(model.Sources(), 1, 0, 8);
        AddDevice(model.Destinations(), 1, 1, 2);
    }

    void AddLevel(int number, const std::string& name, const std::string& router, const std::string& routerIndex)
    {
        model.AddLevel({number, name, "HD Video", 5, routerIndex, "", -1});
        levels.Insert(levels.Count(), {std::to_string(number), name, "HD Video", "", router, "", ""});
    }

    static void AddDevice(CSrcDestDeviceList& list, int key, int slot, int port)
    {
        CSrcDestDeviceDef device;
        device.key = key;
        device.inUse = 1;
        device.longName = "DEV" + std::to_string(key);
        device.levels.fill(-1);
        device.levels[static_cast<size_t>(slot)] = port;
        list.AddDevice(device);
    }

    // A stored pool from KEY to VIDEO (or the given sets).
    void StorePool(int slot, int index, const std::string& name, int capacity, int from = kKey, int to = kVideo)
    {
        poolentry& pool = model.TiePools().pools.at(static_cast<size_t>(slot));
        pool.index = index;
        pool.name = name;
        pool.capacity = capacity;
        pool.fromLevels = from;
        pool.toLevels = to;
        pool.SetAlarmCount(1);
    }

    // A stored tie line numbered n at position n-1.
    void StoreTieLine(int number, int pool, const std::string& name, int output, int input)
    {
        auto& lines = model.TieLines().lines;
        if (static_cast<int>(lines.size()) < number)
            lines.resize(static_cast<size_t>(number));
        tieline& line = lines[static_cast<size_t>(number - 1)];
        line.index = number;
        line.pool = pool;
        line.name = name;
        line.dstOutput[1] = output;
        line.srcInput[0] = input;
    }

    CJR4Editor model;
    IndexedRows levels{JR4ListRows::kLevelColumns};
};
