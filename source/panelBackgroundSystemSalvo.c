/*
 * Fires a router salvo from a key, with the press and release states described by
 * systemSalvoPattern and driven by PnlBgrndPatternRun. The action checks the panel lock first and
 * the salvo number second, and marks the key as fired whatever those checks decide.
 */
#include "panelBackgroundSystemSalvo.h"

#include "panelBackgroundPattern.h"
#include "routerInterface.h"

#include <stdio.h>

static void SystemSalvoAction(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PANEL_LOGICAL_PANEL_DATA* panel = controls->cmd.pnlPtr;
    PANEL_LOGICAL_MENU_BUTTON_DATA* button = controls->cmd.btnPtr;
    if (panel == NULL || button == NULL)
        return;
    if (panel->logicalPanelLockState != 0)
    {
        printf("PANEL_SystemSalvo aborted lockState %d\n", panel->logicalPanelLockState);
    }
    else if (button->dataSourceLookupKey < ROUTER_SALVO_MAX)
    {
        /* The range check comes first, so the cast to int gets a number below ROUTER_SALVO_MAX.
           The timer starts just on this path, after the salvo is sent. */
        ROUTER_SEND_Salvo((int)button->dataSourceLookupKey);
        PANEL_TimerProcess(PANEL_TIMER_START);
    }
    /* Reached when the panel is locked and when the number is out of range too; a null panel or
       key returns earlier. */
    button->updateState = PNLBGRND_SALVO_FIRED;
}

static const PNLBGRND_PATTERN systemSalvoPattern = {PPROC_OPCODE_SYSTEM_SALVO,
                                                    PPROC_BKGD_STATE_SYSTEM_SALVO_NEW,
                                                    PPROC_BKGD_STATE_SYSTEM_SALVO_DOWN,
                                                    PPROC_BKGD_STATE_IDLE,
                                                    PPROC_BKGD_STATE_CANCEL_ACTION,
                                                    PNLBGRND_PATTERN_PLAIN,
                                                    "SYSTEM_SALVO",
                                                    SystemSalvoAction};

int16_t PnlBgrndSystemSalvo(PPROC_CONTROL_DATA_STRUCT* controls)
{
    return PnlBgrndPatternRun(controls, &systemSalvoPattern);
}
