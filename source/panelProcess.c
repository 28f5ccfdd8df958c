/*
 * Drives the panel engine as a repeated pass: PANELProcess takes one queued key, runs one
 * background step, checks for router changes and the refresh timer, and then lets the status stage
 * draw. Key handlers can post messages to a second queue, which the background step turns into
 * machine states, menu moves or takes to the router. Both queues are rings that give up an entry
 * when full, and they share the file's static state with the timer, the ganged mode and the clock
 * skew. A restart is only a flag, acted on at the start of the next pass. PANELInit has to run
 * before the other stages, and the flag's starting value sees to that.
 */
#include "panel.h"

#include "hardwareInterface.h"
#include "panelConfig.h"
#include "panelDataManager.h"
#include "panelBackground.h"
#include "panelMenuFunctionsKeys.h"
#include "panelPrivate.h"
#include "routerInterface.h"
#include "zebqj.h"

#include <stdio.h>
#include <string.h>

/* Delay between PANEL_TIMER_START and the single redraw of all panels that it causes. */
#define PANEL_REFRESH_MS 2500u
#define PANEL_KEY_PRESS 1
#define PANEL_ATTRIBUTE_PARTITION 1
#define PANEL_RESET_MASK_AFTER_TAKE 1u
/* Values of activeDestinationType that decide what releasing a source does: by button the take
   goes out at once, by preset it is stored until the take key. */
#define PANEL_DEST_BY_BUTTON 1
#define PANEL_DEST_BY_PRESET 2
#define PANEL_RESTART_TEXT_SIZE 64

/* Starts at 1, so the first PANELProcess initialises the engine even if nobody has called
   PANELInit. */
uint16_t PANELRestartFlag = 1;
PPROC_CONTROL_DATA_STRUCT PPBGDControls;
/* One bit per debug topic, tested by RuntimeDebug; all 32 start switched on. */
uint32_t runtimeDebugEnableData = 0xFFFFFFFFu;

/* Both queues are empty when idxHead equals idxTail, so one slot stays unused and each holds at
   most PANEL_QUEUE_SIZE - 1 entries. */
static PANEL_BUTTON_QUE buttonQ;
static PANEL_BACKGROUND_MSG_QUE backGrndMsgQ;
/* One mode for the whole engine, although the destination lists it governs are kept per uniQID. */
static int gangedMode;
static uint32_t refreshTimerStart;
static int refreshTimerActive;
static int structSizesShown;
static uint32_t clockSkewMs;

/* The state each op code starts from IDLE; NONE for op codes that start
 * no state. */
static const uint16_t opcodeStates[PPROC_OPCODE_MAX] = {
    PANEL_NONE,
    PPROC_BKGD_STATE_SOURCE_NEW,
    PPROC_BKGD_STATE_DEST_NEW,
    PANEL_NONE,
    PPROC_BKGD_STATE_AUDIO_SHUFFLE_LEVEL_NEW,
    PPROC_BKGD_STATE_AUDIO_SHUFFLE_SRC_NEW,
    PPROC_BKGD_STATE_AUDIO_SHUFFLE_LVLSEL_NEW,
    PPROC_BKGD_STATE_DEST_PRESET_NEW,
    PPROC_BKGD_STATE_LEVEL_NEW,
    PANEL_NONE,
    PANEL_NONE,
    PANEL_NONE,
    PANEL_NONE,
    PPROC_BKGD_STATE_SYSTEM_STATUS_NEW,
    PANEL_NONE,
    PPROC_BKGD_STATE_SELECT_MENU_SOURCE_NEW,
    PPROC_BKGD_STATE_SELECT_MENU_DESTINATION_NEW,
    PPROC_BKGD_STATE_BY_GROUP_SELECT_DEST_NEW,
    PPROC_BKGD_STATE_BY_GROUP_SELECT_SRC_NEW,
    PPROC_BKGD_STATE_LOCK_PROTECT_NEW,
    PPROC_BKGD_STATE_BY_CATEGORY_SELECT_DEST_NEW,
    PPROC_BKGD_STATE_BY_CATEGORY_SELECT_SRC_NEW,
    PPROC_BKGD_STATE_SRC_DEST_COMBO_NEW,
    PPROC_BKGD_STATE_PANEL_LOCK_NEW,
    PPROC_BKGD_STATE_SYSTEM_SALVO_NEW,
    PPROC_BKGD_STATE_NETWORK_CONFIG_NEW,
    PPROC_BKGD_STATE_DESTINATION_MISC_NEW,
    PPROC_BKGD_STATE_LEVEL_BPS_NEW,
};

/* ---- helpers of the engine's files ---- */

