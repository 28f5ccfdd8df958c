/*
 * Declares two entry points for each of six kinds of key: a handler that takes the background
 * control block and an action that takes a panel and a key directly. The action form lets a caller
 * run the key's effect without a control block. The constants give the list orders and the menu
 * options as plain numbers.
 */
#ifndef PANEL_BACKGROUND_SELECT_MENUS_H
#define PANEL_BACKGROUND_SELECT_MENUS_H

/* Select-menu keys open a generated list of sources or destinations in one
 * of several orders; group and category keys in such a list open the
 * devices of one group or category. */

#include "panel.h"

#ifdef __cplusplus
extern "C"
{
#endif

    enum selectButtonIDs
    {
        /* Zero is a real choice here, so a zeroed value reads as the alphabetical order and not as
           unset. The values run from 0 to 7 without gaps. */
        SELECT_BTN_ALPHA = 0,
        SELECT_BTN_GROUP = 1,
        SELECT_BTN_CATEGORY = 2,
        SELECT_BTN_TREE = 3,
        SELECT_BTN_CATEGORY_DIRECT = 4,
        SELECT_BTN_CATEGORY_PRESET = 5,
        SELECT_BTN_GROUP_DIRECT = 6,
        SELECT_BTN_GROUP_PRESET = 7
    };

/* The options are single bits and can be combined: both together give 0x3. Test each with a
   bitwise and, since comparing for equality fails once both are set. */
#define SELECT_OPTION_FULL_MENU 0x1u
#define SELECT_OPTION_FULL_MENU_ACTIVE_DEST 0x2u

    int SelectMenuSourceProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button);
    int SelectMenuDestinationProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button);
    int ByGroupSelectDestinationProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button);
    int ByGroupSelectSourceProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button);
    int ByCategorySelectDestinationProcessAction(PANEL_LOGICAL_PANEL_DATA* panel,
                                                 PANEL_LOGICAL_MENU_BUTTON_DATA* button);
    int ByCategorySelectSourceProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button);
    int16_t PnlBgrndSelectMenuSource(PPROC_CONTROL_DATA_STRUCT* controls);
    int16_t PnlBgrndSelectMenuDestination(PPROC_CONTROL_DATA_STRUCT* controls);
    int16_t PnlBgrndByGroupSelectDestination(PPROC_CONTROL_DATA_STRUCT* controls);
    int16_t PnlBgrndByGroupSelectSource(PPROC_CONTROL_DATA_STRUCT* controls);
    int16_t ByCategorySelectDestinationPnlBgrnd(PPROC_CONTROL_DATA_STRUCT* controls);
    int16_t ByCategorySelectSourcePnlBgrnd(PPROC_CONTROL_DATA_STRUCT* controls);

#ifdef __cplusplus
}
#endif

#endif
