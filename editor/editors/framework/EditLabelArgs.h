#pragma once

#include "LabelPanel.h"

// The device-label dialog opened before a label print preview. Results:
// IDOK (labels changed), IDCANCEL, or -1 when the dialog cannot be made.
struct EditLabelArgs
{
    // The panel open in the working view.
    LabelPanel panel;
};
