#pragma once

#include "ICfgModelContext.h"

#include <map>
#include <set>
#include <string>

// A panel model for record tests: 4 partitions of 256 keys, ids claimed
// into a set, colour values 0x0000FF and 0x00FF00 defined, and function 5
// with default status 37 named "SRC".
class CfgTestModel : public ICfgModelContext
{
public:
    int ControlsPerPartition() const override { return 256; }
    int PartitionsPerMenu() const override { return 4; }
    int ClaimId(int id) override
    {
        claimed.insert(id);
        return id;
    }
    void RegisterMenu(int id, CCfgMenu* menu) override { menus[id] = menu; }
    void RegisterPartition(int id, CCfgPartition* partition) override { partitions[id] = partition; }
    void ClearMenuMap() override { menus.clear(); }
    void ClearPartitionMap() override { partitions.clear(); }
    bool IsDefinedColour(int colour) const override { return colour == 0x0000FF || colour == 0x00FF00; }
    bool DefaultStatus(int function, int& statusId, std::string& statusName) const override
    {
        if (function != 5)
            return false;
        statusId = 37;
        statusName = "SRC";
        return true;
    }

    std::set<int> claimed;
    std::map<int, CCfgMenu*> menus;
    std::map<int, CCfgPartition*> partitions;
    Scope scope{this};
};