uint32_t PanelClockMs(void)
{
    uint32_t now = 0;
    GetCurrentMicroseconds(CLOCK_OP_MILLISECONDS, &now);
    /* The modulo folds the skewed time back below CLOCK_WRAP_24, so it wraps just as the clock
       does and ElapsedTime24 can work on it. */
    return (now + clockSkewMs) % CLOCK_WRAP_24;
}

void PANEL_ClockSkewAdd(uint32_t milliseconds)
{
    /* Skews add up over calls and are kept reduced, so repeated calls cannot make the sum grow
       without bound. */
    clockSkewMs = (clockSkewMs + milliseconds) % CLOCK_WRAP_24;
}

uint32_t PanelClockMsSince(uint32_t earlier)
{
    return ElapsedTime24(PanelClockMs(), earlier);
}

/* The format must use exactly one unsigned argument. Longer texts are cut to 63 characters, and
   the local buffer is enough because the restart function prints the text at once and keeps no
   pointer to it. */
void PanelRestartWithBits(const char* format, unsigned bits)
{
    char text[PANEL_RESTART_TEXT_SIZE];
    snprintf(text, sizeof text, format, bits);
    PANEL_RestartTheWholeThing(text, bits, 0);
}

static void PanelStageTime(uint32_t* timers, int which)
{
    GetCurrentMicroseconds(CLOCK_OP_MICROSECONDS, &timers[which]);
}

/* ---- start, restart and shutdown ---- */

int PANELInit(uint16_t buttonCount)
{
    /* Drops keys that were queued before the restart, as they refer to menus about to be replaced. */
    memset(&buttonQ, 0, sizeof buttonQ);
    PnlDataManagerDataInit();
    PANEL_PanelDataInit(&panelData, buttonCount);
    PANEL_SaveDataInit();
    /* Resets the machine and empties the message queue, then also runs one background step
       straight away. */
    PANEL_BackgroundProcess(1);
    PANEL_PanelMenuLoadByIndex(&panelData, 0);
    /* PANEL_TIMER_INIT stamps the time but leaves the refresh timer stopped. */
    PANEL_TimerProcess(PANEL_TIMER_INIT);
    PANEL_MenuTimeout(MENU_TIMEOUT_INIT);
    DisplayStructSizes();
    /* Cleared last, so a restart asked for by one of the steps above is covered by this run and
       does not cause another. */
    PANELRestartFlag = 0;
    return 0;
}

int PANELShutdown(void)
{
    PnlDataManagerDataShutdown();
    PANEL_PanelDataShutdown();
    return 0;
}

/* Only raises the flag. The current pass carries on with the present data, and PANELInit runs when
   PANELProcess is next entered. */
void PANEL_RestartTheWholeThing(const char* text, uint32_t value1, uint32_t value2)
{
    printf("PNL_Restart [%s] d1 %4x d2%4x\n", text, value1, value2);
    PANELRestartFlag = 1;
}

/* ---- the pass ---- */

static void PanelKeyStage(void)
{
    /* At most one key is handled per pass, so the background step gets its turn between two keys. */
    PANEL_BUTTON_COMMAND_STRUCT event;
    if (!PANELButtonDeQue(&event))
        return;
    int result = PANELProcessKeypress(&panelData, &event);
    if (result < 0)
        printf("ProcKyPrs returned err %d\n", result);
    /* Only a press moves the active panel, so a release cannot move it back; the navigation panel
       never becomes active this way. */
    if (event.Lstate == PANEL_KEY_PRESS && event.Lpanel != PANEL_NAV_PANEL)
        PanelLpanelActiveUpdate(event.Lpanel);
    /* Any dequeued event restarts the menu timeout, releases and refused keys included. */
    PANEL_MenuTimeout(MENU_TIMEOUT_RESTART);
}

