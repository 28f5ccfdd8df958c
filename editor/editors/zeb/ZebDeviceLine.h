#pragma once

#include <string>

class CSrcDestDeviceDef;

// The device lines of the key-picture panel texts: the two names, then one
// column per signal level. What a level column holds differs by panel
// model, so each model's form has its own function.
class ZebDeviceLine
{
public:
    static constexpr int kLevels = 16;

    // The 8-character name filled with blanks to 8, ",", the 4-character
    // name filled to 4; longer names are written whole.
    static std::string Names(const std::string& name8, const std::string& name4);
    // Each level ",%4d": the device's key where it is on the level, else -1.
    static std::string KeyLine(const CSrcDestDeviceDef& device);
    // As KeyLine with the key left-aligned in 4 columns.
    static std::string LeftKeyLine(const CSrcDestDeviceDef& device);
    // Eight blanks and the given number of ",    " columns.
    static std::string BlankLine(int columns);
    // A source slot without a source: blank names and -1 on every level.
    static std::string EmptySlotLine();
};
