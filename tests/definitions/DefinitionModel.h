#pragma once

#include "CJR4Editor.h"

#include <string>

// A JR-4 model for the definition tests: levels by name and signal type,
// tie pools and devices.
namespace DefinitionModel
{
inline void AddLevel(CJR4Editor& model, int number, const std::string& name, const std::string& type)
{
    LevelConfigData level;
    level.number = number;
    level.name = name;
    level.type = type;
    model.AddLevel(level);
}

inline void SetPool(CJR4Editor& model, int slot, int index, const std::string& name, int fromLevels)
{
    poolentry& pool = model.TiePools().pools.at(static_cast<size_t>(slot));
    pool.index = index;
    pool.name = name;
    pool.fromLevels = fromLevels;
}

inline void AddDevice(CSrcDestDeviceList& list, int key, const std::string& name8)
{
    CSrcDestDeviceDef device;
    device.key = key;
    device.inUse = 1;
    device.longName = name8;
    list.AddDevice(device);
}
} // namespace DefinitionModel
