#pragma once

#include "CDeviceListModel.h"
#include "CJR4Editor.h"

#include <string>
#include <vector>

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

// A row of a device list with level columns: index, names, then one cell
// per level; the entry gets the row's key.
inline void LoadDevice(CDeviceListModel& list, devEntry entry, const std::vector<std::string>& levelCells)
{
    const int key = list.RowCount();
    std::vector<std::string> texts = {std::to_string(key), std::to_string(entry.index), entry.name8,
                                      entry.name4,         entry.categoryName,          entry.linkName};
    texts.insert(texts.end(), levelCells.begin(), levelCells.end());
    entry.row = key;
    list.LoadRow(texts, static_cast<uint32_t>(key), entry);
}

inline void SetLevelColumns(CDeviceListModel& list, const std::vector<std::string>& levels)
{
    std::vector<std::string> headers = {"Row", "Index", "8 Char Name", "4 Char Name", "Category", "Linked"};
    headers.insert(headers.end(), levels.begin(), levels.end());
    list.SetColumns(headers);
}
} // namespace DefinitionModel
