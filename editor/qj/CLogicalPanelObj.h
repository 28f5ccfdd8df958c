#pragma once

#include <string>
#include <vector>

// A logical panel of the read-out: the regions that one menu shows, each a
// logical menu id with its region index.
struct CLogicalPanelObj
{
    static constexpr int kMaxRegions = 4;

    struct Region
    {
        int logicalMenuId = -1;
        int regionIndex = -1;
    };

    int id = -1;
    std::string name = "Logical Panel";
    std::string description = "Logical panel desc";
    std::vector<Region> regions;
};
