#ifndef PANEL_BACKGROUND_DESTINATION_MISC_H
#define PANEL_BACKGROUND_DESTINATION_MISC_H

/* The previous-source key: a real destination asks the router to restore
 * its previous source; a preset destination gets preset takes of its last
 * sources, one per group of levels that shared a source. */

#include "panel.h"

#ifdef __cplusplus
extern "C"
{
#endif

    enum destinationMiscButtonIDs
    {
        PANEL_BACKGROUND_BTN_DEST_MISC_PREVIOUS_SOURCE = 0
    };

    int16_t PnlBgrndDestinationMisc(PPROC_CONTROL_DATA_STRUCT* controls);
    int PnlBgrndDestinationMiscProcessAction(PANEL_LOGICAL_PANEL_DATA* panel, PANEL_LOGICAL_MENU_BUTTON_DATA* button);
    int PreviousSourceOnPresetDest(PANEL_LOGICAL_PANEL_DATA* panel, uint16_t destination);

#ifdef __cplusplus
}
#endif

#endif
