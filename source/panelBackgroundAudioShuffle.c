/*
 * Lets panel keys assign a source code to each of sixteen audio channels on one level of a router
 * destination. Key messages reach PnlBgrndAudioShuffle, whose states edit a set of working codes
 * in the single static record; nothing goes to the router until the take control is told to send.
 * The status functions draw the keys from the same record, and drawing a channel key also follows
 * a change of destination and collects the router's answer to an earlier request. Because there is
 * one record, all panels showing these keys share the channel, the level and the unsent edits.
 */
#include "panelBackgroundAudioShuffle.h"

#include "panelMenuFunctions.h"
#include "panelToMenu.h"
#include "routerInterface.h"

#include <stdio.h>
#include <string.h>

/* The message state of a key going down. Any other value is handled as a release. */
#define AUDSHFL_PRESS 1
#define AUDSHFL_NONE 0xFFFFu
/* Length of a key text without its terminating zero; the buffers add one for that. */
#define AUDSHFL_TEXT_LENGTH 8
/* Kinds of source key, taken from the key's first parameter: one sets a single channel, the other
   sets all channels in one go. */
#define AUDSHFL_KIND_SINGLE 0
#define AUDSHFL_KIND_INS_TO_OUTS 1
#define AUDSHFL_COLOR_CHANNEL 17
#define AUDSHFL_COLOR_SOURCE 18
#define AUDSHFL_COLOR_LEVEL_ON 12
#define AUDSHFL_COLOR_LEVEL_OFF 11

/* Destination and level start as none because 0 would pass the check made before sending. The
   remaining fields start at zero, so no edit is pending. */
static AUDIO_SHUFFLE_DATA shuffle = {.routerLevelInProc = AUDSHFL_NONE, .routerDestInProc = AUDSHFL_NONE};

/* Indexed by source code, so the order must follow the codes. The numbered texts count from one:
   code 0 reads E-SRC  1. The last two entries stand for a pending and an unknown source. */
static const char* const audShfflXpointNames[AUDSHFL_XPOINT_COUNT] = {
    "E-SRC  1", "E-SRC  2", "E-SRC  3", "E-SRC  4", "E-SRC  5", "E-SRC  6", "E-SRC  7",
    "E-SRC  8", "E-SRC  9", "E-SRC 10", "E-SRC 11", "E-SRC 12", "E-SRC 13", "E-SRC 14",
    "E-SRC 15", "E-SRC 16", "E-SILENT", "E-OFF   ", "ESRCPEND", "  ????  "};
static const char* const audShfflEmbLvlNames[AUDSHFL_CHANNELS] = {
    "ECHNL  1", "ECHNL  2", "ECHNL  3", "ECHNL  4", "ECHNL  5", "ECHNL  6", "ECHNL  7", "ECHNL  8",
    "CHANL  9", "CHANL 10", "CHANL 11", "CHANL 12", "CHANL 13", "CHANL 14", "CHANL 15", "CHANL 16"};
/* The texts the channel keys show; a source key puts its own label here. */
static char audShfflXpointWorking[AUDSHFL_XPOINT_COUNT][AUDSHFL_TEXT_LENGTH + 1];

/* Hands out the live record and not a copy. The caller may only read it, and its contents change
   with later keys and redraws. */
const AUDIO_SHUFFLE_DATA* PnlBgrndAudioShuffleDataGet(void)
{
    return &shuffle;
}

/* Prefers the label stored by a source key and falls back to the built-in name. Codes beyond the
   table become the unknown text, so a byte reported by the router cannot index past the end. */
static const char* AudShfflXpointText(uint8_t code)
{
    if (code >= AUDSHFL_XPOINT_COUNT)
        return audShfflXpointNames[AUDSHFL_XPOINT_UNKNOWN];
    if (audShfflXpointWorking[code][0] == 0)
        return audShfflXpointNames[code];
    return audShfflXpointWorking[code];
}

/* Resets just the parts whose bits are set in the mask, so callers can drop edits and still keep
   the destination and level. */
