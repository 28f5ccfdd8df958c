/*
 * Fits a group name and an extension into a fixed width. The three fitting functions cut one part
 * or the size against the other, while ComposeName only pads, so parts too long for the width give
 * a longer name.
 */
#include "DeviceNameParts.h"

#include "DeviceNameRules.h"

#include <algorithm>

namespace DeviceNameParts
{
namespace
{
int Length(const std::string& text)
{
    return static_cast<int>(text.size());
}

std::string Blanks(int count)
{
    // A negative count cast to size_t would ask for an enormous string.
    return std::string(static_cast<size_t>(std::max(count, 0)), ' ');
}
} // namespace

std::string ComposeName(const std::string& group, const std::string& extension, int width)
{
    return group + Blanks(width - Length(group) - Length(extension)) + extension;
}

std::string MaximumValue(const std::string& group, const std::string& extension, int width, int size)
{
    return DeviceNameRules::MaximumValue(group, extension, width, size);
}

TypedGroup ApplyTypedNewGroup(const std::string& typed, const std::string& extension, int width)
{
    TypedGroup result{typed, 0};
    // The extension wins over the group: "CAMERAS" beside "01" in width 8 becomes "CAMERA" with
    // size 2.
    if (Length(typed) + Length(extension) > width)
        result.group = typed.substr(0, static_cast<size_t>(std::max(width - Length(extension), 0)));
    result.size = std::max(width - std::max(Length(result.group), Length(extension)), 0);
    return result;
}

std::string FitExtension(const std::string& group, const std::string& extension, int width)
{
    if (Length(group) + Length(extension) <= width)
        return extension;
    return extension.substr(0, static_cast<size_t>(std::max(width - Length(group), 0)));
}

int FitSize(const std::string& group, const std::string& extension, int size, int width)
{
    // The group's room comes first: "CAMERA" in width 8 lowers a size of 3 to 2.
    if (Length(group) + size > width)
        return width - Length(group);
    return size < Length(extension) ? Length(extension) : size;
}
} // namespace DeviceNameParts
