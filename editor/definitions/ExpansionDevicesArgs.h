#pragma once

#include "CVarcAppData.h"

#include <array>

// "Expansion Devices": the controller's expander list. In: the eight
// entries (a free entry has an empty name). Out, after IDOK ("Save"): the
// entries as edited; the opener writes the named ones back in array order
// and stores the controller.
struct ExpansionDevicesArgs
{
    std::array<CVarcAppData::ExpanderController, CVarcAppData::kExpanderControllerCount> entries{};
};
