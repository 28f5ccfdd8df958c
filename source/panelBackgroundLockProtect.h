#ifndef PANEL_BACKGROUND_LOCK_PROTECT_H
#define PANEL_BACKGROUND_LOCK_PROTECT_H

/* Lock, protect and clear keys: on release they send the operation for the
 * active destination, or for every ganged destination while ganged takes
 * are on; afterwards preset selection goes on where it was. */

#include "panel.h"

#ifdef __cplusplus
extern "C"
{
#endif

    enum lockProtectButtonIDs
    {
        PANEL_BACKGROUND_BTN_LP_LOCK = 0,
        PANEL_BACKGROUND_BTN_LP_PROTECT = 1,
        PANEL_BACKGROUND_BTN_LP_CLEAR = 2,
        PANEL_BACKGROUND_BTN_LP_TOGGLE_LPC = 3,
        PANEL_BACKGROUND_BTN_LP_TOGGLE_LOCK = 4,
        PANEL_BACKGROUND_BTN_LP_TOGGLE_PROTECT = 5
    };

    int16_t PnlBgrndLockProtect(PPROC_CONTROL_DATA_STRUCT* controls);
    int PnlBgrndLockProtectProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, uint32_t key, uint16_t state,
                                         int forceSingle);

#ifdef __cplusplus
}
#endif

#endif
