/*
 * Turns a lock, protect or clear key into lock operations for the router. The pattern runner calls
 * the action, which maps the key to an operation and sends it either for each destination in the
 * panel's ganged list or for the active destination alone. The two paths pick their levels
 * differently: ganged sends use the levels of each destination, a single send can be narrowed by
 * the pending levels.
 */
#include "panelBackgroundLockProtect.h"

#include "panelBackgroundPattern.h"
#include "panelDataManager.h"
#include "routerInterface.h"

#include <stdio.h>

#define LOCK_PROTECT_NO_OPERATION (-1)
#define LOCK_PROTECT_GANGED_ON 1
/* Only the low 16 level bits are sent. */
#define LOCK_PROTECT_LEVEL_MASK 0xFFFFu

static int LockProtectOperation(uint32_t key)
{
    switch (key)
    {
    case PANEL_BACKGROUND_BTN_LP_LOCK:
        return LOCK_FUNCTION;
    case PANEL_BACKGROUND_BTN_LP_PROTECT:
        return PROTECT_FUNCTION;
    case PANEL_BACKGROUND_BTN_LP_CLEAR:
        return CLEAR_FUNCTION;
    case PANEL_BACKGROUND_BTN_LP_TOGGLE_LOCK:
        return LOCK_CLEAR_TOGGLE;
    case PANEL_BACKGROUND_BTN_LP_TOGGLE_PROTECT:
        return PROTECT_CLEAR_TOGGLE;
    /* Keys without a case give no operation, and the caller then sends nothing. */
    default:
        return LOCK_PROTECT_NO_OPERATION;
    }
}

static void LockProtectGanged(PANEL_LOGICAL_PANEL_DATA* panel, int operation)
{
    uint16_t destination = 0;
    /* The cursor starts at -1 and is passed by address to carry the position from call to call;
       resetting it inside the loop would restart the walk. */
    int cursor = -1;
    while (PnlDataManagerDestListGetLastByUniQID(panel->uniQID, &destination, &cursor) == 1)
    {
        uint32_t levels = 0;
        MenuDataGetLevelsForDest(destination, &levels);
        levels &= LOCK_PROTECT_LEVEL_MASK;
        printf("Sending GANGED QID %d lock op %d dst %d lvls %04x\n", panel->uniQID, operation, destination,
               (unsigned)levels);
        ROUTER_SEND_LockGroupButtons(operation, destination, levels);
    }
}

static void LockProtectSingle(PANEL_LOGICAL_PANEL_DATA* panel, int operation)
{
    uint32_t levels = panel->activeLevelBitsDestination;
    /* Pending level bits of 0 mean no narrowing, not no levels. Destination levels 0x000F with
       pending 0x0003 send 0x0003; with pending 0 they send 0x000F. */
    if (panel->activeLevelBits_PendingTakes != 0)
        levels &= panel->activeLevelBits_PendingTakes;
    levels &= LOCK_PROTECT_LEVEL_MASK;
    printf("Sending lock op %d dst %d lvls %04x\n", operation, panel->activeDestination, (unsigned)levels);
    ROUTER_SEND_LockGroupButtons(operation, panel->activeDestination, levels);
}

int PnlBgrndLockProtectProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, uint32_t key, uint16_t state, int forceSingle)
{
    (void)state;
    int operation = LockProtectOperation(key);
    if (panel == NULL || operation == LOCK_PROTECT_NO_OPERATION)
        return 0;
    /* forceSingle is tested first, so the ganged state is not even queried when the caller insists
       on the active destination. */
    if (!forceSingle && PANEL_DestinationGangedProcess(5, panel->uniQID, 0) == LOCK_PROTECT_GANGED_ON)
        LockProtectGanged(panel, operation);
    else
        LockProtectSingle(panel, operation);
    return 0;
}

static void LockProtectAction(PPROC_CONTROL_DATA_STRUCT* controls)
{
    /* The key is read from the button, so that pointer is tested here; a missing panel is caught
       in the process function. */
    if (controls->cmd.btnPtr != NULL)
        PnlBgrndLockProtectProcessAction(controls->cmd.pnlPtr, controls->cmd.btnPtr->dataSourceLookupKey,
                                         controls->cmd.state, 0);
}

/* Both follow-on states are restore-previous, so a preset source selection remembered in stateLast
   resumes however the key action ends. */
static const PNLBGRND_PATTERN lockProtectPattern = {PPROC_OPCODE_LOCK_PROTECT,
                                                    PPROC_BKGD_STATE_LOCK_PROTECT_NEW,
                                                    PPROC_BKGD_STATE_LOCK_PROTECT_DOWN,
                                                    PPROC_BKGD_STATE_RESTORE_PREVIOUS,
                                                    PPROC_BKGD_STATE_RESTORE_PREVIOUS,
                                                    PNLBGRND_PATTERN_PLAIN,
                                                    "LOCK_PROTECT",
                                                    LockProtectAction};

int16_t PnlBgrndLockProtect(PPROC_CONTROL_DATA_STRUCT* controls)
{
    return PnlBgrndPatternRun(controls, &lockProtectPattern);
}
