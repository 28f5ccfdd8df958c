#pragma once

#include <string>

class CJR4GroupTables;
class CSrcDestDeviceDef;

// The group name texts of devices (the group table's name of a device's
// group, or the device's name without its number when it has none):
// writers and readers ask it for every device of a large installation, so
// a group of the table is found by its number without copying its record.
class ZebGroupNameTexts
{
public:
    explicit ZebGroupNameTexts(const CJR4GroupTables& groups) : groups_(groups) {}

    // What CJR4GroupTables::GetGroupNameText gives for the device's group
    // and 8-character name; valid until the next call.
    const std::string& Of(const CSrcDestDeviceDef& device);

private:
    const CJR4GroupTables& groups_;
    std::string ownText_;
};
