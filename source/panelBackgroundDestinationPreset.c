/*
 * Steps through the choice of a preset destination and its sources, one function per state. The
 * release of a preset key makes that destination active and opens source selection; there a source
 * press leads to the source-down state, whose release stores the preset take and returns to source
 * selection. A preset key pressed while the source is held switches to multi-take instead. All
 * steps share the controls structure: newCommand marks a message that is not used up yet, and
 * continueProcessing asks the machine for another round in the same pass.
 */
#include "panelBackgroundDestinationPreset.h"

#include "panelDataManager.h"

#include <stdio.h>

#define PRESET_PRESS 1

static uint16_t PresetKey(const PPROC_CONTROL_DATA_STRUCT* controls)
{
    /* A message without a button yields 0xFFFF, so the callers can read the key without testing
       btnPtr. */
    return controls->cmd.btnPtr != NULL ? (uint16_t)controls->cmd.btnPtr->dataSourceLookupKey : 0xFFFFu;
}

static void PresetCancel(PPROC_CONTROL_DATA_STRUCT* controls)
{
    /* The extra round lets the machine work off the cancel state at once and end in idle. */
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_CANCEL_ACTION);
    controls->continueProcessing = 1;
}

/* The take of one source to one preset destination replaces what waited
 * there on those levels. */
static void PresetTakeReplace(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t source, uint16_t destination, uint32_t levels)
{
    /* Clear must come before add: it names the same destination and levels, so run afterwards it
       would reach the new take as well. */
    PnlDataManagerPresetTakeClear(panel->uniQID, 0, destination, levels);
    PnlDataManagerPresetTakeAdd(panel->uniQID, source, destination, levels, 0);
}

static void PresetNew(PPROC_CONTROL_DATA_STRUCT* controls)
{
    /* A release with no press before it cannot start a choice and is cancelled. */
    if (controls->cmd.state != PRESET_PRESS)
    {
        PresetCancel(controls);
        return;
    }
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_DEST_PRESET_DOWN);
    controls->updateRegionControls = 1;
    /* The next round runs PresetDown on the same cmd; with newCommand cleared it returns and waits
       for the release. */
    controls->newCommand = 0;
    controls->continueProcessing = 1;
}

static void PresetDown(PPROC_CONTROL_DATA_STRUCT* controls)
{
    /* Without a new message the state simply holds until the key is released. */
    if (controls->newCommand != 1)
        return;
    controls->newCommand = 0;
    /* A key of another kind ends the choice, and its message is dropped, as newCommand is already
       0. */
    if (controls->cmd.opCode != PPROC_OPCODE_DESTINATION_PRESET_BUTTON)
    {
        printf("PST Dest DOWN Abort 2\n");
        PresetCancel(controls);
    }
    else if (controls->cmd.state == PRESET_PRESS)
    {
        printf("PST Dest DOWN Abort\n");
        controls->updateRegionControls = 1;
        PresetCancel(controls);
    }
    else if (controls->cmd.pnlPtr != NULL)
    {
        /* The release, not the press, makes the destination active, so a second press can still
           abort without having changed the panel. */
        PANEL_LOGICAL_PANEL_DATA* panel = controls->cmd.pnlPtr;
        PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_DEST_PRESET_SRC);
        PANEL_LogicalPanelActiveDestintaionSet(panel, PresetKey(controls));
        panel->activeDestinationType = PNLBGRND_PRESET_DESTINATION;
        controls->activeDestinationBKGrnd = PresetKey(controls);
        PANEL_LogicalPanelUpdate((uint16_t)panel->index);
    }
}

static void PresetSource(PPROC_CONTROL_DATA_STRUCT* controls)
{
    if (controls->newCommand != 1)
        return;
    uint16_t opCode = controls->cmd.opCode;
    int isSource = opCode == PPROC_OPCODE_SOURCE_BUTTON;
    int isPreset = opCode == PPROC_OPCODE_DESTINATION_PRESET_BUTTON;
    /* Releases of source and preset keys are swallowed here. One example is a preset key still
       held when the source release ended a multi-take: its own release arrives in this state and
       must not start anything. */
    if ((isSource || isPreset) && controls->cmd.state != PRESET_PRESS)
    {
        controls->newCommand = 0;
        return;
    }
    if (isSource)
    {
        PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_DEST_PRESET_SRC_DOWN);
        /* The source is kept here because in a multi-take the later messages carry destination
           keys. */
        controls->activeSourceBKGrnd = PresetKey(controls);
        controls->newCommand = 0;
    }
    else if (isPreset)
    {
        /* The press is used up here: left new, the down state would take
         * it for a second press and abort the choice of this destination. */
        PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_DEST_PRESET_DOWN);
        controls->newCommand = 0;
    }
    else
    {
        /* Any other key leaves source selection, but stateLast remembers it. The rerun state
           queues the message again for its own action, and if that action ends in the
           restore-previous state, the machine comes back here. */
        controls->stateLast = PPROC_BKGD_STATE_DEST_PRESET_SRC;
        PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_RERUN_COMMAND);
        printf("###DBG rerunCmd3 opcode %d\n", opCode);
    }
    controls->updateRegionControls = 1;
    controls->continueProcessing = 1;
}

