/*
 * Gives callers panel functions that print a PENDING line and return 0 instead of doing their
 * work. Key status functions pass PanelPendingReport a static flag and report once, while key
 * commands and background handlers pass NULL and report on each call. The background handlers also
 * return the state machine to idle and mark its command as dealt with. PANELFUNCTIONCommandNAV is
 * the exception, since it queues some keys for the background machine and reports only the rest.
 */
#include "panelPendingFunctions.h"

#include <stdio.h>

/* Reports a missing function, once when `told` is given. */
static void PanelPendingReport(const char* name, int* told)
{
    /* A null pointer fails the first half of the test, so it is not read and the message is
       printed each time. */
    if (told != NULL && *told)
        return;
    /* The callers' flags are static and start at 0: the first call sets the flag and prints, the
       second returns above. Nothing here clears it, so the message comes once per run of the
       program. */
    if (told != NULL)
        *told = 1;
    printf("PENDING %s does nothing in this firmware\n", name);
}

/* The navigation panel's keys that only hand an operation to the
 * background machine work already; the paging, MORE, soft and RETURN keys
 * do not yet. */
int PANELFUNCTIONCommandNAV(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    /* Indexed by the key's lookup value, so the slots must match the NAVKEY_ numbering.
       PPROC_OPCODE_NONE fills slots 1 and 4, whose keys fall through to the report. */
    static const uint16_t queued[] = { PPROC_OPCODE_NAVKEY_HOME, PPROC_OPCODE_NONE, PPROC_OPCODE_NAVKEY_CLEAR,
                                       PPROC_OPCODE_NAVKEY_BACK, PPROC_OPCODE_NONE, PPROC_OPCODE_NAVKEY_TAKE };
    /* Releases leave here without a message, as do a missing panel, a missing key array and a
       button out of range. */
    if (panel == NULL || panel->menuArrayPtr == NULL || button >= PANEL_BUTTON_MAX || state != 1)
        return 0;
    uint32_t kind = panel->menuArrayPtr[button].dataSourceLookupKey;
    /* The length test must come before the table is read: it has 6 slots, so a kind of 6 or more
       goes to the report. */
    if (kind < sizeof queued / sizeof queued[0] && queued[kind] != PPROC_OPCODE_NONE) {
        /* The remainder keeps the index inside the panel table; an active index equal to
           PANEL_LPANEL_MAX becomes panel 0. The message names this active panel, but carries the
           button and state of the key that was pressed. */
        PANEL_LOGICAL_PANEL_DATA* active = PANEL_LogicalPanelPtrGet(PANEL_LogicalPanelActiveGet() % PANEL_LPANEL_MAX);
        return PANEL_BackgroundQMsgGen(active, button, state, queued[kind]);
    }
    /* No flag is given, so every press of an unsupported key leaves a line of its own. */
    PanelPendingReport("PANELFUNCTIONCommandNAV", NULL);
    return 0;
}

/* The state is not examined, so a call for a release prints just as one for a press does. The
   casts to void mark the parameters as unused on purpose, because the signature has to stay that
   of a key command. */
int PANELFUNCTIONCommandSourceByTreeCreate(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    (void)panel;
    (void)button;
    (void)state;
    PanelPendingReport("PANELFUNCTIONCommandSourceByTreeCreate", NULL);
    return 0;
}

/* Nothing is selected and the panel is left unchanged; the printed name is what tells this call
   apart from the Create command. */
int PANELFUNCTIONCommandSourceByTreeSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    (void)panel;
    (void)button;
    (void)state;
    PanelPendingReport("PANELFUNCTIONCommandSourceByTreeSelect", NULL);
    return 0;
}

/* The result 0 carries no sign that the work was skipped, so the console line is the only trace of
   the call. */
int PANELFUNCTIONCommandDestinationByTreeCreate(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    (void)panel;
    (void)button;
    (void)state;
    PanelPendingReport("PANELFUNCTIONCommandDestinationByTreeCreate", NULL);
    return 0;
}

