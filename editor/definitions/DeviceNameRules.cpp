/*
 * Composes, splits and checks device names made of a group, blanks and an extension. FitExtension
 * prepares a typed extension and StoredExtension takes one back out of a full name; in both a
 * negative size means no limit. The checks return the refusal to show, or an empty text when the
 * name passes.
 */
#include "DeviceNameRules.h"

#include "DefinitionText.h"
#include "SeparatedFieldText.h"

#include <algorithm>

namespace
{

using DefinitionText::Length;
using DefinitionText::Trimmed;

} // namespace

std::string DeviceNameRules::ComposeDeviceName(const std::string& group, const std::string& extension, int width)
{
    const int blanks = width - Length(group) - Length(extension);
    return group + std::string(static_cast<size_t>(std::max(blanks, 0)), ' ') + extension;
}

std::string DeviceNameRules::MaximumValue(const std::string& group, const std::string& extension, int width, int size)
{
    int digits = size;
    // An extension longer than the size raises the number of nines: "001" with size 2 gives three.
    // Group "CAM" with no extension, size 2 and width 8 gives "CAM   99".
    if (!extension.empty() || size == -1)
        digits = std::max(digits, Length(extension));
    digits = std::max(digits, 0);
    const int blanks = std::max(width - Length(group) - digits, 0);
    return group + std::string(static_cast<size_t>(blanks), ' ') + std::string(static_cast<size_t>(digits), '9');
}

std::string DeviceNameRules::FitExtension(const std::string& extension, int size, int groupLength, int width)
{
    std::string fitted = Trimmed(extension, CConfNameFormatter::trimBoth);
    if (size >= 0 && Length(fitted) > size)
        fitted.resize(static_cast<size_t>(size));
    // The size limit alone is not enough, as a long group may leave less room than the size
    // allows.
    const int room = std::max(width - groupLength, 0);
    if (Length(fitted) > room)
        fitted.resize(static_cast<size_t>(room));
    return fitted;
}

std::string DeviceNameRules::StoredExtension(const std::string& name, int groupLength, int size)
{
    std::string extension = Length(name) > groupLength ? name.substr(static_cast<size_t>(groupLength)) : "";
    extension = Trimmed(extension, CConfNameFormatter::trimBoth);
    // The last characters are kept, where FitExtension keeps the first: "CAM 0012" with group
    // length 3 and size 2 gives "12".
    if (size >= 0 && Length(extension) > size)
        extension = extension.substr(extension.size() - static_cast<size_t>(size));
    return extension;
}

bool DeviceNameRules::ExtensionSizeAllowed(int position, int extensionLength, int groupLength, int width)
{
    // With group "CAM", extension "01" and width 8, positions 2 to 5 are allowed.
    return position >= extensionLength && position <= width - groupLength;
}

bool DeviceNameRules::IndexTextAllowed(const std::string& text)
{
    // At most nine digits reach stol, so it cannot overflow, and an empty text, on which it would
    // throw, is turned away here.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return std::stol(text) <= kMaxDeviceIndex;
}

std::string DeviceNameRules::CheckNewDeviceName(const std::string& name)
{
    static const std::string kInvalid = " ,&*?[]()}{<>\"'\\/:";
    // Tested before the character set, which contains the blank and would give blanks the wrong
    // message.
    if (Trimmed(name, CConfNameFormatter::trimLeading).empty())
        return "Name cannot be blank";
    // A dot is not in the refused set, so these two names need their own test; "CAM.1" passes it.
    const bool dotsOnly = name == "." || name == "..";
    if (dotsOnly || name.find_first_of(kInvalid) != std::string::npos)
        return "Invalid character in the new name, do not use: space , & * ? [ ] ( ) { } < >  \" ' \\ ";
    // A panel's name begins its line when the panel is a template of others.
    return SeparatedFieldText::LineMarkRefusal("name", name);
}

std::string DeviceNameRules::Name8Refusal(const std::string& name8)
{
    const char* label = "8 character device name";
    const std::string refusal = SeparatedFieldText::LineMarkRefusal(label, name8);
    // The line mark refusal comes first, and the separators are checked only when it is empty.
    return refusal.empty() ? SeparatedFieldText::Refusal(label, name8, SeparatedFieldText::Commas::refused) : refusal;
}

std::string DeviceNameRules::Name4Refusal(const std::string& name4)
{
    return SeparatedFieldText::Refusal("4 character device name", name4, SeparatedFieldText::Commas::refused);
}
