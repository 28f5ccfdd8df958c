#pragma once

#include "CJR4Editor.h"

#include <string>
#include <utility>
#include <vector>

// A model for the custom status tests: levels by number and name, and
// used sources keyed from the first key on.
namespace CustomStatusModel
{
inline void AddLevels(CJR4Editor& model, const std::vector<std::pair<int, std::string>>& levels)
{
    for (const auto& [number, name] : levels)
    {
        LevelConfigData level;
        level.number = number;
        level.name = name;
        model.AddLevel(level);
    }
}

inline void AddSources(CJR4Editor& model, const std::vector<std::string>& names, int firstKey)
{
    int key = firstKey;
    for (const std::string& name : names)
    {
        CSrcDestDeviceDef device;
        device.key = key++;
        device.inUse = 1;
        device.longName = name;
        model.Sources().AddDevice(device);
    }
}
} // namespace CustomStatusModel
