#pragma once

#include <string>
#include <vector>

// What the name and pass-code boxes of a DYM panel accept. A new name
// renames the device, so it obeys the rename's rules, and it may not belong
// to another catalogued device; a pass code is written as one field of a
// comma-separated line, so it holds digits only.
namespace DymDialogRules
{
constexpr int kMaxNameLength = 19;

// Empty when the name may be taken in place of the current one, else the
// message that refuses it.
std::string CheckDeviceName(const std::string& currentName, const std::string& name,
                            const std::vector<std::string>& otherDeviceNames);
// Empty when the code may be taken, else the message that refuses it.
std::string CheckPasscode(const std::string& code);
} // namespace DymDialogRules
