/*
 * Finds a device's group name, returning a reference to the table's own text or to ownText_.
 */
#include "ZebGroupNameTexts.h"

#include "CJR4GroupTables.h"
#include "CSrcDestDeviceDef.h"

const std::string& ZebGroupNameTexts::Of(const CSrcDestDeviceDef& device)
{
    const GroupName* group =
        device.group != -1 ? groups_.Table(CJR4GroupTables::kGroupTable).FindById(device.group) : nullptr;
    if (group != nullptr)
    {
        return group->name;
    }
    // The call below takes the device name in ownText_ and leaves its result there.
    ownText_ = device.longName;
    groups_.GetGroupNameText(device.group, ownText_, CJR4GroupTables::kGroupTable);
    return ownText_;
}