/* No pointer is followed here, so the call does not depend on a valid panel or button. */
int PANELFUNCTIONCommandDestinationByTreeSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    (void)panel;
    (void)button;
    (void)state;
    PanelPendingReport("PANELFUNCTIONCommandDestinationByTreeSelect", NULL);
    return 0;
}

/* Leaves the panel's activeDestination as it was, so code that reads it afterwards still sees the
   earlier destination. */
int PANELFUNCTIONCommandDestinationActive(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    (void)panel;
    (void)button;
    (void)state;
    PanelPendingReport("PANELFUNCTIONCommandDestinationActive", NULL);
    return 0;
}

/* Changes neither the page of a region nor the panel's activeRegion, and queues nothing for TAKE
   or CLEAR. */
int PANELFUNCTIONCommandMenuEmbeddedNavigation(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state)
{
    (void)panel;
    (void)button;
    (void)state;
    PanelPendingReport("PANELFUNCTIONCommandMenuEmbeddedNavigation", NULL);
    return 0;
}

int PANELFUNCTIONStatusLevel(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    /* Each status function has a flag of its own, so a report from one does not silence another.
       Without the flag, each redraw of a key would add a line to the console. */
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusLevel", &told);
    return 0;
}

/* The flag stands for the function and not for a key: after a call for button 0 has printed, a
   call for button 1 stays quiet. */
int PANELFUNCTIONStatusNAV(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusNAV", &told);
    return 0;
}

/* Draws nothing, so the key keeps whatever text and color it had before the call. */
int PANELFUNCTIONStatusSource(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusSource", &told);
    return 0;
}

int PANELFUNCTIONStatusDestination(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusDestination", &told);
    return 0;
}

/* The panel number is ignored like the other arguments, so the first call from any panel uses up
   the single message. */
int PANELFUNCTIONStatusPreset(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusPreset", &told);
    return 0;
}

int PANELFUNCTIONStatusSourceByTreeCreate(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusSourceByTreeCreate", &told);
    return 0;
}

/* Its flag is separate from that of the Create status above, so a menu using both kinds of key
   gives two lines, one for each name. */
int PANELFUNCTIONStatusSourceByTreeSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusSourceByTreeSelect", &told);
    return 0;
}

int PANELFUNCTIONStatusDestinationByTreeCreate(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusDestinationByTreeCreate", &told);
    return 0;
}

int PANELFUNCTIONStatusDestinationByTreeSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusDestinationByTreeSelect", &told);
    return 0;
}

/* The name is passed as a plain string, so it has to be changed by hand together with the
   function's name or the console will point to the wrong place. */
int PANELFUNCTIONStatusDestinationSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusDestinationSoft", &told);
    return 0;
}

int PANELFUNCTIONStatusSourceSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusSourceSoft", &told);
    return 0;
}

/* No group is looked up and no text field of the key is written. */
int PANELFUNCTIONStatusGroupNameSourceSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusGroupNameSourceSoft", &told);
    return 0;
}

int PANELFUNCTIONStatusDestinationByGroupNameSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusDestinationByGroupNameSelect", &told);
    return 0;
}

int PANELFUNCTIONStatusSourceByCategorySelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusSourceByCategorySelect", &told);
    return 0;
}

int PANELFUNCTIONStatusDestinationByCategorySelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusDestinationByCategorySelect", &told);
    return 0;
}

/* The key's updateState is not touched, so a first draw that depends on it being 0 is still due
   after this call. */
int PANELFUNCTIONStatusSourceSelectMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusSourceSelectMenu", &told);
    return 0;
}

int PANELFUNCTIONStatusDestinationSelectMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusDestinationSelectMenu", &told);
    return 0;
}

int PANELFUNCTIONStatusDestinationActive(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusDestinationActive", &told);
    return 0;
}

/* Lock state is neither read nor shown, so nothing on the key tells a locked destination from a
   free one through this call. */
