#ifndef PANEL_BACKGROUND_PANEL_LOCK_H
#define PANEL_BACKGROUND_PANEL_LOCK_H

/* The panel lock key: its release toggles the lock of the active logical
 * panel, which stops salvos and takes on it. */

#include "panel.h"

#ifdef __cplusplus
extern "C"
{
#endif

    int16_t PnlBgrndPanelLock(PPROC_CONTROL_DATA_STRUCT* controls);
    int PnlBgrndPanelLockProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button);

#ifdef __cplusplus
}
#endif

#endif
