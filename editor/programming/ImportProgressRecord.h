#pragma once

#include <string>

// One progress report of an encoding import for the programming status
// panel.
struct ImportProgressRecord
{
    static constexpr int kHardwareProfileCode = 555;

    std::string deviceName;
    int percent = 0;
    int code = 0;
    int rowId = 0;
};
