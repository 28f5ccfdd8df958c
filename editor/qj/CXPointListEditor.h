#pragma once

#include "CCfgBaseEditor.h"

// The crosspoint lists of the QJ panels, stored as the object "CROSSPOINTLISTS".
class CXPointListEditor : public CCfgBaseEditor
{
};
