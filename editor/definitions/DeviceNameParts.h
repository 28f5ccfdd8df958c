#pragma once

#include <string>

// A device name built from a group name and an extension: the rules that
// keep the parts inside the name's width (8 or 4) in the device group
// definition dialog, its "Maximum value" preview and the composed name.
namespace DeviceNameParts
{
// Group name, blanks, extension, the extension ending at the last position.
std::string ComposeName(const std::string& group, const std::string& extension, int width);
// The group name padded to show size nines at the end.
std::string MaximumValue(const std::string& group, const std::string& extension, int width, int size);

struct TypedGroup
{
    std::string group; // the typed name, cut to fit beside the extension
    int size;          // the proposed extension size
};
// A new group name typed beside an extension.
TypedGroup ApplyTypedNewGroup(const std::string& typed, const std::string& extension, int width);
// The extension cut to fit beside the group name.
std::string FitExtension(const std::string& group, const std::string& extension, int width);
// The extension size kept between the extension's length and the room
// the group name leaves.
int FitSize(const std::string& group, const std::string& extension, int size, int width);
} // namespace DeviceNameParts
