#pragma once

#include <string>

// One event of a settings table (backups, clearing temporary files): its
// name and whether it is active ("1") or not ("0").
struct SettingsEvent
{
    std::string name;
    std::string active;
};