int PANELProcess(void)
{
    if (PANELRestartFlag)
    {
        printf("#############\n#############\n#############\n  PANEL RESTART !!!!!!!!!!!!!\n");
        printf("#############\n");
        /* The button count is passed by value, so it outlives the reset of panelData inside
           PANELInit. */
        PANELInit(panelData.activeButtonsPhysical);
    }
    PanelStageTime(mainProcTimerStart, PROCPANEL_TIMERS_KEYPRESS);
    /* Keys come before the background step, so a message queued by a key handler can be picked up
       in the same pass. */
    PanelKeyStage();
    PanelStageTime(mainProcTimerStop, PROCPANEL_TIMERS_KEYPRESS);
    PanelStageTime(mainProcTimerStart, PROCPANEL_TIMERS_BACKGRND);
    int result = PANEL_BackgroundProcess(0);
    PanelStageTime(mainProcTimerStop, PROCPANEL_TIMERS_BACKGRND);
    PanelStageTime(mainProcTimerStart, PROCPANEL_TIMERS_RTR_CHNG);
    if (ROUTER_ChangedTestAll())
        PANEL_LogicalPanelUpdate(PANEL_ALL_PANELS);
    PanelStageTime(mainProcTimerStop, PROCPANEL_TIMERS_RTR_CHNG);
    PANEL_TimerProcess(PANEL_TIMER_CHECK);
    PanelStageTime(mainProcTimerStart, PROCPANEL_TIMERS_STATUS);
    PANELStatus();
    PanelStageTime(mainProcTimerStop, PROCPANEL_TIMERS_STATUS);
    /* Cleared only after PANELStatus, so the change marks can still be read while the status stage
       runs. */
    ROUTER_ChangedClearAll();
    PANEL_MenuTimeout(MENU_TIMEOUT_CHECK);
    PANEL_AutoHomeProcessor(1, -1, -1, -1);
    /* The result tells only whether the background machine worked; a handled key or a redraw does
       not show in it. */
    return result;
}

/* A loaded menu is drawn in the pass after the one that loaded it: the
 * first pass only turns the panel's "go to" state into an update request. */
static int PanelRedrawPending(void)
{
    for (uint16_t p = 0; p < PANEL_LPANEL_MAX; p++)
    {
        const PANEL_LOGICAL_PANEL_DATA* panel = &panelData.panels[p];
        /* One bit per panel in a 32-bit mask, so PANEL_LPANEL_MAX must not exceed 32. */
        int updateRequested = (panelData.panelUpdateBits & (1u << p)) != 0;
        switch (panel->state)
        {
        case PANEL_STATE_ACTIVE:
        case PANEL_STATE_BACKGROUND:
            /* In these two states a panel is drawn only on request, so its update bit decides. The
               states below count as pending by themselves, and in any other state a set bit is
               ignored. */
            if (updateRequested)
                return 1;
            break;
        case PANEL_STATE_ACTIVE_GOTO:
        case PANEL_STATE_BACKGROUND_GOTO:
        case PANEL_STATE_DO_STATUS:
            return 1;
        default:
            break;
        }
    }
    return 0;
}

/* Counts queued keys, queued messages and redraws. A running refresh timer, the menu timeout and
   router changes are not counted, so 0 does not mean that passes can stop. */
int PANELWorkPending(void)
{
    return buttonQ.idxHead != buttonQ.idxTail || backGrndMsgQ.idxHead != backGrndMsgQ.idxTail || PanelRedrawPending();
}

/* ---- the key-press queue ---- */

int PANELButtonQue(uint16_t logicalPanel, uint16_t logicalButton, uint16_t state, uint16_t physicalKey,
                   uint16_t attributes)
{
    PANEL_BUTTON_COMMAND_STRUCT* slot = &buttonQ.que[buttonQ.idxTail];
    slot->Lpanel = logicalPanel;
    slot->Lbutton = logicalButton;
    slot->Lstate = state;
    slot->Pbutton = physicalKey;
    slot->attributes = attributes;
    buttonQ.idxTail = (int16_t)((buttonQ.idxTail + 1) % PANEL_QUEUE_SIZE);
    /* After the write, equal indexes mean full, not empty, so the head moves on and the oldest key
       is lost. With a size of 4, keys A to D fill slots 0 to 3, the tail wraps to 0, the head goes
       to 1 and B, C and D remain. */
    if (buttonQ.idxTail == buttonQ.idxHead)
    {
        puts("BPQ() buffer full, dumping earliest");
        buttonQ.idxHead = (int16_t)((buttonQ.idxHead + 1) % PANEL_QUEUE_SIZE);
    }
    return 0;
}

/* Returns 1 with the oldest event copied out, or 0 with the caller's event untouched. */
int PANELButtonDeQue(PANEL_BUTTON_COMMAND_STRUCT* event)
{
    if (buttonQ.idxHead == buttonQ.idxTail)
        return 0;
    *event = buttonQ.que[buttonQ.idxHead];
    buttonQ.idxHead = (int16_t)((buttonQ.idxHead + 1) % PANEL_QUEUE_SIZE);
    return 1;
}

/* Returns 0 when the key was accepted, -1 for a panel out of range, -2 for a disabled panel or one
   without a menu, and -3 for a button out of range. The order matters, as each check guards the
   access that follows it. */
