#include "panelMenuFunctions.h"

/* The handlers are not written yet: every slot is empty, so configured
 * buttons show their labels and do nothing when pressed. */
const PANEL_FUNCTION_COMMAND functionCommandTable[PNL_FCN_MAX];
const PANEL_FUNCTION_STATUS functionStatusTable[PNL_FCN_MAX];