void PnlBgrndAudioShuffleDataInit(uint16_t mask)
{
    /* Codes are single bytes, so memset can write the marker to every channel. The last confirmed
       codes in shuffleDataStatus are left alone, which makes the channel keys show as changed
       until a new status arrives. */
    if (mask & AUDSHFL_INIT_CODES)
        memset(shuffle.shuffleDataInProc, AUDSHFL_XPOINT_PENDING, sizeof shuffle.shuffleDataInProc);
    if (mask & AUDSHFL_INIT_CHANNEL)
        shuffle.embeddedLevelInProc = 0;
    if (mask & AUDSHFL_INIT_LEVEL)
        shuffle.routerLevelInProc = AUDSHFL_NONE;
    if (mask & AUDSHFL_INIT_PENDING)
        shuffle.presetPending = 0;
    if (mask & AUDSHFL_INIT_DESTINATION)
        shuffle.routerDestInProc = AUDSHFL_NONE;
}

/* Asks the router for the current codes and returns without waiting. The flag makes later draws of
   the channel keys look for the answer. */
static void AudShfflStatusRequest(void)
{
    ROUTER_SEND_ShuffleStatusRequest(shuffle.routerDestInProc, shuffle.routerLevelInProc);
    shuffle.shuffleStatusRequestInProcess = 1;
}

/* Entry point for the take and clear side. Setting returns the value given and reading returns the
   pending flag; sending and abandoning return -1 as their normal result, and an unknown operation
   returns 0. */
int PnlBgrndAudioShuffleTakeControl(int operation, int value)
{
    switch (operation)
    {
    case AUDSHFL_TAKE_PENDING_SET:
        shuffle.presetPending = (uint16_t)value;
        return value;
    case AUDSHFL_TAKE_PENDING_GET:
        return shuffle.presetPending;
    case AUDSHFL_TAKE_SEND:
        /* Without a selected level or an edit nothing is sent, yet the result is still -1, so the
           caller cannot tell the two cases apart. */
        if (shuffle.routerLevelInProc != AUDSHFL_NONE && shuffle.presetPending)
        {
            ROUTER_SEND_ShuffleCommand(shuffle.routerDestInProc, shuffle.routerLevelInProc, shuffle.shuffleDataInProc);
            shuffle.shuffleStatusRequestInProcess = 1;
            /* Has to follow the send, because it overwrites the very codes that the command passes
               on. The flag set above lets the next draw pick up what the router reports. */
            PnlBgrndAudioShuffleDataInit(AUDSHFL_INIT_CODES | AUDSHFL_INIT_PENDING);
        }
        return -1;
    case AUDSHFL_TAKE_ABANDON:
        PnlBgrndAudioShuffleDataInit(value == 1 ? AUDSHFL_INIT_ALL : AUDSHFL_INIT_CODES | AUDSHFL_INIT_PENDING);
        AudShfflStatusRequest();
        return -1;
    default:
        return 0;
    }
}

/* Returns 1 when the codes were taken over, 0 when there is nothing to use yet, -1 when the report
   is for another level and -2 when no status could be read. The working codes change only in the
   first case. */
int PnlBgrndAudioShuffleRouterStatusUpdate(uint16_t destination, uint16_t level)
{
    uint16_t reported = 0;
    uint8_t codes[ROUTER_SHUFFLE_BYTES];
    if (ROUTER_ShuffleStatusGet(destination, &reported, codes) != 0)
        return -2;
    /* Levels from 0x8000 up count as no answer yet: 0xFFFF becomes -1 here and gives 0. This must
       come before the comparison below, which would report it as a wrong level and end the wait. */
    if ((int16_t)reported < 0)
        return 0;
    if (reported != level)
        return -1;
    memcpy(shuffle.shuffleDataInProc, codes, sizeof shuffle.shuffleDataInProc);
    return 1;
}

/* ---- the processor ---- */

static uint16_t AudShfflKey(const PPROC_CONTROL_DATA_STRUCT* controls)
{
    /* A message without a button gives 0xFFFF, which lies outside the channel and source ranges,
       so the range checks further on ignore it. */
    return controls->cmd.btnPtr != NULL ? (uint16_t)controls->cmd.btnPtr->dataSourceLookupKey : AUDSHFL_NONE;
}

static uint32_t AudShfflKind(const PPROC_CONTROL_DATA_STRUCT* controls)
{
    return controls->cmd.btnPtr != NULL ? controls->cmd.btnPtr->paramsPnl[0] : AUDSHFL_NONE;
}

/* Moves to the shared cancel state and has it run at once. It leaves newCommand alone, so the
   caller decides whether the message counts as used. */
static void AudShfflCancel(PPROC_CONTROL_DATA_STRUCT* controls, int refresh)
{
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_CANCEL_ACTION);
    controls->continueProcessing = 1;
    if (refresh)
        controls->updateRegionControls = 1;
}

