/*
 * Declares, with C linkage, three families of panel functions told apart by signature, plus a few
 * helpers that are called directly. Command functions receive a button and its key state, status
 * functions a button and a panel number, and processors the control block of the background
 * machine. The engine's pass reaches a command function through the button's functionCommand
 * pointer, while the machine's state decides what the background step works on. The signatures are
 * therefore the contract: a prototype changed here must still match the way it is called.
 */
#ifndef PANEL_PENDING_FUNCTIONS_H
#define PANEL_PENDING_FUNCTIONS_H

/* Button handlers and background processors that this firmware does not
 * have yet: each keeps its place in the function tables and the command
 * machine, does nothing and says so on the console. A processor hands the
 * machine back idle so that other keys keep working. */

#include "panel.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The parameters match the call in PANELProcessKeypress, which passes the panel, the logical
   button index and the event's Lstate. That call ignores the returned int, so an error has to be
   reported inside the function itself. */
int PANELFUNCTIONCommandNAV(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
int PANELFUNCTIONCommandSourceByTreeCreate(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
int PANELFUNCTIONCommandSourceByTreeSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
int PANELFUNCTIONCommandDestinationByTreeCreate(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
int PANELFUNCTIONCommandDestinationByTreeSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
int PANELFUNCTIONCommandDestinationActive(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);
int PANELFUNCTIONCommandMenuEmbeddedNavigation(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t state);

/* The types are the same as for the command functions, but the third argument is a panel number
   instead of a key state. The compiler therefore cannot tell the two families apart if one is put
   in the other's place. */
int PANELFUNCTIONStatusLevel(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusNAV(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusSource(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusDestination(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusPreset(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusSourceByTreeCreate(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusSourceByTreeSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusDestinationByTreeCreate(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusDestinationByTreeSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusDestinationSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusSourceSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusGroupNameSourceSoft(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusDestinationByGroupNameSelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusSourceByCategorySelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusDestinationByCategorySelect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusSourceSelectMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusDestinationSelectMenu(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusDestinationActive(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusLockProtect(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusSourceDestinationCombo(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusMenuEmbeddedNavigation(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusSourceDestinationComboNoDestDisplay(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusNetworkConfiguration(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusDestinationTop(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PANELFUNCTIONStatusRouterLevelBPS(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
/* This and the next three share the name prefix of the processors but have the status signature. */
int PnlBgrndAudioShuffleLevelStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PnlBgrndAudioShuffleSourceStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PnlBgrndSystemStatusStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);
int PnlBgrndAudioShuffleRouterLevelSelectStatus(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t button, uint16_t panelNumber);

/* Handing back PPROC_BKGD_STATE_IDLE matters because PANEL_BackgroundProcCommand starts a new
   state only from idle. A processor that kept its own state would leave later commands with no
   more effect than raising newCommand, and their states would never be entered. The result is
   int16_t, so these do not fit a pointer to a status function, which returns int. */
int16_t PnlBgrndAudioShuffle(PPROC_CONTROL_DATA_STRUCT* controls);
int16_t PnlBgrndDestinationPreset(PPROC_CONTROL_DATA_STRUCT* controls);
int16_t PnlBgrndRouterLevels(PPROC_CONTROL_DATA_STRUCT* controls);
int16_t PnlBgrndSystemStatus(PPROC_CONTROL_DATA_STRUCT* controls);
int16_t PnlBgrndSelectMenuSource(PPROC_CONTROL_DATA_STRUCT* controls);
int16_t PnlBgrndSelectMenuDestination(PPROC_CONTROL_DATA_STRUCT* controls);
int16_t PnlBgrndByGroupSelectDestination(PPROC_CONTROL_DATA_STRUCT* controls);
int16_t PnlBgrndByGroupSelectSource(PPROC_CONTROL_DATA_STRUCT* controls);
int16_t PnlBgrndLockProtect(PPROC_CONTROL_DATA_STRUCT* controls);
int16_t ByCategorySelectDestinationPnlBgrnd(PPROC_CONTROL_DATA_STRUCT* controls);
int16_t ByCategorySelectSourcePnlBgrnd(PPROC_CONTROL_DATA_STRUCT* controls);
int16_t PnlBgrndSourceDestinationCombo(PPROC_CONTROL_DATA_STRUCT* controls);
int16_t PnlBgrndPanelLock(PPROC_CONTROL_DATA_STRUCT* controls);
int16_t PnlBgrndSystemSalvo(PPROC_CONTROL_DATA_STRUCT* controls);
int16_t PnlBgrndNetworkConfiguration(PPROC_CONTROL_DATA_STRUCT* controls);
int16_t PnlBgrndDestinationMisc(PPROC_CONTROL_DATA_STRUCT* controls);
int16_t PnlBgrndRouterLevelBPS(PPROC_CONTROL_DATA_STRUCT* controls);

/* Called straight from the engine: with (3, 1) on back or home, (3, 0) at the end of a clear and
   (2, 0) after a take. */
int PnlBgrndAudioShuffleTakeControl(int operation, int value);
int PnlBgrndNetworkConfigurationInit(void);
/* Runs in stage 2 of the back key, just before the menu goes back; the home key does not call it. */
int PnlBgrndNetworkConfigurationCheckReset(void);
int PnlBgrndRouterLevelBPSactiveLevelToStatusSet(PANEL_LOGICAL_PANEL_DATA* panel, int level);

#ifdef __cplusplus
}
#endif

#endif
