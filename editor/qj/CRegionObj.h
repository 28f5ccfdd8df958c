#pragma once

#include "CCfgControls.h"

#include <string>
#include <vector>

// One region of a QJ panel as the configuration text carries it: a used
// partition of a menu with copies of its keys, built when a panel model
// prepares its read-out.
class CRegionObj
{
public:
    static constexpr int kControlSlots = 256;

    CRegionObj() : controls(kControlSlots) {}

    std::string name;
    std::string description;
    std::string secondName;
    int id = -1;
    std::vector<CCfgControls> controls;
    int controlCount = 0;
    int rotating = 0;
    int kind = 0;
    int word9 = -1;
    int word10 = -1;
    int word11 = 0;
    int colour1 = -1;
    int colour2 = -1;
};
