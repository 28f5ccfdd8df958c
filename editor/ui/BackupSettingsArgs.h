#pragma once

#include "SettingsEvent.h"

#include <array>
#include <string>

// The data-store backup settings: in and, on IDOK, out.
struct BackupSettingsArgs
{
    std::array<SettingsEvent, 4> events;
    std::string folder;
    bool allowRename = false;
};
