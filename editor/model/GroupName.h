#pragma once

#include <string>

// A group of device names: names made of the group text and a number.
struct GroupName
{
    int id = -1;
    std::string name;
    int extensionSize = -1; // characters of a device name that form the number
};