int PANELProcessKeypress(PANEL_DATA_STRUCT* data, const PANEL_BUTTON_COMMAND_STRUCT* event)
{
    if (event->Lpanel >= PANEL_LPANEL_MAX)
        return -1;
    PANEL_LOGICAL_PANEL_DATA* panel = &data->panels[event->Lpanel];
    if (panel->state == PANEL_STATE_DISABLED || panel->menuArrayPtr == NULL)
        return -2;
    if (event->Lbutton >= panel->activeButtons || event->Lbutton >= PANEL_BUTTON_MAX)
        return -3;
    PANEL_LOGICAL_MENU_BUTTON_DATA* button = &panel->menuArrayPtr[event->Lbutton];
    if (event->Lstate == PANEL_KEY_PRESS)
        button->msecPressLast = PanelClockMs();
    /* Using a button makes its region the active one, and all panels are redrawn to show it. This
       comes before the command runs, so the handler already sees the new region. */
    if (button->region != panel->activeRegion && button->region < PANEL_REGION_MAX)
    {
        panel->activeRegion = button->region;
        PANEL_LogicalPanelUpdate(PANEL_ALL_PANELS);
    }
    /* A partition key has stamped its press time and may have switched the region by now, but its
       command function is not called. */
    if (event->attributes == PANEL_ATTRIBUTE_PARTITION)
    {
        puts("SET PARTITION COMMAND PROCESSED");
        return 0;
    }
    if (button->functionCommand != NULL)
        button->functionCommand(panel, event->Lbutton, event->Lstate);
    return 0;
}

/* ---- the refresh timer ---- */

int PANEL_TimerProcess(int operation)
{
    switch (operation)
    {
    case PANEL_TIMER_INIT:
    case PANEL_TIMER_START:
        refreshTimerStart = PanelClockMs();
        /* Both operations stamp the time, but only PANEL_TIMER_START arms the timer; an init while
           it runs cancels it. */
        refreshTimerActive = operation == PANEL_TIMER_START;
        return 0;
    case PANEL_TIMER_CHECK:
        /* The timer fires once and disarms itself. Started at 1000, it returns 0 at 3499 and fires
           at 3500. */
        if (refreshTimerActive && PanelClockMsSince(refreshTimerStart) >= PANEL_REFRESH_MS)
        {
            refreshTimerActive = 0;
            PANEL_LogicalPanelUpdate(PANEL_ALL_PANELS);
            return 1;
        }
        return 0;
    default:
        return -1;
    }
}

/* ---- the background message queue ---- */

void PANEL_BackgroundMsgInit(PANEL_BACKGROUND_MSG_STRUCT* message, PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button,
                             uint16_t state)
{
    message->pnlPtr = panel;
    /* The button pointer stays NULL without a panel, without a menu or for an index out of range,
       so a reader of the message must test it. The op code is not set here and is left to the
       caller. */
    message->btnPtr = (panel != NULL && panel->menuArrayPtr != NULL && button < PANEL_BUTTON_MAX)
                          ? &panel->menuArrayPtr[button]
                          : NULL;
    message->state = state;
}

int PANEL_BackgroundQMsgGen(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state, uint16_t opCode)
{
    PANEL_BACKGROUND_MSG_STRUCT message;
    PANEL_BackgroundMsgInit(&message, panel, button, state);
    message.opCode = opCode;
    /* The queue copies the message, so the local one may go out of scope. The panel and button
       pointers inside it must still be valid when the message is dequeued. */
    PANEL_BackgroundProcMessageQue(&message);
    return 0;
}

int PANEL_BackgroundQSrcBtn(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    return PANEL_BackgroundQMsgGen(panel, button, state, PPROC_OPCODE_SOURCE_BUTTON);
}

int PANEL_BackgroundQDestBtn(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    return PANEL_BackgroundQMsgGen(panel, button, state, PPROC_OPCODE_DESTINATION_BUTTON);
}

int PANEL_BackgroundProcMessageQue(const PANEL_BACKGROUND_MSG_STRUCT* message)
{
    backGrndMsgQ.que[backGrndMsgQ.idxTail] = *message;
    backGrndMsgQ.idxTail = (int16_t)((backGrndMsgQ.idxTail + 1) % PANEL_QUEUE_SIZE);
    if (backGrndMsgQ.idxTail == backGrndMsgQ.idxHead)
    {
        puts("BPQ() buffer full, dumping earliest");
        backGrndMsgQ.idxHead = (int16_t)((backGrndMsgQ.idxHead + 1) % PANEL_QUEUE_SIZE);
    }
    return 0;
}

int PANEL_BackgroundProcMessageDeQue(PANEL_BACKGROUND_MSG_STRUCT* message)
{
    if (backGrndMsgQ.idxHead == backGrndMsgQ.idxTail)
        return 0;
    *message = backGrndMsgQ.que[backGrndMsgQ.idxHead];
    backGrndMsgQ.idxHead = (int16_t)((backGrndMsgQ.idxHead + 1) % PANEL_QUEUE_SIZE);
    return 1;
}