int PANELFUNCTIONStatusLockProtect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusLockProtect", &told);
    return 0;
}

int PANELFUNCTIONStatusSourceDestinationCombo(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusSourceDestinationCombo", &told);
    return 0;
}

/* The page number of a PAGE UP key is not refreshed here, and TAKE and CLEAR do not follow the
   take state. */
int PANELFUNCTIONStatusMenuEmbeddedNavigation(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusMenuEmbeddedNavigation", &told);
    return 0;
}

int PANELFUNCTIONStatusSourceDestinationComboNoDestDisplay(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusSourceDestinationComboNoDestDisplay", &told);
    return 0;
}

int PANELFUNCTIONStatusNetworkConfiguration(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusNetworkConfiguration", &told);
    return 0;
}

int PANELFUNCTIONStatusDestinationTop(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusDestinationTop", &told);
    return 0;
}

int PANELFUNCTIONStatusRouterLevelBPS(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PANELFUNCTIONStatusRouterLevelBPS", &told);
    return 0;
}

/* Takes panel, button and panel number like the other key status functions, in spite of a name
   that begins like those of the background handlers, and so it reports once. */
int PnlBgrndAudioShuffleLevelStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PnlBgrndAudioShuffleLevelStatus", &told);
    return 0;
}

int PnlBgrndAudioShuffleSourceStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PnlBgrndAudioShuffleSourceStatus", &told);
    return 0;
}

/* Not to be confused with PnlBgrndSystemStatus below, which takes the machine's control data and
   changes it; this one has no side effect beyond its message. */
int PnlBgrndSystemStatusStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PnlBgrndSystemStatusStatus", &told);
    return 0;
}

int PnlBgrndAudioShuffleRouterLevelSelectStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber)
{
    static int told;
    (void)panel;
    (void)button;
    (void)panelNumber;
    PanelPendingReport("PnlBgrndAudioShuffleRouterLevelSelectStatus", &told);
    return 0;
}

/* Pattern for the background handlers below: they finish in a single call by going to idle. The
   control data is written without a test, so the caller must pass a valid pointer. */