static void PresetBackToSource(PPROC_CONTROL_DATA_STRUCT* controls)
{
    printf("DEST PST Multi-Take  Abort\n");
    /* Also the normal end of a single take. The active destination stays as it is, so the operator
       can choose another source for it at once. */
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_DEST_PRESET_SRC);
    controls->updateRegionControls = 1;
    controls->continueProcessing = 0;
    controls->newCommand = 0;
}

static void PresetSourceDown(PPROC_CONTROL_DATA_STRUCT* controls)
{
    if (controls->newCommand != 1)
        return;
    PANEL_LOGICAL_PANEL_DATA* panel = controls->cmd.pnlPtr;
    uint16_t opCode = controls->cmd.opCode;
    if (opCode == PPROC_OPCODE_SOURCE_BUTTON)
    {
        /* Only the release stores a take; a second press of a source key goes back to source
           selection without one. */
        if (controls->cmd.state != PRESET_PRESS && panel != NULL)
        {
            PresetTakeReplace(panel, PresetKey(controls), panel->activeDestination, panel->activeLevelBitsDestination);
            PANEL_LogicalPanelUpdate(PANEL_ALL_PANELS);
        }
        PresetBackToSource(controls);
    }
    else if (opCode == PPROC_OPCODE_DESTINATION_PRESET_BUTTON)
    {
        if (controls->cmd.state == PRESET_PRESS)
        {
            /* newCommand stays set and another round follows, so PresetMultiTake uses this same
               press as its first destination. */
            PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_DEST_PRESET_MULTI_TAKE);
            controls->continueProcessing = 1;
        }
        else
        {
            controls->newCommand = 0;
        }
    }
    else
    {
        controls->newCommand = 0;
        PresetCancel(controls);
    }
}

static void PresetMultiTake(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PANEL_LOGICAL_PANEL_DATA* panel = controls->cmd.pnlPtr;
    /* Press or release of a source key ends the multi-take, which normally means letting go of the
       held source. */
    if (controls->cmd.opCode == PPROC_OPCODE_SOURCE_BUTTON)
    {
        PresetBackToSource(controls);
        return;
    }
    /* Releases of the touched preset keys fall out here and the state stays, ready for the next
       destination. */
    if (controls->cmd.opCode != PPROC_OPCODE_DESTINATION_PRESET_BUTTON || controls->cmd.state != PRESET_PRESS ||
        panel == NULL)
        return;
    uint16_t destination = PresetKey(controls);
    uint32_t levels = 0;
    printf("Sending DEST PST Multi-Take dst %d src %d\n", destination, controls->activeSourceBKGrnd);
    /* The touched destination need not be the active one, so its levels are looked up rather than
       taken from the panel's activeLevelBitsDestination. */
    MenuDataGetLevelsForDest(destination, &levels);
    PresetTakeReplace(panel, controls->activeSourceBKGrnd, destination, levels);
    controls->updateRegionControls = 1;
    controls->continueProcessing = 0;
    controls->newCommand = 0;
    PANEL_LogicalPanelUpdate(PANEL_ALL_PANELS);
}

int16_t PnlBgrndDestinationPreset(PPROC_CONTROL_DATA_STRUCT* controls)
{
    /* The machine discards the return value of this processor; results travel through controls
       alone. */
    switch (controls->state)
    {
    case PPROC_BKGD_STATE_DEST_PRESET_NEW:
        PresetNew(controls);
        break;
    case PPROC_BKGD_STATE_DEST_PRESET_DOWN:
        PresetDown(controls);
        break;
    case PPROC_BKGD_STATE_DEST_PRESET_SRC:
        PresetSource(controls);
        break;
    case PPROC_BKGD_STATE_DEST_PRESET_SRC_DOWN:
        PresetSourceDown(controls);
        break;
    case PPROC_BKGD_STATE_DEST_PRESET_MULTI_TAKE:
        PresetMultiTake(controls);
        break;
    default:
        break;
    }
    return 0;
}