int PANEL_BackgroundProcMessageQueInsert(const PANEL_BACKGROUND_MSG_STRUCT* message)
{
    /* Puts the message in front of the others, so it is the next one dequeued. Adding the size
       before taking 1 away keeps the index from going negative: with a size of 4, head 0 becomes
       3. */
    backGrndMsgQ.idxHead = (int16_t)((backGrndMsgQ.idxHead + PANEL_QUEUE_SIZE - 1) % PANEL_QUEUE_SIZE);
    backGrndMsgQ.que[backGrndMsgQ.idxHead] = *message;
    if (backGrndMsgQ.idxHead == backGrndMsgQ.idxTail)
    {
        puts("BPQIns() buffer full, dumping latest");
        /* Here the newest waiting message is given up, not the oldest, because dropping at the
           head would lose the one just inserted. */
        backGrndMsgQ.idxTail = (int16_t)((backGrndMsgQ.idxTail + PANEL_QUEUE_SIZE - 1) % PANEL_QUEUE_SIZE);
    }
    return 0;
}

/* ---- the background step ---- */

static void PanelBackgroundRestart(PPROC_CONTROL_DATA_STRUCT* controls)
{
    memset(controls, 0, sizeof *controls);
    /* Set after the memset, which would leave 0 here and in the two active fields instead of the
       intended starting values. */
    controls->state = PPROC_BKGD_STATE_INIT;
    controls->stateLast = PPROC_BKGD_STATE_IDLE;
    controls->returnVal = 1;
    controls->activeSourceBKGrnd = PANEL_NONE;
    controls->activeDestinationBKGrnd = PANEL_NONE;
    memset(&backGrndMsgQ, 0, sizeof backGrndMsgQ);
}

int PANEL_BackgroundProcess(int restart)
{
    PPROC_CONTROL_DATA_STRUCT* controls = &PPBGDControls;
    if (restart)
        PanelBackgroundRestart(controls);
    /* An empty queue leaves cmd as it was, so without this the previous command would be seen
       again. The panel and button pointers of the last message do stay in cmd. */
    controls->cmd.opCode = PPROC_OPCODE_NONE;
    controls->newCommand = 0;
    controls->doStage2 = 0;
    if (PANEL_BackgroundProcMessageDeQue(&controls->cmd))
        PANEL_BackgroundProcCommand(controls);
    int worked = PANEL_BackgroundProcMachine(controls) != 0;
    /* Runs after the machine, so the current state can react to back or home through newCommand
       before the menu changes. */
    PANEL_BackgroundProcCommandStage2(controls);
    if (controls->updateRegionControls)
    {
        /* Cleared before the call, so a request raised during the update is kept for the next
           step. */
        controls->updateRegionControls = 0;
        PANEL_NavPanelUpdateButtons(PANEL_ALL_PANELS);
    }
    return worked;
}

static void PanelCommandClear(PANEL_LOGICAL_PANEL_DATA* panel)
{
    uint16_t source = 0;
    uint16_t type = 0;
    uint32_t levels = 0;
    PANEL_TakeManager(TMOP_PST_CLEAR, panel, 0, 0, 0, 0);
    PANEL_LogicalPanelUpdate(PANEL_ALL_PANELS);
    PnlDataManagerDestListRemoveAllByUniQID(panel->uniQID);
    /* Operation 2 puts the active destination back in the list just emptied, but only in ganged
       mode. */
    PANEL_DestinationGangedProcess(2, panel->uniQID, panel->activeDestination);
    /* Clearing works in two steps: while a take is stored for the active destination only that one
       is dropped, and when none is found all takes of this uniQID go. */
    if (PnlDataManagerPresetTakeGet(panel->uniQID, &source, panel->activeDestination, &levels, &type) < 0)
    {
        puts("Clear all dests");
        PnlDataManagerPresetTakeClearAllByUniQID(panel->uniQID);
    }
    else
    {
        puts("Clear 1 dest");
        PnlDataManagerPresetTakeClear(panel->uniQID, 0, panel->activeDestination, 0);
    }
    PnlBgrndAudioShuffleTakeControl(3, 0);
}

static void PanelCommandTake(PANEL_LOGICAL_PANEL_DATA* panel)
{
    PANEL_LogicalPanelPresetTakeExecute(panel);
    /* The result of the call above is not looked at, so the level choice is reset even when
       nothing was sent. */
    panel->activeLevelBits_PendingTakes = 0;
    panel->activeLevelBits_CurrentSet = 0;
    PnlBgrndAudioShuffleTakeControl(2, 0);
    PANEL_LogicalPanelUpdate(PANEL_ALL_PANELS);
}

