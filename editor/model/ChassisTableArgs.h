#pragma once

#include "CChassisTableDef.h"

// "Chassis Table Info" as non-GUI code opens it: the table goes in and comes
// back as the dialog left it (the dialog works on a model of its own, into
// which it loads the stored profile). Results: IDOK or IDCANCEL.
struct ChassisTableArgs
{
    CChassisTableDef table;
    int viewOnly = 0;
};
