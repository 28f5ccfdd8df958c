/*
 * Drives the background actions of the panel keys in rounds over one shared controls structure.
 * Each round looks up the current state: a processor from the table takes it, or else
 * MachineOwnState does. A handler sets continueProcessing to have the next state run in the same
 * pass, and clears newCommand when that state must not see the same key message again. Actions end
 * in idle, either directly or through the cancel, restore-previous or rerun states.
 */
#include "panel.h"

#include "panelConfig.h"
#include "panelDataManager.h"
#include "panelBackground.h"
#include "panelMenuFunctionsKeys.h"

#include <stdio.h>

/* The background command machine: one state per step of a multi-key
 * action. The engine handles source and destination selection itself and
 * hands every other action to its processor. */

#define MACHINE_ROUNDS_MAX 64
/* Any other value of cmd.state is treated as the release of the key. */
#define KEY_PRESS 1
#define DEST_TYPE_BUTTON 1
#define RESET_MASK_NEW_DEST 2u

typedef int16_t (*PANEL_BACKGROUND_PROCESSOR)(PPROC_CONTROL_DATA_STRUCT* controls);

static void MachineGo(PPROC_CONTROL_DATA_STRUCT* controls, uint16_t state, int refresh, int again)
{
    controls->state = state;
    /* Without refresh an earlier request for a region update stays in force; the flag is not
       cleared here. */
    if (refresh)
        controls->updateRegionControls = 1;
    controls->continueProcessing = (uint16_t)again;
}

static int MachineMessageIs(const PPROC_CONTROL_DATA_STRUCT* controls, uint16_t opCode)
{
    /* Besides the opcode this guarantees a panel and a button, so callers may use both pointers
       after a true result. */
    return controls->newCommand && controls->cmd.opCode == opCode && controls->cmd.pnlPtr != NULL &&
           controls->cmd.btnPtr != NULL;
}

static uint16_t MachineKey(const PPROC_CONTROL_DATA_STRUCT* controls)
{
    /* Needs a button: call it only after MachineMessageIs has returned true. */
    return (uint16_t)controls->cmd.btnPtr->dataSourceLookupKey;
}

static void MachineSourceNew(PPROC_CONTROL_DATA_STRUCT* controls)
{
    if (!MachineMessageIs(controls, PPROC_OPCODE_SOURCE_BUTTON) || controls->cmd.state != KEY_PRESS)
    {
        MachineGo(controls, PPROC_BKGD_STATE_CANCEL_ACTION, 0, 1);
        return;
    }
    PANEL_LOGICAL_PANEL_DATA* panel = controls->cmd.pnlPtr;
    panel->activeSource = MachineKey(controls);
    PANEL_TakeManager(TMOP_SRC_SELECT_ON, panel, panel->activeSource, 0, 0, 0);
    /* The down state runs in the next round; a message still marked new would look like a second
       press there and abort the take. */
    controls->newCommand = 0;
    MachineGo(controls, PPROC_BKGD_STATE_SOURCE_DOWN, 1, 1);
}

/* A source released in ganged mode goes to every listed destination, the
 * active one last. */
static void MachineGangedTake(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t source)
{
    uint16_t destination = 0;
    /* -1 starts the walk through the list, and the call carries the position on through the
       pointer. */
    int position = -1;
    while (PnlDataManagerDestListGetLastByUniQID(panel->uniQID, &destination, &position) == 1)
    {
        if (destination == panel->activeDestination)
            continue;
        printf("Sending GANGED Take dst %d src %d lvls %04x\n", destination, source, 0);
        PANEL_SendTake(panel, destination, source, 0);
    }
    /* Sent outside the loop, so the active destination gets its take exactly once, whether or not
       it is in the list. */
    printf("Sending GANGED Take dst %d src %d lvls %04x\n", panel->activeDestination, source, 0);
    PANEL_SendTake(panel, panel->activeDestination, source, 0);
}

