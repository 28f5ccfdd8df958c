#ifndef PANEL_BACKGROUND_LEVELS_H
#define PANEL_BACKGROUND_LEVELS_H

/* Level keys: a router level key switches one level of the next take; a
 * breakaway level key switches a level of the active destination on or off
 * and chooses which level the source keys compare. */

#include "panel.h"

#ifdef __cplusplus
extern "C"
{
#endif

#define PNLBGRND_LEVEL_NONE 0xFFFFu

    int16_t PnlBgrndRouterLevels(PPROC_CONTROL_DATA_STRUCT* controls);
    int16_t PnlBgrndRouterLevelBPS(PPROC_CONTROL_DATA_STRUCT* controls);
    int PnlBgrndRouterLevelBPSProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button);
    /* Level 0xFFFF (or -1) chooses the lowest level the destination has and
 * that is enabled; any other level is stored as it is. */
    int PnlBgrndRouterLevelBPSactiveLevelToStatusSet(PANEL_LOGICAL_PANEL_DATA* panel, int level);
    uint16_t PnlBgrndRouterLevelBPSactiveLevelToStatusGet(const PANEL_LOGICAL_PANEL_DATA* panel);

#ifdef __cplusplus
}
#endif

#endif
