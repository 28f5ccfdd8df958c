/*
 * Carries out the previous-source key. The pattern runner gets the key's opcode, states and action
 * as one constant table, and the action leads to PnlBgrndDestinationMiscProcessAction, which picks
 * the router or the preset path by the type of the active destination.
 */
#include "panelBackgroundDestinationMisc.h"

#include "panelBackgroundPattern.h"
#include "panelDataManager.h"
#include "routerInterface.h"

#include <stdio.h>

#define MISC_REAL_DESTINATION 1
#define MISC_PRESET_DESTINATION 2

int PreviousSourceOnPresetDest(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t destination)
{
    /* Each level is one bit of a 32-bit mask below, so ROUTER_LEVELS must not exceed 32. */
    uint16_t last[ROUTER_LEVELS];
    if (destination >= ROUTER_DEST_MAX)
        return 0;
    /* The clear runs before the last sources are fetched, so the waiting takes are gone even if
       that fetch fails and nothing is added. */
    int removed = PnlDataManagerPresetTakeClear(panel->uniQID, 0, destination, panel->activeLevelBitsDestination);
    printf("###DBGPRVSRC on PSTDEST removed %d entries\n", removed);
    if (ROUTER_StatusSrcLast(destination, last) != 0)
        return 0;
    uint32_t taken = 0;
    for (int level = 0; level < ROUTER_LEVELS; level++)
    {
        /* With last sources 7, 7, 9, 7 on levels 0 to 3 and the rest unknown, level 0 adds source
           7 with mask 0xB and level 2 adds source 9 with mask 0x4; levels 1 and 3 are already in
           taken. */
        if (last[level] == ROUTER_UNKNOWN || (taken & (1u << level)))
            continue;
        uint32_t mask = 0;
        for (int other = level; other < ROUTER_LEVELS; other++)
            if (last[other] == last[level])
                mask |= 1u << other;
        taken |= mask;
        printf("###DBTPRVSRC pst dest %3d src %3d lvl %4x\n", destination, last[level], (unsigned)mask);
        PnlDataManagerPresetTakeAdd(panel->uniQID, last[level], destination, mask, 0);
    }
    return 0;
}

int PnlBgrndDestinationMiscProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button)
{
    if (panel == NULL || button == NULL ||
        button->dataSourceLookupKey != PANEL_BACKGROUND_BTN_DEST_MISC_PREVIOUS_SOURCE)
        return 0;
    if (panel->logicalPanelLockState != 0 || panel->activeDestinationPtr == NULL ||
        !panel->activeDestinationPtr->enabled)
        return 0;
    /* A destination of another type leaves the key without effect. */
    if (panel->activeDestinationType == MISC_REAL_DESTINATION)
        ROUTER_PreviousSource(panel->activeDestination);
    else if (panel->activeDestinationType == MISC_PRESET_DESTINATION)
        PreviousSourceOnPresetDest(panel, panel->activeDestination);
    return 0;
}

static void DestinationMiscAction(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PnlBgrndDestinationMiscProcessAction(controls->cmd.pnlPtr, controls->cmd.btnPtr);
}

static const PNLBGRND_PATTERN destinationMiscPattern = {PPROC_OPCODE_DESTINATION_MISC,
                                                        PPROC_BKGD_STATE_DESTINATION_MISC_NEW,
                                                        PPROC_BKGD_STATE_DESTINATION_MISC_DOWN,
                                                        PPROC_BKGD_STATE_RESTORE_PREVIOUS,
                                                        PPROC_BKGD_STATE_CANCEL_ACTION,
                                                        PNLBGRND_PATTERN_PLAIN,
                                                        "DESTINATION_MISC",
                                                        DestinationMiscAction};

int16_t PnlBgrndDestinationMisc(PPROC_CONTROL_DATA_STRUCT* controls)
{
    return PnlBgrndPatternRun(controls, &destinationMiscPattern);
}