static void MachineSourceDown(PPROC_CONTROL_DATA_STRUCT* controls)
{
    /* The release performs the take, a second press aborts it, and a destination pressed while the
       source is held starts a multi-take. Other messages leave the state waiting. */
    if (MachineMessageIs(controls, PPROC_OPCODE_SOURCE_BUTTON))
    {
        PANEL_LOGICAL_PANEL_DATA* panel = controls->cmd.pnlPtr;
        if (controls->cmd.state == KEY_PRESS)
        {
            puts("Take Abort");
            MachineGo(controls, PPROC_BKGD_STATE_CANCEL_ACTION, 1, 1);
            return;
        }
        if (PANEL_DestinationGangedProcess(5, panel->uniQID, 0))
            MachineGangedTake(panel, MachineKey(controls));
        else
            PANEL_TakeManager(TMOP_SRC_SELECT_OFF, panel, MachineKey(controls), 0, 0, 0);
        controls->state = PPROC_BKGD_STATE_IDLE;
        controls->activeSourceBKGrnd = panel->activeSource;
    }
    else if (MachineMessageIs(controls, PPROC_OPCODE_DESTINATION_BUTTON) && controls->cmd.state == KEY_PRESS)
    {
        /* newCommand stays set, so the next round sends this same destination press as the first
           take of the multi-take. */
        MachineGo(controls, PPROC_BKGD_STATE_SOURCE_MULTI_TAKE, 0, 1);
    }
}

static void MachineSourceMultiTake(PPROC_CONTROL_DATA_STRUCT* controls)
{
    /* Press or release of a source key ends the multi-take, normally the release of the held one. */
    if (MachineMessageIs(controls, PPROC_OPCODE_SOURCE_BUTTON))
    {
        puts("Multi-Take  Abort");
        MachineGo(controls, PPROC_BKGD_STATE_CANCEL_ACTION, 1, 1);
    }
    else if (MachineMessageIs(controls, PPROC_OPCODE_DESTINATION_BUTTON) && controls->cmd.state == KEY_PRESS)
    {
        PANEL_LOGICAL_PANEL_DATA* panel = controls->cmd.pnlPtr;
        printf("SRC-MULTI Sending Take dst %d src %d\n", MachineKey(controls), panel->activeSource);
        /* The source comes from the panel, as the key in this message is the destination. The
           state does not change, so each further destination press sends one more take. */
        PANEL_SendTake(panel, MachineKey(controls), panel->activeSource, 0);
    }
}

static void MachineDestNew(PPROC_CONTROL_DATA_STRUCT* controls)
{
    if (controls->cmd.state == KEY_PRESS && controls->newCommand)
    {
        /* Used up here so that the down state, run in the next round, waits for the release
           instead of aborting on this press. */
        controls->newCommand = 0;
        MachineGo(controls, PPROC_BKGD_STATE_DEST_DOWN, 1, 1);
    }
    else
    {
        MachineGo(controls, PPROC_BKGD_STATE_CANCEL_ACTION, 0, 1);
    }
}

static void MachineDestSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t destination)
{
    if (PanelConfig_TestBPSLevelResetMask(RESET_MASK_NEW_DEST))
        panel->activeLevelBitsEnabled = PANEL_LEVELS_ALL;
    PANEL_LogicalPanelActiveDestintaionSet(panel, destination);
    panel->activeDestinationType = DEST_TYPE_BUTTON;
    /* Written to the global PPBGDControls because this function receives only a panel. */
    PPBGDControls.activeDestinationBKGrnd = destination;
}

static void MachineDestReleased(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t destination)
{
    /* Operation 3 is called only if the released key is the active button destination, as the
       tests before it stop the evaluation. When it returns 2, another destination from the ganged
       list becomes active; if the list gives none, the active destination stays. In every other
       case the released destination is selected and operation 2 is called for it. */
    if (destination == panel->activeDestination && panel->activeDestinationType == DEST_TYPE_BUTTON &&
        PANEL_DestinationGangedProcess(3, panel->uniQID, destination) == 2)
    {
        uint16_t last = 0;
        int position = -1;
        if (PnlDataManagerDestListGetLastByUniQID(panel->uniQID, &last, &position) == 1)
            MachineDestSelect(panel, last);
    }
    else
    {
        MachineDestSelect(panel, destination);
        PANEL_DestinationGangedProcess(2, panel->uniQID, destination);
    }
    uint16_t source = 0;
    uint16_t type = 0;
    /* Must follow the selection above, since both the lookup and its levels belong to the
       destination that is active now. levels goes in as all levels of that destination, and what
       it holds after a successful lookup becomes the current set; a negative result means no
       waiting take and empties the set. */
    uint32_t levels = panel->activeLevelBitsDestination;
    if (PnlDataManagerPresetTakeGet(panel->uniQID, &source, panel->activeDestination, &levels, &type) >= 0)
        panel->activeLevelBits_CurrentSet = levels;
    else
        panel->activeLevelBits_CurrentSet = 0;
}