static void AudShfflDone(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    if (controls->cmd.pnlPtr != NULL)
        PANEL_LogicalPanelUpdate((uint16_t)controls->cmd.pnlPtr->index);
}

/* First step shared by the channel and level keys: a press moves on to the waiting state, anything
   else cancels. */
static void AudShfflPressNew(PPROC_CONTROL_DATA_STRUCT* controls, uint16_t downState)
{
    if (controls->cmd.state == AUDSHFL_PRESS)
    {
        PANEL_BackgroundChangeState(controls, downState);
        controls->updateRegionControls = 1;
        /* The waiting state runs straight away because of the flag below. Were this still 1, it
           would take the same press for a second one and abort. */
        controls->newCommand = 0;
        controls->continueProcessing = 1;
    }
    else
    {
        AudShfflCancel(controls, 0);
    }
}

/* Completes a channel selection on release. A key of another kind, or a second channel press while
   the first is held, cancels it. */
static void AudShfflChannelDown(PPROC_CONTROL_DATA_STRUCT* controls)
{
    if (controls->newCommand != 1)
        return;
    controls->newCommand = 0;
    if (controls->cmd.opCode != PPROC_OPCODE_AUDIO_SHUFFLE_LEVEL)
    {
        AudShfflCancel(controls, 0);
    }
    else if (controls->cmd.state == AUDSHFL_PRESS)
    {
        printf("Dest Abort\n");
        AudShfflCancel(controls, 1);
    }
    else
    {
        uint16_t channel = AudShfflKey(controls);
        /* A release without a usable channel keeps the old selection but still ends the action. */
        if (channel < AUDSHFL_CHANNELS)
            shuffle.embeddedLevelInProc = channel;
        AudShfflDone(controls);
    }
}

static void AudShfflSourceNew(PPROC_CONTROL_DATA_STRUCT* controls)
{
    if (controls->cmd.state != AUDSHFL_PRESS)
    {
        AudShfflCancel(controls, 0);
        return;
    }
    uint32_t kind = AudShfflKind(controls);
    if (kind == AUDSHFL_KIND_SINGLE)
    {
        /* Kept for a multi-take, where the messages that follow describe channel keys and no
           longer this source. */
        controls->activeSourceBKGrnd = AudShfflKey(controls);
        PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_AUDIO_SHUFFLE_SRC_DOWN);
    }
    else if (kind == AUDSHFL_KIND_INS_TO_OUTS)
    {
        PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_AUDIO_SHUFFLE_SRC_DOWN_INOUT);
    }
    controls->newCommand = 0;
}

/* Single place where a key changes a working code. Values out of range are dropped without marking
   an edit, so they cannot cause a send. */
static void AudShfflCodeSet(uint16_t channel, uint16_t code)
{
    if (channel >= AUDSHFL_CHANNELS || code >= AUDSHFL_XPOINT_COUNT)
        return;
    shuffle.shuffleDataInProc[channel] = (uint8_t)code;
    shuffle.presetPending = 1;
}

/* Decides what a held source key means. Its release assigns the source to the selected channel,
   while a channel press during the hold starts a multi-take. */
static void AudShfflSourceDown(PPROC_CONTROL_DATA_STRUCT* controls)
{
    if (controls->newCommand != 1)
        return;
    uint16_t opCode = controls->cmd.opCode;
    if (opCode == PPROC_OPCODE_AUDIO_SHUFFLE_LEVEL && controls->cmd.state == AUDSHFL_PRESS)
    {
        /* newCommand stays 1 so that the multi-take state handles this same press. Holding source
           code 5 and pressing channel 2 thus stores 5 at index 2 at once. */
        PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_AUDIO_SHUFFLE_SRC_MULTI_TAKE);
        controls->continueProcessing = 1;
        return;
    }
    controls->newCommand = 0;
    /* Other messages, such as the release of a channel key, are used up and the source stays held. */
    if (opCode != PPROC_OPCODE_AUDIO_SHUFFLE_SRC)
        return;
    if (controls->cmd.state == AUDSHFL_PRESS)
    {
        printf("AudShfl Take Abort\n");
        AudShfflCancel(controls, 0);
        return;
    }
    /* With channel 0 selected, releasing the key for code 3 stores 3 at index 0, and the channel
       key then shows that source's text. */
    AudShfflCodeSet(shuffle.embeddedLevelInProc, AudShfflKey(controls));
    AudShfflDone(controls);
}

/* Gives the held source to each channel pressed. Channel releases are just used up; any source
   message, including the release of the held key, ends the mode. The codes already assigned stay
   pending. */
