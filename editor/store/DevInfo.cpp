/*
 * Converts update reasons between code and text through one table.
 */
#include "DevInfo.h"

#include <array>

namespace
{

// A reason's code is its index, so 3 is "Src/Dest List edited"; inserting or reordering entries
// would change the codes.
constexpr std::array<const char*, 7> kReasons = {
    "",
    "User requested update",
    "Device Configuration edited",
    "Src/Dest List edited",
    "Device Config. file imported",
    "New Device added to Datastore",
    "Src/Dest List updating",
};

} // namespace

std::string ReasonText(int code)
{
    if (code < 0 || code >= static_cast<int>(kReasons.size()))
        return std::string();
    return kReasons[static_cast<std::size_t>(code)];
}

int ReasonCode(const std::string& text)
{
    for (std::size_t code = 0; code < kReasons.size(); ++code)
    {
        // The match is exact, including case.
        if (text == kReasons[code])
            return static_cast<int>(code);
    }
    return -1;
}
