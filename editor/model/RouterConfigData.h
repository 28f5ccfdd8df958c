#pragma once

#include <string>

// One router of the controller's router table.
struct RouterConfigData
{
    int index = -1;
    std::string name;
    std::string type;  // long form, e.g. "Digital Video"
    std::string model; // e.g. "Quorvale 400"
    int level = -1;
    int simulate = 0;
    int refresh = 0;
    int discInput = -1; // only texts of older versions carry it
};