static void AudShfflMultiTake(PPROC_CONTROL_DATA_STRUCT* controls)
{
    uint16_t opCode = controls->cmd.opCode;
    if (opCode == PPROC_OPCODE_AUDIO_SHUFFLE_LEVEL && controls->cmd.state == AUDSHFL_PRESS)
    {
        AudShfflCodeSet(AudShfflKey(controls), controls->activeSourceBKGrnd);
        if (controls->cmd.pnlPtr != NULL)
            PANEL_LogicalPanelUpdate((uint16_t)controls->cmd.pnlPtr->index);
    }
    else if (opCode == PPROC_OPCODE_AUDIO_SHUFFLE_SRC)
    {
        printf("AudShfl Multi-Take  Abort\n");
        PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
        controls->updateRegionControls = 1;
    }
    controls->newCommand = 0;
}

static void AudShfflInOutDown(PPROC_CONTROL_DATA_STRUCT* controls)
{
    if (controls->newCommand != 1)
        return;
    controls->newCommand = 0;
    if (controls->cmd.opCode != PPROC_OPCODE_AUDIO_SHUFFLE_SRC)
    {
        AudShfflCancel(controls, 0);
    }
    else if (controls->cmd.state == AUDSHFL_PRESS)
    {
        printf("AudShfl Take Abort\n");
        AudShfflCancel(controls, 0);
    }
    else
    {
        /* Channel n receives code n, from 0 to 15, which gives the straight-through arrangement.
           The kind is checked again because the release may come from a different source key. */
        if (AudShfflKind(controls) == AUDSHFL_KIND_INS_TO_OUTS)
            for (uint16_t channel = 0; channel < AUDSHFL_CHANNELS; channel++)
                AudShfflCodeSet(channel, channel);
        AudShfflDone(controls);
    }
}

/* Switches the router level on release, provided the key names a known level; otherwise the old
   level and its edits remain. */
static void AudShfflLevelSelectDown(PPROC_CONTROL_DATA_STRUCT* controls)
{
    MENU_DATA_ROUTER_LEVEL_DATA level;
    if (controls->newCommand != 1)
        return;
    controls->newCommand = 0;
    if (controls->cmd.opCode != PPROC_OPCODE_AUDIO_SHUFFLE_LVLSEL)
    {
        AudShfflCancel(controls, 0);
    }
    else if (controls->cmd.state == AUDSHFL_PRESS)
    {
        AudShfflCancel(controls, 1);
    }
    else
    {
        uint16_t key = AudShfflKey(controls);
        if (MenuDataVARCLevelLookup(key, &level) >= 0)
        {
            /* Unsent edits belong to the old level and are dropped. The destination is kept, since
               the status request below needs it together with the new level. */
            PnlBgrndAudioShuffleDataInit(AUDSHFL_INIT_CODES | AUDSHFL_INIT_CHANNEL | AUDSHFL_INIT_PENDING);
            shuffle.routerLevelInProc = key;
            AudShfflStatusRequest();
        }
        AudShfflDone(controls);
    }
}

/* Runs one step for the current state. States of other processors are left untouched, and the
   result is 0 in every case. */
int16_t PnlBgrndAudioShuffle(PPROC_CONTROL_DATA_STRUCT* controls)
{
    switch (controls->state)
    {
    case PPROC_BKGD_STATE_AUDIO_SHUFFLE_LEVEL_NEW:
        AudShfflPressNew(controls, PPROC_BKGD_STATE_AUDIO_SHUFFLE_LEVEL_DOWN);
        break;
    case PPROC_BKGD_STATE_AUDIO_SHUFFLE_LEVEL_DOWN:
        AudShfflChannelDown(controls);
        break;
    case PPROC_BKGD_STATE_AUDIO_SHUFFLE_SRC_NEW:
        AudShfflSourceNew(controls);
        break;
    case PPROC_BKGD_STATE_AUDIO_SHUFFLE_SRC_DOWN:
        AudShfflSourceDown(controls);
        break;
    case PPROC_BKGD_STATE_AUDIO_SHUFFLE_SRC_MULTI_TAKE:
        AudShfflMultiTake(controls);
        break;
    case PPROC_BKGD_STATE_AUDIO_SHUFFLE_SRC_DOWN_INOUT:
        AudShfflInOutDown(controls);
        break;
    case PPROC_BKGD_STATE_AUDIO_SHUFFLE_LVLSEL_NEW:
        /* The press is consumed here, so that the key's own release, not
         * its press, selects the level. */
        AudShfflPressNew(controls, PPROC_BKGD_STATE_AUDIO_SHUFFLE_LVLSEL_DOWN);
        break;
    case PPROC_BKGD_STATE_AUDIO_SHUFFLE_LVLSEL_DOWN:
        AudShfflLevelSelectDown(controls);
        break;
    default:
        break;
    }
    return 0;
}

