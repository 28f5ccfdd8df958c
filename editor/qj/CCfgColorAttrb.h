#pragma once

#include <string>
#include <utility>

// A QJ colour attribute: an attribute id with its colours for on and off.
class CCfgColorAttrb
{
public:
    CCfgColorAttrb() = default;
    CCfgColorAttrb(int id, std::string name, int colourOn, int colourOff)
        : name(std::move(name)), id(id), colourOn(colourOn), colourOff(colourOff)
    {
    }

    void SetName(const std::string& text) { name = text; }

    std::string name;
    int id = -1;
    int colourOn = -1;
    int colourOff = -1;
    int defined = 0; // 1 for a factory definition
};
