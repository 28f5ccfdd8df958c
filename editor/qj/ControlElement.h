#pragma once

#include <array>
#include <string>

// One key of a region as the read-out hands it to the text conversion.
struct ControlElement
{
    int excludeWord = 0;
    int controlIndex = 0;
    int sourceBase = 0;
    int deviceKey = -1;
    int functionType = -1;
    int status = -1;
    int extraA = -1;
    int extraB = -1;
    int attributes1 = 0;
    int attributes2 = 0;
    std::array<std::string, 3> texts;
};
