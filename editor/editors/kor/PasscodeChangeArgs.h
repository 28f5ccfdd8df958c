#pragma once

#include <string>

// The pass-code box of a DYM panel face. In: the code and whether it is
// enabled; out after OK: what the user set.
struct PasscodeChangeArgs
{
    std::string code;
    int enabled = 0;
};
