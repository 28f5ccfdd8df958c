#pragma once

#include <optional>
#include <string>
#include <unordered_map>

class CJR4GroupTables;
class CSrcDestDeviceDef;

// The group name texts of devices (the group table's name of a device's
// group, or the device's name without its number when it has none), each
// group looked up once: writers and readers ask it for every device of a
// large installation.
class ZebGroupNameTexts
{
public:
    explicit ZebGroupNameTexts(const CJR4GroupTables& groups) : groups_(groups) {}

    // What CJR4GroupTables::GetGroupNameText gives for the device's group
    // and 8-character name.
    const std::string& Of(const CSrcDestDeviceDef& device);

private:
    const CJR4GroupTables& groups_;
    std::unordered_map<int, std::optional<std::string>> byGroup_;
    std::string ownText_;
};
