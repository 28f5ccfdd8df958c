#include "panelBackgroundPanelLock.h"

#include "panelBackgroundPattern.h"

#include <stdio.h>

int PnlBgrndPanelLockProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button)
{
    (void)panel;
    if (button == NULL)
        return -1;
    if (button->dataSourceLookupKey != 0)
    {
        printf("PANEL LOCK FCN %d not supported at this time\n", (int)button->dataSourceLookupKey);
        return -1;
    }
    /* The lock belongs to the panel the operator works on, not to the
     * panel that holds the key. */
    uint16_t activeIndex = PANEL_LogicalPanelActiveGet();
    if (activeIndex >= PANEL_LPANEL_MAX)
        return -1;
    PANEL_LOGICAL_PANEL_DATA* active = PANEL_LogicalPanelPtrGet(activeIndex);
    active->logicalPanelLockState = active->logicalPanelLockState == 1 ? 0 : 1;
    return 0;
}

static void PanelLockAction(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PnlBgrndPanelLockProcessAction(controls->cmd.pnlPtr, controls->cmd.btnPtr);
}

static const PNLBGRND_PATTERN panelLockPattern = {PPROC_OPCODE_PANEL_LOCK,
                                                  PPROC_BKGD_STATE_PANEL_LOCK_NEW,
                                                  PPROC_BKGD_STATE_PANEL_LOCK_DOWN,
                                                  PPROC_BKGD_STATE_IDLE,
                                                  PPROC_BKGD_STATE_CANCEL_ACTION,
                                                  PNLBGRND_PATTERN_NO_CONTINUE_ON_PRESS | PNLBGRND_PATTERN_REFRESH_ALL,
                                                  "PANEL_LOCK",
                                                  PanelLockAction};

int16_t PnlBgrndPanelLock(PPROC_CONTROL_DATA_STRUCT* controls)
{
    return PnlBgrndPatternRun(controls, &panelLockPattern);
}
