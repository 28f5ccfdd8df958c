#pragma once

#include "LabelPanel.h"

class CWorkingView;

// The panel the label dialog and the label printout read: the view mode,
// the current editor's device and keys, the installation's source and
// destination lists and the program's function definitions.
LabelPanel WorkingViewLabelPanel(CWorkingView& view);
