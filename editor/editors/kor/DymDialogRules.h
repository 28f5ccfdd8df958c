#pragma once

#include <string>
#include <vector>

// What the name and pass-code boxes of a DYM panel accept. A name that
// belongs to another catalogued device would make the next Save overwrite
// that device's configuration; a pass code is written as one field of a
// comma-separated line, so it holds digits only.
namespace DymDialogRules
{
constexpr int kMaxNameLength = 19;

// Empty when the name may be taken, else the message that refuses it.
std::string CheckDeviceName(const std::string& name, const std::vector<std::string>& otherDeviceNames);
// Empty when the code may be taken, else the message that refuses it.
std::string CheckPasscode(const std::string& code);
} // namespace DymDialogRules