int16_t PnlBgrndAudioShuffle(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("PnlBgrndAudioShuffle", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    /* Cleared so that the command just reported is not left marked as new. */
    controls->newCommand = 0;
    /* Raised even though no operation ran, so whoever reads this flag still sees a request for the
       region controls. */
    controls->updateRegionControls = 1;
    return 0;
}

int16_t PnlBgrndDestinationPreset(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("PnlBgrndDestinationPreset", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    controls->newCommand = 0;
    controls->updateRegionControls = 1;
    return 0;
}

/* The report comes before the change of state, so its line precedes anything
   PANEL_BackgroundChangeState may print. */
int16_t PnlBgrndRouterLevels(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("PnlBgrndRouterLevels", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    controls->newCommand = 0;
    controls->updateRegionControls = 1;
    return 0;
}

int16_t PnlBgrndSystemStatus(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("PnlBgrndSystemStatus", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    controls->newCommand = 0;
    controls->updateRegionControls = 1;
    return 0;
}

/* No selection menu is loaded; the request ends here with the machine idle. */
int16_t PnlBgrndSelectMenuSource(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("PnlBgrndSelectMenuSource", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    controls->newCommand = 0;
    controls->updateRegionControls = 1;
    return 0;
}

int16_t PnlBgrndSelectMenuDestination(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("PnlBgrndSelectMenuDestination", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    controls->newCommand = 0;
    controls->updateRegionControls = 1;
    return 0;
}

/* Handles its request exactly like the source version below, so only the printed name shows which
   of the two was asked for. */
int16_t PnlBgrndByGroupSelectDestination(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("PnlBgrndByGroupSelectDestination", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    controls->newCommand = 0;
    controls->updateRegionControls = 1;
    return 0;
}

int16_t PnlBgrndByGroupSelectSource(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("PnlBgrndByGroupSelectSource", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    controls->newCommand = 0;
    controls->updateRegionControls = 1;
    return 0;
}

/* Sets no lock or protect state itself; only the machine's control data changes. */
int16_t PnlBgrndLockProtect(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("PnlBgrndLockProtect", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    controls->newCommand = 0;
    controls->updateRegionControls = 1;
    return 0;
}

int16_t ByCategorySelectDestinationPnlBgrnd(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("ByCategorySelectDestinationPnlBgrnd", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    controls->newCommand = 0;
    controls->updateRegionControls = 1;
    return 0;
}

/* Whatever state the machine was in when it called, idle is requested without looking at it first. */
int16_t ByCategorySelectSourcePnlBgrnd(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("ByCategorySelectSourcePnlBgrnd", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    controls->newCommand = 0;
    controls->updateRegionControls = 1;
    return 0;
}

int16_t PnlBgrndSourceDestinationCombo(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("PnlBgrndSourceDestinationCombo", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    controls->newCommand = 0;
    controls->updateRegionControls = 1;
    return 0;
}

/* The logicalPanelLockState field is not written here, so a lock request only produces the message
   and the return to idle. */
int16_t PnlBgrndPanelLock(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("PnlBgrndPanelLock", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    controls->newCommand = 0;
    controls->updateRegionControls = 1;
    return 0;
}

int16_t PnlBgrndSystemSalvo(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("PnlBgrndSystemSalvo", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    controls->newCommand = 0;
    controls->updateRegionControls = 1;
    return 0;
}

/* Unlike the reset check further down, this has no flag and prints again each time the operation
   is requested. */
int16_t PnlBgrndNetworkConfiguration(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("PnlBgrndNetworkConfiguration", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    controls->newCommand = 0;
    controls->updateRegionControls = 1;
    return 0;
}

int16_t PnlBgrndDestinationMisc(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("PnlBgrndDestinationMisc", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    controls->newCommand = 0;
    controls->updateRegionControls = 1;
    return 0;
}

/* The 0 returned is the same for every call, so a caller learns of the skipped work through the
   control data and the console only. */
int16_t PnlBgrndRouterLevelBPS(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PanelPendingReport("PnlBgrndRouterLevelBPS", NULL);
    PANEL_BackgroundChangeState(controls, PPROC_BKGD_STATE_IDLE);
    controls->newCommand = 0;
    controls->updateRegionControls = 1;
    return 0;
}

/* Answers 0 to every operation, whether it asks or sets. NavTakeLook compares the answer with 1,
   so with this function no audio shuffle take counts as waiting and TAKE and CLEAR depend on the
   other conditions. The flag matters because that question can come with each redraw of those
   keys. */
int PnlBgrndAudioShuffleTakeControl(int operation, int value)
{
    static int told;
    (void)operation;
    (void)value;
    PanelPendingReport("PnlBgrndAudioShuffleTakeControl", &told);
    return 0;
}

/* Reports on each call, as it has no flag, and prepares no data for later calls. */
int PnlBgrndNetworkConfigurationInit(void)
{
    PanelPendingReport("PnlBgrndNetworkConfigurationInit", NULL);
    return 0;
}

/* The steady 0 can be polled freely: only the first call prints. */
int PnlBgrndNetworkConfigurationCheckReset(void)
{
    static int told;
    PanelPendingReport("PnlBgrndNetworkConfigurationCheckReset", &told);
    return 0;
}

/* The level is dropped and not stored, so a later status draw cannot find it. The flag covers all
   panels and levels together. */
int PnlBgrndRouterLevelBPSactiveLevelToStatusSet(PANEL_LOGICAL_PANEL_DATA* panel, int level)
{
    static int told;
    (void)panel;
    (void)level;
    PanelPendingReport("PnlBgrndRouterLevelBPSactiveLevelToStatusSet", &told);
    return 0;
}
