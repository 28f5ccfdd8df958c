/*
 * Resets a live device record and compares two of them, both leaving the node id out.
 */
#include "CDeviceRecord.h"

void CDeviceRecord::Reset()
{
    type = 0;
    kind = 0;
    family = 0;
    flag = 0;
    model.clear();
    // -1 marks a port not yet known, as 0 would pass for a value.
    configPort = -1;
    nameServicePort = -1;
    ipAddress.clear();
    name.clear();
    preDefined = 0;
}

bool CDeviceRecord::operator==(const CDeviceRecord& other) const
{
    return type == other.type && kind == other.kind && family == other.family && flag == other.flag &&
           model == other.model && configPort == other.configPort && nameServicePort == other.nameServicePort &&
           ipAddress == other.ipAddress && name == other.name && preDefined == other.preDefined;
}
