/*
 * Handles two separate kinds of level key. A router level key goes through press and release
 * states of its own and hands the level to the take manager on release, while CLEAR and TAKE wipe
 * the level selection from any of these states. A breakaway level key runs through the shared
 * pattern and flips a bit of activeLevelBitsEnabled. Each flip also updates activeLevelToStatus,
 * so that it does not stay on a level that was just switched off.
 */
#include "panelBackgroundLevels.h"

#include "panelBackgroundPattern.h"

#include <stdio.h>

#define LEVELS_PRESS 1
/* Keeps the shifts by a level number within the 16 levels handled here. */
#define LEVELS_COUNT 16
#define LEVELS_REAL_DESTINATION 1

/* ---- router levels of the next take ---- */

static void RouterLevelsClear(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PANEL_LOGICAL_PANEL_DATA* panel = controls->cmd.pnlPtr;
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_CANCEL_ACTION);
    controls->newCommand = 0;
    /* Without a panel only the shared background selection is reset. */
    if (panel != NULL)
    {
        panel->activeLevelBits_PendingTakes = 0;
        panel->activeLevelBits_CurrentSet = 0;
        panel->activeDestinationType = LEVELS_REAL_DESTINATION;
    }
    controls->activeLevelBitsBKGrnd = 0;
    /* 0xFFFF means nothing selected; 0 would not do, since it is a valid source or destination
       number. */
    controls->activeSourceBKGrnd = PNLBGRND_LEVEL_NONE;
    controls->activeDestinationBKGrnd = PNLBGRND_LEVEL_NONE;
}

static void RouterLevelsNew(PPROC_CONTROL_DATA_STRUCT* controls)
{
    if (controls->cmd.state == LEVELS_PRESS)
    {
        PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_LEVEL_DOWN);
        controls->updateRegionControls = 1;
        /* The down state runs in the next round with the same cmd and would otherwise take this
           press for a second one and abort. */
        controls->newCommand = 0;
        controls->continueProcessing = 1;
    }
    else
    {
        PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_CANCEL_ACTION);
        controls->continueProcessing = 1;
    }
}

static void RouterLevelsDown(PPROC_CONTROL_DATA_STRUCT* controls)
{
    if (controls->newCommand != 1)
        return;
    controls->newCommand = 0;
    /* A foreign key and a second press both fall through to the cancel at the end; only the
       release returns early, by way of idle. */
    if (controls->cmd.opCode != PPROC_OPCODE_ROUTER_LEVEL)
    {
        printf("RTR LEVEL DOWN Abort 2\n");
    }
    else if (controls->cmd.state == LEVELS_PRESS)
    {
        printf("RTR LEVEL DOWN Abort\n");
    }
    else
    {
        PANEL_LOGICAL_PANEL_DATA* panel = controls->cmd.pnlPtr;
        if (panel != NULL && controls->cmd.btnPtr != NULL)
        {
            /* The level reaches the take manager on release only. If panel or button is missing,
               the action still ends in idle, just without that call. */
            PANEL_TakeManager(TMOP_PST_LEVEL_OFF, panel, controls->cmd.btnPtr->dataSourceLookupKey, 0, 0, 0);
            PANEL_LogicalPanelUpdate((uint16_t)panel->index);
        }
        PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
        controls->updateRegionControls = 1;
        return;
    }
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_CANCEL_ACTION);
    controls->continueProcessing = 1;
}

int16_t PnlBgrndRouterLevels(PPROC_CONTROL_DATA_STRUCT* controls)
{
    /* Tested before the switch, so these two keys override whatever step the level key had
       reached. */
    if (controls->cmd.opCode == PPROC_OPCODE_NAVKEY_CLEAR || controls->cmd.opCode == PPROC_OPCODE_NAVKEY_TAKE)
        PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_LEVEL_NAVKEY_CLEAR);
    switch (controls->state)
    {
    case PPROC_BKGD_STATE_LEVEL_NEW:
        RouterLevelsNew(controls);
        break;
    case PPROC_BKGD_STATE_LEVEL_DOWN:
        RouterLevelsDown(controls);
        break;
    case PPROC_BKGD_STATE_LEVEL_NAVKEY_CLEAR:
        RouterLevelsClear(controls);
        break;
    default:
        printf("RTR LEVEL BAD STATE %d\n", controls->state);
        /* An unexpected state is turned into a cancel, so the machine gets back to idle instead of
           staying stuck in it. */
        PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_CANCEL_ACTION);
        controls->continueProcessing = 1;
        break;
    }
    return 0;
}

