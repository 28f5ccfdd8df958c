#pragma once

#include <string>
#include <vector>

// The name box of a DYM panel face: the name the next Save stores under.
// In: the edited name and the names of the other catalogued devices; out
// after OK: the name typed.
struct NameChangeArgs
{
    std::string name;
    std::vector<std::string> otherDeviceNames;
};