static void MachineDestDown(PPROC_CONTROL_DATA_STRUCT* controls)
{
    /* Anything but a destination key is ignored while a destination is held. */
    if (!MachineMessageIs(controls, PPROC_OPCODE_DESTINATION_BUTTON))
        return;
    if (controls->cmd.state == KEY_PRESS)
    {
        puts("Dest Abort");
        MachineGo(controls, PPROC_BKGD_STATE_CANCEL_ACTION, 1, 1);
        return;
    }
    MachineDestReleased(controls->cmd.pnlPtr, MachineKey(controls));
    controls->state = PPROC_BKGD_STATE_IDLE;
    PANEL_LogicalPanelUpdate(PANEL_ALL_PANELS);
}

static void MachineRerun(PPROC_CONTROL_DATA_STRUCT* controls)
{
    printf("RERUNCMD2 opcOde %d\n", controls->cmd.opCode);
    controls->state = PPROC_BKGD_STATE_IDLE;
    /* BACK is not queued again: leaving the interrupted action was all it had to do. Any other key
       goes back into the queue, to be handled from idle as a fresh command. stateLast is left
       alone, so the rerun action can still return to preset source selection. */
    if (controls->cmd.opCode != PPROC_OPCODE_NAVKEY_BACK)
    {
        printf("RERUNCMD2.1 opcOde %d\n", controls->cmd.opCode);
        PANEL_BackgroundProcMessageQueInsert(&controls->cmd);
    }
    controls->updateRegionControls = 1;
    controls->newCommand = 0;
}

static void MachineRestorePrevious(PPROC_CONTROL_DATA_STRUCT* controls)
{
    /* Example: a lock key during preset source selection sets stateLast, is rerun from idle, and
       its pattern ends here, which reopens the source selection. stateLast is reset at once, so
       the return happens one time only; the next restore without a new stateLast becomes a cancel. */
    if (controls->stateLast == PPROC_BKGD_STATE_DEST_PRESET_SRC)
    {
        controls->state = PPROC_BKGD_STATE_DEST_PRESET_SRC;
        controls->stateLast = PPROC_BKGD_STATE_IDLE;
        controls->updateRegionControls = 1;
        controls->newCommand = 0;
        return;
    }
    MachineGo(controls, PPROC_BKGD_STATE_CANCEL_ACTION, 1, 1);
}

