#pragma once

#include "SettingsEvent.h"

#include <array>
#include <string>

// Where and when the source/destination list is exported: in, and on IDOK
// out. Event 0 is the manual export, event 1 the automatic one.
struct ExportSettingsArgs
{
    std::string folder;
    std::array<SettingsEvent, 2> events;
};
