#pragma once

#include <string>
#include <vector>

// The values one device row is written from: by adding, updating and
// replicating devices.
struct DeviceRowFields
{
    std::string name8;
    std::string name4;
    // One value per level column, in column order.
    std::vector<int> levels;
    int group8 = -1;
    int group4 = -1;
    std::string indexText;
    std::string alias;
    std::string description;
    std::string categoryName;
    int categoryId = -1;
    int linkIndex = -1;
    int linkRole = -1;
    std::string linkName;
};