int PANEL_BackgroundProcCommand(PPROC_CONTROL_DATA_STRUCT* controls)
{
    uint16_t opCode = controls->cmd.opCode;
    PANEL_LOGICAL_PANEL_DATA* panel = controls->cmd.pnlPtr;
    controls->newCommand = 0;
    /* The table is indexed by op code, so its order must follow the op code values; an entry left
       out at the end would read as 0, not PANEL_NONE. The range check has to come first. */
    if (opCode < PPROC_OPCODE_MAX && opcodeStates[opCode] != PANEL_NONE)
    {
        /* A busy machine keeps its state and learns of the command only through newCommand and
           cmd, so the running processor decides what to do with it. */
        if (controls->state == PPROC_BKGD_STATE_IDLE)
            controls->state = opcodeStates[opCode];
        controls->newCommand = 1;
        return 0;
    }
    switch (opCode)
    {
    case PPROC_OPCODE_PAGE_INFO:
        controls->updateRegionControls = 1;
        break;
    case PPROC_OPCODE_ALL_PANELS_UPDATE:
        PANEL_LogicalPanelUpdate(PANEL_ALL_PANELS);
        break;
    case PPROC_OPCODE_NAVKEY_BACK:
    case PPROC_OPCODE_NAVKEY_HOME:
        /* Back and home are only noted here; the menu itself moves in stage 2. */
        controls->doStage2 = 1;
        controls->newCommand = 1;
        PnlBgrndAudioShuffleTakeControl(3, 1);
        break;
    case PPROC_OPCODE_NAVKEY_CLEAR:
        if (panel != NULL)
            PanelCommandClear(panel);
        break;
    case PPROC_OPCODE_NAVKEY_TAKE:
        if (panel != NULL)
            PanelCommandTake(panel);
        break;
    default:
        break;
    }
    return 0;
}

int PANEL_BackgroundProcCommandStage2(PPROC_CONTROL_DATA_STRUCT* controls)
{
    if (controls->doStage2 == 1)
    {
        if (controls->cmd.opCode == PPROC_OPCODE_NAVKEY_BACK)
        {
            PnlBgrndNetworkConfigurationCheckReset();
            PANEL_MenuOperationBack(0, -1);
        }
        else if (controls->cmd.opCode == PPROC_OPCODE_NAVKEY_HOME)
        {
            PANEL_MenuOperationHome(0);
        }
    }
    /* Cleared whatever the op code was, so one key press moves the menu once. */
    controls->doStage2 = 0;
    return 0;
}

/* Leaves stateLast alone; a caller that needs it changed uses PANEL_BackgroundChangeStateLast as
   well. */
void PANEL_BackgroundChangeState(PPROC_CONTROL_DATA_STRUCT* controls, uint16_t state)
{
    controls->state = state;
}

void PANEL_BackgroundChangeStateLast(PPROC_CONTROL_DATA_STRUCT* controls, uint16_t state)
{
    controls->stateLast = state;
}

void PANEL_BackgroundProcForceUpdate(int reason)
{
    (void)reason;
    /* Nothing is redrawn here: the navigation buttons are updated at the end of the running or
       next background step. */
    PPBGDControls.updateRegionControls = 1;
}

int PANEL_BackgroundQActiveSrcDest(int which, uint16_t* value)
{
    if (which == 0)
        *value = PPBGDControls.activeSourceBKGrnd;
    else if (which == 1)
        *value = PPBGDControls.activeDestinationBKGrnd;
    else
        return -1;
    return 0;
}

void PANEL_BackgroundCleanup(int operation, uint16_t uniQID)
{
    (void)operation;
    PnlDataManagerPresetTakeClearAllByUniQID(uniQID);
    PnlDataManagerDestListRemoveAllByUniQID(uniQID);
}

/* ---- takes ---- */

