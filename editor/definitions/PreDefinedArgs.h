#pragma once

#include "CVarcSettings.h"

#include <array>
#include <string>

// "Pre-defined controllers": the settings' table of controllers defined in
// advance. In: the table (unused entries have empty names) and, from the
// working view's command on a controller, that controller's name, which the
// dialog offers to add at once (empty otherwise). Out, after IDOK: the
// table as edited; the opener copies the named entries back, packed to the
// front, and rewrites the settings file.
struct PreDefinedArgs
{
    std::array<PreConfiguredController, CVarcSettings::kPreConfiguredControllerCount> entries{};
    std::string controllerName;
};