/* ---- the keys ---- */

static PANEL_LOGICAL_MENU_BUTTON_DATA* AudShfflButton(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button)
{
    /* Gives null for a missing panel, a panel without buttons or an index outside the button
       array, so the status functions need one test only. */
    if (panel == NULL || panel->menuArrayPtr == NULL || button >= PANEL_BUTTON_MAX)
        return NULL;
    return &panel->menuArrayPtr[button];
}

/* Notices a new destination while a channel key is drawn. It drops the edits of the old one,
   starts on the first active level and asks for the codes. */
static void AudShfflFollowDestination(PANEL_LOGICAL_PANEL_DATA* panel)
{
    if (panel->activeDestination == shuffle.routerDestInProc)
        return;
    /* Comes before the assignments below, because the reset would wipe the new destination and
       level. */
    PnlBgrndAudioShuffleDataInit(AUDSHFL_INIT_ALL);
    shuffle.routerDestInProc = panel->activeDestination;
    if (panel->activeDestinationPtr != NULL)
        shuffle.routerLevelInProc = panel->activeDestinationPtr->activeLevelFirst;
    AudShfflStatusRequest();
}

/* Collects the outstanding answer. A result of 0 keeps the request open for a later draw; any
   other result closes it and has the panel redrawn. */
static void AudShfflReadStatus(PANEL_LOGICAL_PANEL_DATA* panel)
{
    int result = PnlBgrndAudioShuffleRouterStatusUpdate(shuffle.routerDestInProc, shuffle.routerLevelInProc);
    if (result == 0)
        return;
    /* A failed or mismatched report turns all channels to unknown. A good one is also copied as
       the confirmed state, so the keys stop showing as changed. */
    if (result < 0)
        memset(shuffle.shuffleDataInProc, AUDSHFL_XPOINT_UNKNOWN, sizeof shuffle.shuffleDataInProc);
    else
        memcpy(shuffle.shuffleDataStatus, shuffle.shuffleDataInProc, sizeof shuffle.shuffleDataStatus);
    shuffle.shuffleStatusRequestInProcess = 0;
    PANEL_LogicalPanelUpdate((uint16_t)panel->index);
}

/* Draws a channel key with its current source on top and its channel name below. It also drives
   the status polling, so the answer is collected only while such keys are being drawn. */
int PnlBgrndAudioShuffleLevelStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = AudShfflButton(panel, button);
    if (data == NULL || data->dataSourceLookupKey >= AUDSHFL_CHANNELS)
        return 0;
    uint16_t channel = (uint16_t)data->dataSourceLookupKey;
    if (data->updateState == 0)
    {
        data->updateState = 1;
        if (data->text8_1[0] == 0)
            snprintf(data->text8_1, sizeof data->text8_1, "%s", audShfflEmbLvlNames[channel]);
        ButtonColorDefaultsSet(data, AUDSHFL_COLOR_CHANNEL, AUDSHFL_COLOR_CHANNEL);
    }
    AudShfflFollowDestination(panel);
    /* Only the key at position 0 polls, so that drawing sixteen channel keys reads the router
       status once and not sixteen times. */
    if (shuffle.shuffleStatusRequestInProcess && data->regionIndex == 0)
        AudShfflReadStatus(panel);
    uint16_t color = channel == shuffle.embeddedLevelInProc ? data->colorON : data->colorOFF;
    PanelButtonBothSet(panelNumber, button, PANEL_LINE_BOTTOM, audShfflEmbLvlNames[channel], AUDSHFL_TEXT_LENGTH, color,
                       PTM_FONT_STANDARD_CODE);
    PanelButtonTextAdd(panelNumber, button, PANEL_LINE_TOP, AudShfflXpointText(shuffle.shuffleDataInProc[channel]),
                       AUDSHFL_TEXT_LENGTH, PTM_FONT_STANDARD_CODE);
    /* Marks a channel whose working code differs from the last confirmed one, for example 5 chosen
       while 2 was reported. This goes on until a report makes them equal. */
    if (shuffle.shuffleDataInProc[channel] != shuffle.shuffleDataStatus[channel])
        PanelButtonTextSet3LinesBackground(panelNumber, button, "        ", AUDSHFL_TEXT_LENGTH,
                                           audShfflEmbLvlNames[channel], AUDSHFL_TEXT_LENGTH, "        ",
                                           AUDSHFL_TEXT_LENGTH, color, PTM_FONT_STANDARD_CODE);
    return 0;
}