/* ---- breakaway levels ---- */

int PnlBgrndRouterLevelBPSactiveLevelToStatusSet(PANEL_LOGICAL_PANEL_DATA* panel, int level)
{
    if (panel == NULL)
        return -1;
    /* Both spellings are tested because 0xFFFF held in an int is 65535, not -1. */
    if (level != -1 && level != (int)PNLBGRND_LEVEL_NONE)
    {
        panel->activeLevelToStatus = (uint16_t)level;
        return 0;
    }
    /* With destination levels 0x000F and enabled levels 0xFFFC, both is 0x000C and level 2 is
       chosen. If the two sets share no level, the value stays at none. */
    uint32_t both = panel->activeLevelBitsDestination & panel->activeLevelBitsEnabled;
    panel->activeLevelToStatus = PNLBGRND_LEVEL_NONE;
    for (uint16_t bit = 0; bit < LEVELS_COUNT; bit++)
    {
        if (both & (1u << bit))
        {
            panel->activeLevelToStatus = bit;
            break;
        }
    }
    return 0;
}

uint16_t PnlBgrndRouterLevelBPSactiveLevelToStatusGet(const PANEL_LOGICAL_PANEL_DATA* panel)
{
    return panel != NULL ? panel->activeLevelToStatus : PNLBGRND_LEVEL_NONE;
}

int PnlBgrndRouterLevelBPSProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button)
{
    /* The range test also keeps the shift below valid for any key number. */
    if (panel == NULL || button == NULL || button->dataSourceLookupKey >= LEVELS_COUNT)
        return 0;
    uint32_t bit = 1u << button->dataSourceLookupKey;
    /* A level the active destination does not have cannot be switched. */
    if ((panel->activeLevelBitsDestination & bit) == 0)
        return 0;
    panel->activeLevelBitsEnabled ^= bit;
    panel->activeLevelToStatus = (uint16_t)button->dataSourceLookupKey;
    /* Switching off the compared level needs a new choice. With destination 0x0007 and enabled
       0x0003, key 1 leaves 0x0001 enabled and the choice falls to level 0; pressing key 1 again
       enables 0x0003 and compares level 1. */
    if ((panel->activeLevelBitsEnabled & bit) == 0)
        PnlBgrndRouterLevelBPSactiveLevelToStatusSet(panel, (int)PNLBGRND_LEVEL_NONE);
    return 0;
}

static void RouterLevelBPSAction(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PnlBgrndRouterLevelBPSProcessAction(controls->cmd.pnlPtr, controls->cmd.btnPtr);
}

/* Neither follow-on state is restore-previous, so a breakaway key ends in idle and does not resume
   preset source selection. */
static const PNLBGRND_PATTERN routerLevelBPSPattern = {PPROC_OPCODE_ROUTER_LEVEL_BPS,
                                                       PPROC_BKGD_STATE_LEVEL_BPS_NEW,
                                                       PPROC_BKGD_STATE_LEVEL_BPS_DOWN,
                                                       PPROC_BKGD_STATE_IDLE,
                                                       PPROC_BKGD_STATE_CANCEL_ACTION,
                                                       PNLBGRND_PATTERN_PLAIN,
                                                       "LEVEL_BPS",
                                                       RouterLevelBPSAction};

int16_t PnlBgrndRouterLevelBPS(PPROC_CONTROL_DATA_STRUCT* controls)
{
    return PnlBgrndPatternRun(controls, &routerLevelBPSPattern);
}