int PANEL_TakeManager(int operation, PANEL_LOGICAL_PANEL_DATA* panel, uint32_t value, uint32_t unused1,
                      uint32_t unused2, uint32_t unused3)
{
    (void)unused1;
    (void)unused2;
    (void)unused3;
    switch (operation)
    {
    case TMOP_SRC_SELECT_ON:
        panel->activeSourcePressed = (uint16_t)value;
        break;
    case TMOP_SRC_SELECT_OFF:
        panel->activeSourcePressed = PANEL_NONE;
        /* The press only recorded the source; the take happens on release. The last argument 0
           asks for all enabled levels. With any other destination type the release just forgets
           the source. */
        if (panel->activeDestinationType == PANEL_DEST_BY_BUTTON)
        {
            PANEL_SendTake(panel, panel->activeDestination, (uint16_t)value, 0);
        }
        else if (panel->activeDestinationType == PANEL_DEST_BY_PRESET)
        {
            /* The pending levels count only once a level has been chosen; otherwise 0 is stored,
               which PANEL_SendTake reads as all enabled levels. */
            uint32_t levels = panel->activeLevelBits_CurrentSet != 0 ? panel->activeLevelBits_PendingTakes : 0;
            /* Clearing before adding makes the new take replace one already stored for this
               destination. */
            PnlDataManagerPresetTakeClear(panel->uniQID, (uint16_t)value, panel->activeDestination, levels);
            PnlDataManagerPresetTakeAdd(panel->uniQID, (uint16_t)value, panel->activeDestination, levels, 0);
            PANEL_LogicalPanelUpdate(PANEL_ALL_PANELS);
        }
        break;
    case TMOP_PST_CLEAR:
        panel->activeLevelBits_PendingTakes = 0;
        panel->activeLevelBits_CurrentSet = 0;
        break;
    case TMOP_PST_LEVEL_OFF:
    {
        /* Shifting by 32 or more is undefined in C, so such a level gives an empty bit and leaves
           both masks unchanged. */
        uint32_t bit = value < 32 ? 1u << value : 0;
        /* Toggles the level and copies its new setting into the pending mask. For level 3 with a
           current set of 0x1 and nothing pending, the set becomes 0x9 and pending 0x8; a second
           call gives 0x1 and 0 again. */
        panel->activeLevelBits_CurrentSet ^= bit;
        panel->activeLevelBits_PendingTakes =
            (panel->activeLevelBits_PendingTakes & ~bit) | (panel->activeLevelBits_CurrentSet & bit);
        PnlDataManagerPresetTakeClear(panel->uniQID, 0, panel->activeDestination, bit);
        break;
    }
    default:
        break;
    }
    return 0;
}

/* Here 0 means allowed, -1 a missing record and 1 a disabled end, the opposite sense to
   PANEL_CheckCommandIsOK, which returns 1 when allowed. */
int PANEL_CheckCommandIsOKSourceDestination(uint16_t destination, uint16_t source)
{
    const MENUDATA_ROUTER_DEVICE_DATA* destinationRecord = MenuDataVARCGetDestinationPtr(destination);
    const MENUDATA_ROUTER_DEVICE_DATA* sourceRecord = MenuDataVARCGetSourcePtr(source);
    if (destinationRecord == NULL || sourceRecord == NULL)
    {
        puts("TAKE REJECTED(1)");
        return -1;
    }
    if (!destinationRecord->enabled || !sourceRecord->enabled)
    {
        puts("TAKE REJECTED(2)");
        return 1;
    }
    return 0;
}

int PANEL_CheckCommandIsOK(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button)
{
    const MENUDATA_ROUTER_DEVICE_DATA* device =
        (panel->menuArrayPtr != NULL && button < PANEL_BUTTON_MAX) ? panel->menuArrayPtr[button].deviceDataPtr : NULL;
    /* Without both records there is nothing to judge: refuse. */
    if (panel->activeDestinationPtr != NULL && device != NULL && panel->activeDestinationPtr->enabled &&
        device->enabled)
    {
        puts("TAKE OK");
        return 1;
    }
    puts("TAKE REJECTED");
    return 0;
}

/* Returns 1 once the take has been handed to the router and 0 when it was refused, either by the
   enable check or by the panel's lock. */
int PANEL_SendTake(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t destination, uint16_t source, uint32_t levels)
{
    if (PANEL_CheckCommandIsOKSourceDestination(destination, source) != 0)
    {
        puts("PANEL_SndTake aborted Src/Dest Not Enabled");
        return 0;
    }
    /* A levels value of 0 means every enabled level; anything else is cut down to the enabled
       ones. With 0x7 enabled, 0 becomes 0x7 and 0x9 becomes 0x1. */
    levels = levels == 0 ? panel->activeLevelBitsEnabled : levels & panel->activeLevelBitsEnabled;
    if (panel->logicalPanelLockState != 0)
    {
        printf("PANEL_SndTake aborted lockState %d\n", panel->logicalPanelLockState);
        return 0;
    }
    ROUTER_SEND_Take(destination, source, levels);
    if (PanelConfig_TestBPSLevelResetMask(PANEL_RESET_MASK_AFTER_TAKE))
    {
        /* With this setting a level choice lasts for one take, after which all levels are enabled
           again and the panels redrawn. */
        panel->activeLevelBitsEnabled = PANEL_LEVELS_ALL;
        PANEL_LogicalPanelUpdate(PANEL_ALL_PANELS);
    }
    return 1;
}

