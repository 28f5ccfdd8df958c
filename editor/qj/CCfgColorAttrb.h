#pragma once

#include "CArchiveClass.h"

#include <string>
#include <utility>

class CArchive;

// A QJ colour attribute: an attribute id with its colours for on and off.
class CCfgColorAttrb
{
public:
    static const CArchiveClass kClass;

    CCfgColorAttrb() = default;
    CCfgColorAttrb(int id, std::string name, int colourOn, int colourOff)
        : name(std::move(name)), id(id), colourOn(colourOn), colourOff(colourOff)
    {
    }

    void SetName(const std::string& text) { name = text; }
    void Reset() { *this = CCfgColorAttrb(); }
    // Class tag, value, id, name, both colours, text; a read sets loaded.
    void Serialize(CArchive& archive);
    bool HasColour() const { return colourOn != -1 || colourOff != -1; }

    std::string name;
    int id = -1;
    int colourOn = -1;
    int colourOff = -1;
    int defined = 0; // 1 for a factory definition
    int value = 0;
    int loaded = 1;
    std::string text;
};
