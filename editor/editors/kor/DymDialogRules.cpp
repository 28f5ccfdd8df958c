/*
 * Checks a typed device name or pass code and returns the refusal text, or an empty string to
 * accept.
 */
#include "DymDialogRules.h"

#include "Format.h"
#include "RenameDeviceRules.h"

#include <algorithm>

namespace DymDialogRules
{

std::string CheckDeviceName(const std::string& currentName, const std::string& name,
                            const std::vector<std::string>& otherDeviceNames)
{
    // Accepted before the search, so a device's own name is not refused as taken.
    if (name == currentName)
        return {};
    if (std::find(otherDeviceNames.begin(), otherDeviceNames.end(), name) != otherDeviceNames.end())
        return Format("Device name %s is already in use.", name.c_str());
    return RenameDeviceRules::CheckName(currentName, name, false);
}

std::string CheckPasscode(const std::string& code)
{
    // The empty test is needed because all_of is true for an empty range.
    const bool digitsOnly =
        !code.empty() && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digitsOnly ? std::string() : std::string("The pass code may contain digits only.");
}

} // namespace DymDialogRules
