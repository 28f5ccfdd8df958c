#pragma once

#include <string>

// "JR-4 Device Name": asks the name of a new controller device. Out, after
// IDOK: the name as typed (leading blanks included; the opener removes them).
struct JR4NameArgs
{
    std::string name;
};
