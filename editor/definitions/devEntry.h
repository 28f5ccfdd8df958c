#pragma once

#include <string>

// The record behind one row of the device list, kept in the list's entry
// table under the row's key and copied into its index and name maps.
struct devEntry
{
    int row = -1; // -1: the slot is free
    int index = -1;
    int group8 = -1;
    int group4 = -1;
    int categoryId = -1;
    int linkIndex = -1;
    int linkRole = -1; // 1 primary, 0 secondary, -1 no link
    std::string linkName;
    std::string categoryName;
    std::string name8;
    std::string name4;
    std::string alias;
    std::string description;
};
