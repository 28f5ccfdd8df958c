#include "ZebGroupNameTexts.h"

#include "CJR4GroupTables.h"
#include "CSrcDestDeviceDef.h"

const std::string& ZebGroupNameTexts::Of(const CSrcDestDeviceDef& device)
{
    if (device.group != -1)
    {
        auto [found, added] = byGroup_.try_emplace(device.group);
        GroupName group;
        if (added && groups_.GetGroupName(device.group, group, CJR4GroupTables::kGroupTable) != 0)
        {
            found->second = group.name;
        }
        if (found->second)
        {
            return *found->second;
        }
    }
    ownText_ = device.longName;
    groups_.GetGroupNameText(device.group, ownText_, CJR4GroupTables::kGroupTable);
    return ownText_;
}
