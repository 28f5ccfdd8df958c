#pragma once

#include "DeviceDefinition.h"

#include <string>

// What the tabbed device dialog hands to one device page before it shows
// its values, and reads back after the page saved them.
struct DevicePageValues
{
    DeviceDefinition device;
    std::string ext4;
    std::string ext8;
    int rowKey = -1;
    int countBox = 0;
    std::string prompt;
    std::string label4;
    std::string label8;
};
