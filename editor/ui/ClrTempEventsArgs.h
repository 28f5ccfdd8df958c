#pragma once

#include "SettingsEvent.h"

#include <array>

// The events that clear the temporary files: in and, on IDOK, out.
struct ClrTempEventsArgs
{
    std::array<SettingsEvent, 2> events;
};
