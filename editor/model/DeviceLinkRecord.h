#pragma once

#include <string>

// One link of a master device to another device of the same side.
struct DeviceLinkRecord
{
    static constexpr int kTagP = 1; // "P" line
    static constexpr int kTagS = 0; // "S" line

    std::string linkToName; // 8-character name of the linked device
    std::string masterName; // 8-character name of the master device
    int tag = -1;
    int linkToId = -1;
    int masterId = -1;
};

using SRCDEVLINKMap = DeviceLinkRecord;
using DESTDEVLINKMap = DeviceLinkRecord;