/* For the list operations 2, 3 and 4 the result is 1 for added, 2 for removed and 0 for no change.
   Operation 5 returns the mode itself, so its 1 has another meaning. */
int PANEL_DestinationGangedProcess(int operation, uint16_t uniQID, uint16_t destination)
{
    switch (operation)
    {
    case 0:
        gangedMode = 0;
        PnlDataManagerDestListRemoveAllByUniQID(uniQID);
        return 0;
    case 1:
        gangedMode = 1;
        return 0;
    case 2:
        return gangedMode && PnlDataManagerDestListAdd(uniQID, destination) > 0 ? 1 : 0;
    case 3:
        return gangedMode && PnlDataManagerDestListRemove(uniQID, destination) > 0 ? 2 : 0;
    case 4:
        if (!gangedMode)
            return 0;
        /* Operation 4 toggles: a destination already in the list is removed, any other is added. */
        if (PnlDataManagerDestListFind(uniQID, destination) > 0)
            return PnlDataManagerDestListRemove(uniQID, destination) > 0 ? 2 : 0;
        return PnlDataManagerDestListAdd(uniQID, destination) > 0 ? 1 : 0;
    case 5:
        return gangedMode;
    case 6:
        gangedMode = !gangedMode;
        /* Leaving ganged mode empties the list, as operation 0 does, so old destinations do not
           return when the mode is switched on again. */
        if (!gangedMode)
            PnlDataManagerDestListRemoveAllByUniQID(uniQID);
        return 0;
    default:
        return 0;
    }
}

int PANEL_LogicalPanelPresetTakeExecute(PANEL_LOGICAL_PANEL_DATA* panel)
{
    int index = 0;
    int found;
    for (;;)
    {
        uint16_t source = 0;
        uint16_t destination = 0;
        uint16_t type = 0;
        /* Set anew on each round, because the lookup receives its address and may have overwritten
           it for the previous take. */
        uint32_t levels = panel->activeLevelBitsDestination;
        printf("###DBG TAKE srch idx %d uniQID %d\n", index, panel->uniQID);
        found = PnlDataManagerPresetTakeGetByUniQID(panel->uniQID, &source, &destination, &levels, index, &type);
        if (found < 0)
            break;
        printf("###DBG TAKE res idx %d uniQID %d src %d dest %d lvl %04x type %d\n", found, panel->uniQID, source,
               destination, levels, type);
        printf("###DBG TAKE DOTAKE src %d dest %d lvl %4x\n", source, destination, levels);
        PANEL_SendTake(panel, destination, source, levels);
        /* Goes on behind the entry just found: with takes at 2 and 5, the searches start at 0, 3
           and 6. Entries are not removed during the walk. */
        index = found + 1;
    }
    /* All takes are dropped at the end, including any that PANEL_SendTake refused. */
    PnlDataManagerPresetTakeClearAllByUniQID(panel->uniQID);
    printf("### TKE EXC returned %d\n ", found);
    /* The loop ends only on a negative lookup, so the result is negative even when takes were
       sent. */
    return found;
}

/* ---- debug aids ---- */

int RuntimeDebug(int which)
{
    /* The range test comes first, since shifting by a negative count or by 32 and more is
       undefined. */
    return which >= 0 && which < 32 && (runtimeDebugEnableData & (1u << which)) != 0;
}

void DisplayStructSizes(void)
{
    /* Needs bit 0 of globalOneshots and prints once per program run; structSizesShown is not reset
       by a restart. */
    if (!(globalOneshots & 1u) || structSizesShown)
        return;
    globalOneshots &= ~1u;
    structSizesShown = 1;
    printf("PANEL_DATA_STRUCT %zu\n", sizeof(PANEL_DATA_STRUCT));
    printf("PANEL_LOGICAL_PANEL_DATA %zu\n", sizeof(PANEL_LOGICAL_PANEL_DATA));
    printf("PANEL_LOGICAL_MENU_REGION_DATA %zu\n", sizeof(PANEL_LOGICAL_MENU_REGION_DATA));
    printf("PANEL_LOGICAL_MENU_BUTTON_DATA %zu\n", sizeof(PANEL_LOGICAL_MENU_BUTTON_DATA));
    printf("ACTIVE_MENU_CONTROLS %zu\n", sizeof(ACTIVE_MENU_CONTROLS));
    printf("PPROC_CONTROL_DATA_STRUCT %zu\n", sizeof(PPROC_CONTROL_DATA_STRUCT));
}
