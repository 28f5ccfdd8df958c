#pragma once

#include "DeviceRowFields.h"

#include <array>

// One device page's result of the device dialogs: the row values and, for
// destinations, the tie pools and attribute codes per level.
struct DeviceDefinition
{
    static constexpr int kRemoveLevel = -3;
    static constexpr int kRemoveDestinationLevel = -4;
    static constexpr int kCopyLevel = -5;
    static constexpr int kRemovePools = -3;

    DeviceDefinition()
    {
        fields.levels.assign(16, -1);
        tiePools.fill(-1);
        attributes.fill(-1);
        copiedLevels.fill(-1);
    }

    DeviceRowFields fields; // levels by level number - 1
    std::array<int, 16> tiePools;
    std::array<int, 16> attributes;
    // The level number whose cell each "Copy" level takes, by level number
    // - 1; -1 elsewhere.
    std::array<int, 16> copiedLevels;
    // After an edit of one destination: the device index whose link goes.
    int unlinkIndex = -1;
};