/* The processor of a state and whether its result is the machine's. */
static PANEL_BACKGROUND_PROCESSOR MachineProcessor(uint16_t state, int* reports)
{
    /* The ranges are state numbers, inclusive at both ends, so renumbering the states means
       changing this table too. The first matching row wins, so ranges must not overlap. Numbers
       without a row, such as 19, 25 and 55, go to MachineOwnState. */
    static const struct
    {
        uint16_t first;
        uint16_t last;
        PANEL_BACKGROUND_PROCESSOR processor;
        int reports;
    } processors[] = {
        {9, 14, PnlBgrndAudioShuffle, 0},
        {37, 38, PnlBgrndAudioShuffle, 0},
        {15, 18, PnlBgrndDestinationPreset, 0},
        {20, 20, PnlBgrndDestinationPreset, 0},
        {21, 24, PnlBgrndRouterLevels, 0},
        {26, 28, PnlBgrndSystemStatus, 1},
        {29, 30, PnlBgrndSelectMenuSource, 1},
        {31, 32, PnlBgrndSelectMenuDestination, 1},
        {33, 34, PnlBgrndByGroupSelectDestination, 1},
        {35, 36, PnlBgrndByGroupSelectSource, 1},
        {39, 40, PnlBgrndLockProtect, 1},
        {41, 42, ByCategorySelectDestinationPnlBgrnd, 1},
        {43, 44, ByCategorySelectSourcePnlBgrnd, 1},
        {45, 46, PnlBgrndSourceDestinationCombo, 1},
        {47, 48, PnlBgrndPanelLock, 1},
        {49, 50, PnlBgrndSystemSalvo, 1},
        {51, 52, PnlBgrndNetworkConfiguration, 1},
        {53, 54, PnlBgrndDestinationMisc, 1},
        {56, 57, PnlBgrndRouterLevelBPS, 1},
    };
    for (size_t i = 0; i < sizeof processors / sizeof processors[0]; i++)
    {
        if (state >= processors[i].first && state <= processors[i].last)
        {
            *reports = processors[i].reports;
            return processors[i].processor;
        }
    }
    /* reports is not written in this case; the caller sets it to 0 beforehand. */
    return NULL;
}

static void MachineOwnState(PPROC_CONTROL_DATA_STRUCT* controls)
{
    switch (controls->state)
    {
    case PPROC_BKGD_STATE_INIT:
        /* Empties the queue into a throwaway message, so keys that came in before the start are
           not acted on. */
        while (PANEL_BackgroundProcMessageDeQue(&(PANEL_BACKGROUND_MSG_STRUCT){0}))
            ;
        controls->state = PPROC_BKGD_STATE_IDLE;
        break;
    case PPROC_BKGD_STATE_IDLE:
        controls->returnVal = 0;
        break;
    case PPROC_BKGD_STATE_SOURCE_NEW:
        MachineSourceNew(controls);
        break;
    case PPROC_BKGD_STATE_SOURCE_DOWN:
        MachineSourceDown(controls);
        break;
    case PPROC_BKGD_STATE_SOURCE_MULTI_TAKE:
        MachineSourceMultiTake(controls);
        break;
    case PPROC_BKGD_STATE_DEST_NEW:
        MachineDestNew(controls);
        break;
    case PPROC_BKGD_STATE_DEST_DOWN:
        MachineDestDown(controls);
        break;
    case PPROC_BKGD_STATE_CANCEL_ACTION:
        /* No further round is requested, so a cancel ends the pass, and the cleared newCommand
           keeps the aborted message from being handled again. */
        controls->state = PPROC_BKGD_STATE_IDLE;
        controls->updateRegionControls = 1;
        controls->newCommand = 0;
        break;
    case PPROC_BKGD_STATE_RERUN_COMMAND:
        MachineRerun(controls);
        break;
    case PPROC_BKGD_STATE_RESTORE_PREVIOUS:
        MachineRestorePrevious(controls);
        break;
    default:
        /* Only logged; the state is left as it was. */
        printf("ERR PnlBkGrdMch illegal state %d\n", controls->state);
        break;
    }
}

int16_t PANEL_BackgroundProcMachine(PPROC_CONTROL_DATA_STRUCT* controls)
{
    int16_t result = 0;
    int rounds = 0;
    /* Set here to get the first round going, then cleared before each round, so every further
       round must be requested anew. A second press of a held source takes two: source-down changes
       to cancel, and cancel changes to idle. */
    controls->continueProcessing = 1;
    /* A processor that keeps asking for another round cannot hold the pass. */
    while (controls->continueProcessing && rounds++ < MACHINE_ROUNDS_MAX)
    {
        controls->continueProcessing = 0;
        int reports = 0;
        PANEL_BACKGROUND_PROCESSOR processor = MachineProcessor(controls->state, &reports);
        if (processor == NULL)
        {
            MachineOwnState(controls);
            continue;
        }
        int16_t returned = processor(controls);
        /* Keeps the result of the last reporting processor. A following round in one of the
           machine's own states, such as restore-previous after a lock key, does not overwrite it. */
        if (reports)
            result = returned;
    }
    return result;
}