static void AudShfflSourceSetup(PANEL_LOGICAL_MENU_BUTTON_DATA* data, uint16_t code, uint16_t panel, uint16_t button)
{
    data->updateState = 1;
    if (data->text8_1[0] == 0)
    {
        int insToOuts = data->paramsPnl[0] == AUDSHFL_KIND_INS_TO_OUTS;
        snprintf(data->text8_1, sizeof data->text8_1, "%s", insToOuts ? "  INS   " : audShfflXpointNames[code]);
        snprintf(data->text8_2, sizeof data->text8_2, "%s", insToOuts ? "TO OUTS " : "        ");
    }
    /* Stores the key's label for the channel keys to show. The limit keeps the pending and unknown
       texts out of reach of a configured key. */
    if (code <= AUDSHFL_XPOINT_OFF)
        snprintf(audShfflXpointWorking[code], sizeof audShfflXpointWorking[code], "%s", data->text8_1);
    PanelButtonTextSet(panel, button, PANEL_LINE_TOP, data->text8_1, AUDSHFL_TEXT_LENGTH, PTM_FONT_STANDARD_CODE);
    PanelButtonTextAdd(panel, button, PANEL_LINE_BOTTOM, data->text8_2, AUDSHFL_TEXT_LENGTH, PTM_FONT_STANDARD_CODE);
    ButtonColorDefaultsSet(data, AUDSHFL_COLOR_SOURCE, AUDSHFL_COLOR_SOURCE);
}

int PnlBgrndAudioShuffleSourceStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = AudShfflButton(panel, button);
    /* Codes beyond the text tables are drawn as unknown and never match. */
    uint16_t code = data != NULL && data->dataSourceLookupKey < AUDSHFL_XPOINT_COUNT
                        ? (uint16_t)data->dataSourceLookupKey
                        : AUDSHFL_XPOINT_UNKNOWN;
    if (data == NULL)
        return 0;
    if (data->updateState == 0)
        AudShfflSourceSetup(data, code, panelNumber, button);
    /* The full 32-bit key is tested first, so a key drawn as unknown does not light when the
       channel holds the unknown code. The channel test protects the array index. */
    int lit = data->dataSourceLookupKey < AUDSHFL_XPOINT_COUNT && shuffle.embeddedLevelInProc < AUDSHFL_CHANNELS &&
              shuffle.shuffleDataInProc[shuffle.embeddedLevelInProc] == code;
    PanelButtonColorSet(panelNumber, button, lit ? data->colorON : data->colorOFF, PTM_INTENSITY_STANDARD_CODE);
    return 0;
}

/* Draws a level key, lit when its level is the one being edited. The name is looked up on the
   first draw only, so a later rename shows once updateState is back at 0. */
int PnlBgrndAudioShuffleRouterLevelSelectStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    PANEL_LOGICAL_MENU_BUTTON_DATA* data = AudShfflButton(panel, button);
    MENU_DATA_ROUTER_LEVEL_DATA level;
    if (data == NULL)
        return 0;
    if (data->updateState == 0)
    {
        data->updateState = 1;
        int found = MenuDataVARCLevelLookup((uint16_t)data->dataSourceLookupKey, &level) >= 0;
        /* The precision limits the read to eight characters, and the level record is used only
           when the lookup has succeeded. */
        snprintf(data->text8_1, sizeof data->text8_1, "%.8s", found ? level.text8 : " NO LVL ");
    }
    /* Compares the uncut 32-bit key, so a key beyond 16 bits cannot light by matching just the low
       half of its value. */
    uint16_t type =
        data->dataSourceLookupKey == shuffle.routerLevelInProc ? AUDSHFL_COLOR_LEVEL_ON : AUDSHFL_COLOR_LEVEL_OFF;
    PanelButtonBothSet(panelNumber, button, PANEL_LINE_BOTTOM, data->text8_1, AUDSHFL_TEXT_LENGTH,
                       MenuDataSystemColorDefaultGet(type), PTM_FONT_STANDARD_CODE);
    return 0;
}
