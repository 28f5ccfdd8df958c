#pragma once

#include <string>

// One row of the device-description list ("devDescList.txt").
struct DevInfo
{
    int key = 0;
    std::string name;
    std::string model;
    std::string description;
    std::string area;
    unsigned char updateRequested = 0;
    int updateReason = 0;
};
