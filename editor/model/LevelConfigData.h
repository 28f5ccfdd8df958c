#pragma once

#include <string>

// One level (signal layer) of the controller's level table.
struct LevelConfigData
{
    int number = -1; // 1..16 in valid data
    std::string name;
    std::string type; // long form, e.g. "AES Audio"
    int signalType = -1;
    std::string router; // router index as decimal text; empty when none
    std::string follow; // kept exactly as written
    int discInput = -1;
};
