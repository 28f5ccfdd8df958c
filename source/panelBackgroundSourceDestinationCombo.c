/*
 * Routes one source to one destination from a single key. PnlBgrndPatternRun gets the key's states
 * and its action from comboPattern, and ComboAction passes the panel and key on to the process
 * action. That action can also be called directly, but then activeDestinationBKGrnd in the control
 * block keeps its old value.
 */
#include "panelBackgroundSourceDestinationCombo.h"

#include "panelBackgroundPattern.h"

#include <stddef.h>

#define COMBO_REAL_DESTINATION 1
#define COMBO_ALL_LEVELS 0

int PnlBgrndSourceDestinationComboProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button)
{
    if (panel == NULL || button == NULL)
        return -1;
    uint16_t destination = (uint16_t)button->dataSourceLookupKey;
    PANEL_LogicalPanelActiveDestintaionSet(panel, destination);
    panel->activeDestinationType = COMBO_REAL_DESTINATION;
    /* The lookup key carries the destination and paramsPnl[0] the source, both cut to 16 bits. */
    PANEL_SendTake(panel, destination, (uint16_t)button->paramsPnl[0], COMBO_ALL_LEVELS);
    return 0;
}

static void ComboAction(PPROC_CONTROL_DATA_STRUCT* controls)
{
    PnlBgrndSourceDestinationComboProcessAction(controls->cmd.pnlPtr, controls->cmd.btnPtr);
    if (controls->cmd.btnPtr != NULL)
        controls->activeDestinationBKGrnd = (uint16_t)controls->cmd.btnPtr->dataSourceLookupKey;
}

/* The initialisers are positional, so their order must follow the fields of PNLBGRND_PATTERN. */
static const PNLBGRND_PATTERN comboPattern = {PPROC_OPCODE_SRC_DEST_COMBO,
                                              PPROC_BKGD_STATE_SRC_DEST_COMBO_NEW,
                                              PPROC_BKGD_STATE_SRC_DEST_COMBO_DOWN,
                                              PPROC_BKGD_STATE_IDLE,
                                              PPROC_BKGD_STATE_CANCEL_ACTION,
                                              PNLBGRND_PATTERN_PLAIN,
                                              "SRC_DEST_COMBO",
                                              ComboAction};

int16_t PnlBgrndSourceDestinationCombo(PPROC_CONTROL_DATA_STRUCT* controls)
{
    return PnlBgrndPatternRun(controls, &comboPattern);
}
