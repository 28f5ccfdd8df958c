#pragma once

#include "CVarcSettings.h"
#include "DocumentAddresses.h"

// Everything the settings file holds: the settings, the document's two
// addresses and the small-icons view flag.
struct SettingsFileValues
{
    CVarcSettings settings;
    DocumentAddresses addresses;
    int smallIcons = 0;

    bool operator==(const SettingsFileValues&) const = default;
};
