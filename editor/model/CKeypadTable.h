#pragma once

#include "CKeypadDefinition.h"
#include "CKeypadDeviceList.h"

#include <array>
#include <string>

// The keypad tables a KOR panel editor fills while it reads and edits a
// panel text.
class CKeypadTable
{
public:
    static constexpr int kTextCount = 256;
    static constexpr int kDefinitionCount = 20;

    virtual ~CKeypadTable() = default;

    CKeypadDeviceList deviceList;
    std::array<std::string, kTextCount> textsA;
    std::array<std::string, kTextCount> textsB;
    std::array<CKeypadDefinition, kDefinitionCount> definitions;
    int definitionCount = kDefinitionCount;
};
