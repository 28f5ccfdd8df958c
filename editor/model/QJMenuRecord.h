#pragma once

#include <string>

// What the function trees read of one menu of a QJ panel.
struct QJMenuRecord
{
    int number = 0;
    std::string name;
    // The text that follows the name in the menu record: the menu's tip.
    std::string description;
    bool inUse = false;
};
